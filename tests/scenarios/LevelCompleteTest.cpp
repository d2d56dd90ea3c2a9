// Reaching a level's target: the board freezes and the banner says so; a tap anywhere (the
// finished progress bar or elsewhere on the screen) opens the meta screen, whose die becomes the play button once its rolls are
// used, and that leads on into the campaign: a game of the campaign's mode on an empty board,
// whatever board the level was won on.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Drive.h"
#include "app/Host.h"
#include "core/GamePlayUI.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "mechanics/MetaGameLevelsManager.h"
#include "profile/ProfileManager.h"
#include "ui/UIExtentions.h"

namespace {

using nlohmann::json;

json Call(tessel::app::Drive& d, const json& cmd) { return json::parse(d.HandleLine(cmd.dump())); }

/// A store in memory that keeps every change in order, each one a commit of its own as in the
/// real store: replaying the first k of them gives the store a kill after k commits leaves.
class RecordingStore : public engine::IPrefsStore {
public:
    using Change = std::function<void(engine::IPrefsStore&)>;
    std::vector<Change> changes;
    /// The key each change wrote or deleted ("*" for all).
    std::vector<std::string> keys;

    bool GetInt(const std::string& key, int& out) override { return inner_->GetInt(key, out); }
    bool GetString(const std::string& key, std::string& out) override { return inner_->GetString(key, out); }
    bool HasKey(const std::string& key) override { return inner_->HasKey(key); }
    std::vector<std::string> Keys() override { return inner_->Keys(); }
    void Save() override {}
    void SetInt(const std::string& key, int value) override {
        Keep(key, [key, value](engine::IPrefsStore& s) { s.SetInt(key, value); });
    }
    void SetString(const std::string& key, const std::string& value) override {
        Keep(key, [key, value](engine::IPrefsStore& s) { s.SetString(key, value); });
    }
    void DeleteKey(const std::string& key) override {
        Keep(key, [key](engine::IPrefsStore& s) { s.DeleteKey(key); });
    }
    void DeleteAll() override {
        Keep("*", [](engine::IPrefsStore& s) { s.DeleteAll(); });
    }

    /// A new store holding what the first `count` changes made.
    std::shared_ptr<engine::IPrefsStore> After(size_t count) const {
        auto store = engine::MakeMemoryPrefs();
        for (size_t i = 0; i < count && i < changes.size(); ++i) changes[i](*store);
        return store;
    }

private:
    void Keep(const std::string& key, Change change) {
        change(*inner_);
        changes.push_back(std::move(change));
        keys.push_back(key);
    }
    std::shared_ptr<engine::IPrefsStore> inner_ = engine::MakeMemoryPrefs();
};

/// A 6 × 6 game played past its level-0 target: the board frozen, "Tap to continue" showing.
void ReachTheTarget(tessel::app::Host& host, tessel::app::Drive& drive) {
    Call(drive, {{"cmd", "advance"}, {"seconds", 0.3}});  // start-up: the home screen opens
    ASSERT_TRUE(Call(drive, {{"cmd", "start"}, {"mode", "Mode_6X6"}})["ok"]);
    Call(drive, {{"cmd", "advance"}, {"seconds", 1.0}});
    // A first game may queue pop-ups over it (the daily reward); the player closes them.
    for (const char* name : {"DailyRewardScreen", "ConsentSetting", "ReviewAppScreen"})
        if (engine::GameObject* popup = host.runtime().scene().Find(name)) Tessel::UIExtentions::Deactivate(popup);
    Call(drive, {{"cmd", "advance"}, {"seconds", 0.5}});

    // Two full rows: 6 points, then 12 with the step: past the level-0 target of 10.
    for (int row : {0, 1}) {
        json cells = json::array();
        for (int c = 0; c < 6; ++c) cells.push_back({row, c});
        ASSERT_TRUE(Call(drive, {{"cmd", "place"}, {"tag", "BlockRed"}, {"cells", cells}})["ok"]);
        Call(drive, {{"cmd", "advance"}, {"seconds", 1.0}});
    }
}

TEST(LevelComplete, MetaScreenOpensAndNextLevelStartsFresh) {
    tessel::app::Host host(tessel::app::HostOptions{.dataDir = "", .seed = 4});
    ASSERT_TRUE(host.ok()) << host.error();
    tessel::app::Drive drive(host.runtime());
    ReachTheTarget(host, drive);
    engine::Scene& scene = host.runtime().scene();
    ASSERT_NE(scene.Find("PanelLevelComplete"), nullptr) << "the banner shows when the target is reached";
    EXPECT_EQ(Tessel::ProfileManager::Instance()->GetCurrentLevel(Mode_6X6), 0);  // stored on the tap

    ASSERT_TRUE(Call(drive, {{"cmd", "tap"}, {"object", "LevelButton"}})["ok"]);
    Call(drive, {{"cmd", "advance"}, {"seconds", 0.5}});
    EXPECT_EQ(Tessel::ProfileManager::Instance()->GetCurrentLevel(Mode_6X6), 1);
    EXPECT_EQ(scene.Find("PanelLevelComplete"), nullptr);
    json campaign = Call(drive, {{"cmd", "campaign"}})["campaign"];
    ASSERT_TRUE(campaign["metaScreen"].get<bool>());
    // Roll until the die turns into the play button, then press it.
    for (int i = 0; i < 8 && Call(drive, {{"cmd", "campaign"}})["campaign"]["rollsLeft"].get<int>() > 0; ++i) {
        ASSERT_TRUE(Call(drive, {{"cmd", "tap"}, {"object", "BtnDice"}})["ok"]);
        Call(drive, {{"cmd", "advance"}, {"seconds", 6.5}});
    }
    ASSERT_TRUE(Call(drive, {{"cmd", "tap"}, {"object", "BtnDice"}})["ok"]);
    Call(drive, {{"cmd", "advance"}, {"seconds", 1.0}});
    EXPECT_EQ(scene.Find("MetaScreen"), nullptr);
    json state = Call(drive, {{"cmd", "state"}})["state"];
    EXPECT_EQ(state["mode"], "MetaGame") << "the play button starts the campaign, not the board just played";
    EXPECT_EQ(state["score"], 0);
    for (const auto& row : state["board"])
        for (const auto& cell : row) EXPECT_FALSE(cell["isFilled"].get<bool>());
}

/// A board's completed level moves both counters on from it: the board's own, and the
/// campaign's while the meta level owning the completed level has stages to pass (the shipped
/// campaign: meta level 0 owns levels 0 to 2, meta level 1 levels 3 to 5).
TEST(LevelComplete, TheCompletedLevelMovesTheCampaignOnFromItself) {
    const struct {
        const char* what;
        int campaignLevel;
        const char* passed;
        int campaignAfter;
        const char* passedAfter;
    } cases[] = {
        {"its meta level has stages left: the campaign follows the board", 1, "1|0|0", 1, "2|0|0"},
        {"its meta level is passed: the campaign stays where it is", 4, "3|1|0", 4, "3|2|0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tessel::app::Host host(tessel::app::HostOptions{.dataDir = "", .seed = 4});
        ASSERT_TRUE(host.ok()) << host.error();
        tessel::app::Drive drive(host.runtime());
        Tessel::ProfileManager& profile = *Tessel::ProfileManager::Instance();
        profile.SetCurrentLevel(c.campaignLevel, MetaGame);
        engine::Prefs::SetString("PassedMetaLevels", c.passed);
        MetaGameLevelsManager::Instance()->LoadMetaLevelsData();
        ReachTheTarget(host, drive);  // the 6 × 6 board's level 0
        ASSERT_TRUE(Call(drive, {{"cmd", "tap"}, {"object", "LevelButton"}})["ok"]);
        Call(drive, {{"cmd", "advance"}, {"seconds", 0.5}});
        EXPECT_EQ(engine::Prefs::GetString("PassedMetaLevels").rfind(c.passedAfter, 0), 0u)
            << engine::Prefs::GetString("PassedMetaLevels");
        EXPECT_EQ(profile.GetCurrentLevel(Mode_6X6), 1);
        EXPECT_EQ(profile.GetCurrentLevel(MetaGame), c.campaignAfter);
    }
}

/// What the campaign and the 6 × 6 board hold, as the store has them.
struct Counted {
    std::string passed;
    int boardLevel = 0, campaignLevel = 0;
    bool saved = false;
};
Counted CountedNow() {
    return {engine::Prefs::GetString("PassedMetaLevels", "0"), Tessel::ProfileManager::Instance()->GetCurrentLevel(Mode_6X6),
            Tessel::ProfileManager::Instance()->GetCurrentLevel(MetaGame),
            engine::Prefs::HasKey(Tessel::ProfileManager::GameProgressKey(Mode_6X6))};
}

/// Starts the program on `store`, resumes the 6 × 6 game and lets it run for a while.
json ResumeSixOn(std::shared_ptr<engine::IPrefsStore> store, Counted& counted) {
    tessel::app::Host host(tessel::app::HostOptions{.store = std::move(store), .seed = 4});
    EXPECT_TRUE(host.ok()) << host.error();
    tessel::app::Drive drive(host.runtime());
    Call(drive, {{"cmd", "advance"}, {"seconds", 0.3}});
    EXPECT_TRUE(Call(drive, {{"cmd", "start"}, {"mode", "Mode_6X6"}})["ok"]);
    Call(drive, {{"cmd", "advance"}, {"seconds", 3.0}});
    counted = CountedNow();
    return Call(drive, {{"cmd", "state"}})["state"];
}

/// The program killed at any moment of a level's end, after any of its commits, and opened
/// again on that store: the level is counted once or not yet at all, never twice, and a game
/// reopened after its end had begun goes on as the next-level button would (the counters move
/// on, the meta screen shows its rolls, the saved game goes), also when opened once more.
TEST(LevelComplete, AKillAtAnyMomentOfTheEndCountsTheLevelOnce) {
    auto recording = std::make_shared<RecordingStore>();
    {
        tessel::app::Host host(tessel::app::HostOptions{.store = recording, .seed = 4});
        ASSERT_TRUE(host.ok()) << host.error();
        tessel::app::Drive drive(host.runtime());
        Call(drive, {{"cmd", "advance"}, {"seconds", 0.3}});
        engine::Prefs::SetInt(Tessel::ProfileManager::Keys::tutorialShown, 1);
        ReachTheTarget(host, drive);
        ASSERT_EQ(CountedNow().passed.rfind("1|", 0), 0u);
        ASSERT_TRUE(Call(drive, {{"cmd", "tap"}, {"object", "LevelButton"}})["ok"]);
        Call(drive, {{"cmd", "advance"}, {"seconds", 0.5}});
        ASSERT_FALSE(CountedNow().saved) << "the next-level button clears the saved game";
    }
    const size_t total = recording->changes.size();
    int countedOnce = 0, notYet = 0;
    for (size_t k = 0; k <= total; ++k) {
        SCOPED_TRACE("killed after commit " + std::to_string(k) + " of " + std::to_string(total) +
                     (k > 0 ? " (" + recording->keys[k - 1] + ")" : ""));
        auto store = recording->After(k);
        // Counted with a saved game still there: the end was under way.
        const bool endUnderWay = store->HasKey(Tessel::ProfileManager::GameProgressKey(Mode_6X6));
        Counted counted;
        const json state = ResumeSixOn(store, counted);
        ASSERT_TRUE(counted.passed[0] == '0' || counted.passed.rfind("1|", 0) == 0) << counted.passed;
        if (counted.passed[0] == '1') {
            ++countedOnce;
            EXPECT_EQ(counted.boardLevel, 1);
            EXPECT_EQ(counted.campaignLevel, 1);
            EXPECT_FALSE(counted.saved);
            if (endUnderWay) {
                EXPECT_EQ(state["screens"].back(), "MetaScreen");
                EXPECT_EQ(state["campaign"]["rollsLeft"], 2) << "the rolls of the level, neither lost nor doubled";
            } else {  // the button had been pressed: the next level, afresh
                EXPECT_EQ(state["score"], 0);
            }
            // Opened once more, nothing is counted again.
            Counted again;
            ResumeSixOn(store, again);
            EXPECT_EQ(again.passed, counted.passed);
            EXPECT_EQ(again.boardLevel, 1);
        } else {
            ++notYet;
            EXPECT_EQ(counted.boardLevel, 0);
            EXPECT_EQ(counted.campaignLevel, 0);
            EXPECT_LT(state["score"].get<int>(), 10) << "the level is still to be won";
        }
    }
    EXPECT_GT(countedOnce, 0);
    EXPECT_GT(notYet, 0);
}

/// "Tap to continue" answers a tap anywhere on the screen, not only on the progress bar.
TEST(LevelComplete, ATapAnywhereContinues) {
    const struct {
        const char* where;
        int x, y;
    } taps[] = {{"the board", 300, 1100}, {"the tray", 540, 1680}, {"the bonus bar", 900, 1860}, {"the header", 150, 300}};
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.where);
        tessel::app::Host host(tessel::app::HostOptions{.dataDir = "", .seed = 4});
        ASSERT_TRUE(host.ok()) << host.error();
        tessel::app::Drive drive(host.runtime());
        ReachTheTarget(host, drive);
        ASSERT_NE(host.runtime().scene().Find("PanelLevelComplete"), nullptr);
        for (const char* phase : {"down", "up"})
            Call(drive, {{"cmd", "pointer"}, {"phase", phase}, {"x", tap.x}, {"y", tap.y}});
        Call(drive, {{"cmd", "advance"}, {"seconds", 0.5}});
        EXPECT_TRUE(Call(drive, {{"cmd", "campaign"}})["campaign"]["metaScreen"].get<bool>()) << "the tap went unanswered";
    }
}

}  // namespace
