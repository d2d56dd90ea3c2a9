// Rewarded adverts on the real scene with the local ad network: an advert loads after a short
// delay, plays on the full-screen card, and pays its reward only when watched to the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Drive.h"
#include "app/Host.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "mechanics/CampaignScene.h"
#include "profile/CurrencyManager.h"
#include "services/AdsManager.h"
#include "services/LocalAdClient.h"
#include "services/LocalAdvertCard.h"

namespace {

using nlohmann::json;

// Runs rewarded adverts on a live scene whose clock the tests advance by hand, then checks gems,
// rolls, tags and the state reported by the "ads" command. Adverts are started through AdsManager
// or through JSON commands given to the drive. Showing one uses up the loaded advert and requests
// the next at once, so a test has to let the load time pass before it can show another. An advert
// ends by running its five seconds, by being watched to the end on command, or by being closed,
// which pays nothing.
constexpr double kLoaded = 0.6;  // a local advert loads in 0.5 s

struct AdsScene {
    tessel::app::Host host{tessel::app::HostOptions{.dataDir = "", .seed = 1, .tutorialShown = true}};
    engine::Runtime& rt = host.runtime();
    tessel::app::Drive drive{rt};
    // Declared before tagListener because the subscribed lambda appends to it: members are
    // destroyed in reverse order, so the connection goes first and never outlives the list.
    std::vector<std::string> tags;
    engine::Connection tagListener =
        AdsManager::OnRewardedAdRewardedEvent.Subscribe([this](std::string tag) { tags.push_back(std::move(tag)); });

    // Start-up settles first (a first start pays its daily reward a moment in), so every gem
    // counted afterwards comes from an advert.
    AdsScene() { rt.Advance(3.0); }
    // Commands go through the drive as text and the reply is parsed back, so a reply that is not
    // valid JSON throws and fails the test.
    json Call(const json& cmd) { return json::parse(drive.HandleLine(cmd.dump())); }
    json Ads() { return Call({{"cmd", "ads"}}); }
    AdsManager& ads() { return *AdsManager::Existing(); }
    int Gems() { return Tessel::CurrencyManager::Instance()->GetCurrentGemsBalance(); }
    LocalAdvertCard* Card() { return LocalAdClient::Card(); }
};

TEST(Ads, CoinsAdvertWatchedToTheEndPays25GemsAndStoresThem) {
    AdsScene s;
    ASSERT_TRUE(s.host.ok()) << s.host.error();
    ASSERT_TRUE(s.Ads()["loaded"].get<bool>());
    const int before = s.Gems();

    s.ads().ShowRewarded(AdsManager::coins);
    EXPECT_TRUE(s.Ads()["showing"].get<bool>());
    EXPECT_TRUE(s.Card()->gameObject()->activeInHierarchy());
    EXPECT_FALSE(s.Ads()["loaded"].get<bool>()) << "the next advert starts loading at once";
    s.rt.Advance(2.0);
    EXPECT_EQ(s.Gems(), before) << "nothing is paid while it plays";

    // 2.0 + 3.2 = 5.2 s, just past the advert's length.
    s.rt.Advance(3.2);  // the five seconds run out on their own
    EXPECT_FALSE(s.Ads()["showing"].get<bool>());
    EXPECT_FALSE(s.Card()->gameObject()->activeInHierarchy());
    EXPECT_EQ(s.Gems(), before + 25);
    // The default of -1 tells a balance that was never stored from a real one.
    EXPECT_EQ(engine::Prefs::GetInt("currentBalance", -1), before + 25);
    EXPECT_EQ(s.Ads()["rewardsGiven"], 1);
    EXPECT_TRUE(s.Ads()["loaded"].get<bool>()) << "the next advert loaded meanwhile";
    // A coins advert carries no tag, so the listener must stay silent.
    EXPECT_TRUE(s.tags.empty());
}

TEST(Ads, AdvertsThatShowNothingPayNothing) {
    struct Case {
        const char* what;
        std::vector<json> steps;  // after the first advert has loaded
    };
    // The first show in each case uses up the loaded advert, so later ones depend on the next
    // load. In the last case only 0.3 of the 0.5 seconds pass before the final show, so there is
    // still nothing to play. With loads failing, even a full second brings no advert.
    const std::vector<Case> cases{
        {"closed early by its button",
         {{{"cmd", "ads.show"}, {"reward", "coins"}}, {{"cmd", "advance"}, {"seconds", 1.0}}, {{"cmd", "tap"}, {"object", "BtnCloseAdvert"}}}},
        {"closed early through the drive", {{{"cmd", "ads.show"}, {"reward", "coins"}}, {{"cmd", "ads.close"}}}},
        {"shown twice at once: the second has not loaded",
         {{{"cmd", "ads.show"}, {"reward", "coins"}}, {{"cmd", "ads.close"}}, {{"cmd", "ads.show"}, {"reward", "coins"}}}},
        {"loads failing",
         {{{"cmd", "ads.fail"}, {"on", true}}, {{"cmd", "ads.show"}, {"reward", "coins"}}, {{"cmd", "ads.close"}},
          {{"cmd", "advance"}, {"seconds", 1.0}}, {{"cmd", "ads.show"}, {"reward", "coins"}}}},
        {"shown before anything loaded", {{{"cmd", "ads.show"}, {"reward", "coins"}}, {{"cmd", "ads.close"}},
                                          {{"cmd", "ads.show"}, {"reward", "coins"}}, {{"cmd", "advance"}, {"seconds", 0.3}},
                                          {{"cmd", "ads.show"}, {"reward", "coins"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh scene for each case, so neither a load in progress nor the failure switch
        // carries over.
        AdsScene s;
        const int before = s.Gems();
        for (const json& step : c.steps) s.Call(step);
        // Longer than a whole advert: one that was wrongly left playing would finish here and pay,
        // and the checks below would see it.
        s.rt.Advance(6.0);
        EXPECT_FALSE(s.Ads()["showing"].get<bool>());
        EXPECT_EQ(s.Gems(), before);
        EXPECT_EQ(s.Ads()["rewardsGiven"], 0);
    }
}

TEST(Ads, AFailedLoadIsRetriedOnlyByTheNextShow) {
    AdsScene s;
    s.Call({{"cmd", "ads.fail"}, {"on", true}});
    s.ads().ShowRewarded(AdsManager::coins);  // shows the loaded one, requests one that will fail
    s.Call({{"cmd", "ads.close"}});
    // Outlasts the load time, so the requested advert has failed by now rather than still being on
    // its way.
    s.rt.Advance(kLoaded);
    EXPECT_FALSE(s.Ads()["loaded"].get<bool>());

    s.Call({{"cmd", "ads.fail"}, {"on", false}});
    // Lifting the failure switch does not restart the load, however long the wait.
    s.rt.Advance(kLoaded);
    EXPECT_FALSE(s.Ads()["loaded"].get<bool>()) << "a failed advert stays failed";
    // Nothing is loaded, so this call shows no advert; what it does is request a new one, which is
    // ready 0.6 s later.
    s.ads().ShowRewarded(AdsManager::coins);
    EXPECT_FALSE(s.Ads()["showing"].get<bool>());
    s.rt.Advance(kLoaded);
    EXPECT_TRUE(s.Ads()["loaded"].get<bool>());
    const int before = s.Gems();
    s.ads().ShowRewarded(1);  // the interface buttons' entry: 1 is a roll, so no gems
    s.Call({{"cmd", "ads.watch"}});
    EXPECT_EQ(s.Gems(), before);
    EXPECT_EQ(s.Ads()["currentReward"], "roll");
    // Rolls count as rewards too; the advert closed at the start does not.
    EXPECT_EQ(s.Ads()["rewardsGiven"], 1);
}

TEST(Ads, TheRescueTagIsRaisedOnlyForATagAdvertWatchedToTheEnd) {
    AdsScene s;
    const int before = s.Gems();
    s.ads().ShowRewardedForTag("RescueGame");
    s.Call({{"cmd", "ads.close"}});
    // The next advert was requested when the last one was shown. Without this wait the following
    // show would find nothing loaded.
    s.rt.Advance(kLoaded);
    s.ads().ShowRewarded(AdsManager::coins);
    s.Call({{"cmd", "ads.watch"}});
    s.rt.Advance(kLoaded);
    EXPECT_TRUE(s.tags.empty()) << "neither an advert closed early nor a coins advert raises it";
    EXPECT_EQ(s.Gems(), before + 25);

    s.ads().ShowRewardedForTag("RescueGame");
    EXPECT_EQ(s.Ads()["currentTag"], "RescueGame");
    s.rt.Advance(5.2);
    // Comparing the whole list checks that the tag was raised exactly once, not just that it
    // appeared.
    EXPECT_EQ(s.tags, std::vector<std::string>{"RescueGame"});
    EXPECT_EQ(s.Gems(), before + 25) << "a tag advert pays no gems";
}

TEST(Ads, ARollAdvertGivesARollWhenNoneAreLeft) {
    campaign_test::CampaignScene s;
    ASSERT_TRUE(s.host.ok()) << s.host.error();
    s.UseLevels({{3, 3}});
    // Has to be stored before the meta screen opens, since the dice take their number of attempts
    // from it then.
    engine::Prefs::SetInt("AttemptsLeft", 0);
    s.OpenMetaScreen();
    ASSERT_EQ(s.dice().attempts, 0);
    ASSERT_FALSE(s.dice().cubeImg->activeSelf()) << "no rolls left: the die is the play button";
    s.rt.Advance(kLoaded);

    AdsManager::Existing()->ShowRewarded(AdsManager::roll);
    LocalAdClient::Card()->WatchToEnd();
    // One frame lets the dice pick up the reward before they are inspected.
    s.rt.Step(1);
    EXPECT_EQ(s.dice().attempts, 1);
    EXPECT_EQ(engine::Prefs::GetInt("AttemptsLeft", -1), 1);
    EXPECT_TRUE(s.dice().cubeImg->activeSelf());
    EXPECT_EQ(s.Hint(), s.Text("rollDice1", "1"));
}

TEST(Ads, DriveRefusesBadInputAndChangesNothing) {
    AdsScene s;
    const json before = s.Ads();
    // In order: a missing switch, a switch of the wrong type, an unknown reward, an empty tag,
    // then watching and closing while no advert is showing.
    for (const json& bad : std::vector<json>{{{"cmd", "ads.fail"}},
                                             {{"cmd", "ads.fail"}, {"on", "yes"}},
                                             {{"cmd", "ads.show"}, {"reward", "diamonds"}},
                                             {{"cmd", "ads.show"}, {"tag", ""}},
                                             {{"cmd", "ads.watch"}},
                                             {{"cmd", "ads.close"}}}) {
        json reply = s.Call(bad);
        EXPECT_FALSE(reply["ok"].get<bool>()) << bad.dump();
        EXPECT_FALSE(reply["error"].get<std::string>().empty()) << bad.dump();
    }
    // The full state is compared, so a refused command that changed any reported field would be
    // noticed.
    EXPECT_EQ(s.Ads(), before);
    EXPECT_EQ(before["failLoads"], false);
    // No advert has been shown yet, so this is the reward a fresh scene starts with.
    EXPECT_EQ(before["currentReward"], "coins");
}

}  // namespace
