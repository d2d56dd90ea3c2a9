// The gem balance on screen: the counting read-out, the red shake of a refused payment, the
// balance button's fades, and the gems that fly into the button.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "app/Drive.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/ui/Graphic.h"
#include "profile/CurrencyDisplay.h"
#include "profile/CurrencyManager.h"
#include "profile/ProfileManager.h"
#include "scenarios/CoreScene.h"
#include "scenarios/NoPopups.h"
#include "ui/RewardAddAnimation.h"
#include "ui/UIController.h"

namespace {

using Tessel::CurrencyDisplay;
using Tessel::CurrencyManager;

// Changes the gem balance through CurrencyManager, UIController or the drive and checks both the
// balance and what the player sees of it. The constructor clears the popups, lets the start-up
// animations finish and only then records the balance in start, so expected totals are written
// relative to it. The balance changes at once while the read-out follows over time, so tests call
// rt.Advance or rt.Step before checking the text. The small accessors look their objects up on
// each call and hold no state.
struct Gems : core_test::CoreScene, ::testing::Test {
    Gems() {
        scenario_test::CloseEveryPopup(rt);
        rt.Advance(3.5);  // a collected daily reward lands and counts up; the balance's fades settle
        // Read after the wait, because a daily reward collected while the popups close can change
        // the balance.
        start = gems().GetCurrentGemsBalance();
    }
    /// The balance once the start-up is over.
    int start = 0;
    Tessel::UIController& screens() { return *Tessel::UIController::Instance(); }
    engine::GameObject& button() { return *screens().currencyBalanceButton; }
    CurrencyDisplay& display() { return *button().GetComponent<CurrencyDisplay>(); }
    engine::Text& text() { return *display().txtGemsBalance; }
    CurrencyManager& gems() { return *CurrencyManager::Instance(); }
    float alpha() { return button().GetComponent<engine::CanvasGroup>()->alpha; }

    /// Every value the read-out shows, frame by frame, for `seconds` (repeats dropped).
    std::vector<std::string> Watch(double seconds) {
        // Begins with the text already on screen, so the first entry is the value before any
        // change and back() has an element to compare with.
        std::vector<std::string> shown{text().text};
        // At 60 frames a second, Watch(1.0) takes 60 single-frame steps, and a value shown for
        // even one frame is caught.
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            rt.Step(1);
            if (text().text != shown.back()) shown.push_back(text().text);
        }
        return shown;
    }
    // Builds the list Watch should return for a ten-step count. Repeats are dropped as Watch drops
    // them, and the total is added when ten steps fall short of it: Steps(b, 3, b + 35) gives b, b
    // + 3, up to b + 30, then b + 35, while a step of 0 gives just b and the total.
    static std::vector<std::string> Steps(int from, int step, int to) {
        std::vector<std::string> out{std::to_string(from)};
        for (int i = 1; i <= 10; ++i)
            if (std::to_string(from + i * step) != out.back()) out.push_back(std::to_string(from + i * step));
        if (out.back() != std::to_string(to)) out.push_back(std::to_string(to));
        return out;
    }
};

TEST_F(Gems, AGainCountsInTenStepsAfterAPauseAndEndsExact) {
    struct Case {
        int amount;
        std::vector<std::string> shown;
    };
    // +5 steps by 0 and jumps at the end, +35 steps by 3 and lands on the exact total; a gain of
    // 0 still runs the count, which shows no change.
    const int b = start;
    // The cases run in order on one balance, so each begins where the one before ended: b, then b
    // + 5, then b + 40.
    const Case cases[] = {{5, Steps(b, 0, b + 5)}, {35, Steps(b + 5, 3, b + 40)}, {0, {std::to_string(b + 40)}}};
    ASSERT_EQ(text().text, std::to_string(b));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        Played();
        gems().AddGems(c.amount);
        // Stops just short of the 0.75 s pause, so that Watch starts on the old value and sees the
        // whole count.
        rt.Advance(0.7);
        EXPECT_EQ(text().text, c.shown.front()) << "nothing moves for 0.75 s";
        EXPECT_EQ(Watch(1.0), c.shown);
        EXPECT_EQ(display().lastBalance, gems().GetCurrentGemsBalance());
    }
}

TEST_F(Gems, EachCountStepPlaysTheQuietChord) {
    auto* audio = dynamic_cast<engine::NullAudio*>(&rt.audio());
    ASSERT_NE(audio, nullptr);
    gems().AddGems(35);
    rt.Advance(0.1);
    // Drops whatever the gain itself played; the count has not begun after 0.1 s, so no chord is
    // lost.
    audio->ClearPlays();
    rt.Advance(1.5);
    int chords = 0;
    for (const auto& play : audio->Plays())
        if (play.clip == "sfx-gem-chord") {
            ++chords;
            EXPECT_FLOAT_EQ(play.volume, CurrencyDisplay::kChordVolume);
        }
    EXPECT_EQ(chords, 10);
}

TEST_F(Gems, ASecondGainWhileCountingCarriesOnFromTheShownValue) {
    gems().AddGems(100);  // in steps of 10
    // The pause plus four steps of 0.05 s lands partway through the count. The checks below ask
    // only for a value strictly between the ends, so being a frame early or late does no harm.
    rt.Advance(0.75 + 0.05 * 4);
    const int midway = std::stoi(text().text);
    ASSERT_GT(midway, start);
    ASSERT_LT(midway, start + 100);
    gems().AddGems(60);  // counted on from what is on screen
    const std::vector<std::string> shown = Watch(2.0);
    // Watch drops repeats, so each value must be strictly greater than the one before it.
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_LT(std::stoi(shown[i - 1]), std::stoi(shown[i])) << "the read-out never runs back";
    EXPECT_EQ(shown.back(), std::to_string(start + 160));
    EXPECT_EQ(display().lastBalance, start + 160);
}

TEST_F(Gems, ARefusedPaymentLeavesTheStoreAndShakesOnce) {
    const char* key = Tessel::ProfileManager::Keys::currentBalance;
    // The key may not exist yet, so both its presence and its value are remembered; comparing the
    // value alone would miss a refusal that stored an unchanged balance.
    const bool storedBefore = engine::Prefs::HasKey(key);
    const int storedValue = storedBefore ? engine::Prefs::GetInt(key) : 0;
    const engine::Color rest = text().color;
    EXPECT_FALSE(gems().DeductGems(start + 1));
    EXPECT_EQ(gems().GetCurrentGemsBalance(), start);
    EXPECT_EQ(engine::Prefs::HasKey(key), storedBefore) << "a refusal writes nothing";
    if (storedBefore) {
        EXPECT_EQ(engine::Prefs::GetInt(key), storedValue);
    }
    // No time has passed since the refusal, so the flag and the red colour must be set within the
    // DeductGems call itself.
    EXPECT_TRUE(display().onShake);
    EXPECT_EQ(text().color, engine::Color(1, 0, 0, 1));

    rt.Advance(0.5);
    EXPECT_FALSE(gems().DeductGems(start + 500));  // during the shake: no second one
    // This is 1.1 s after the first refusal but only 0.6 s after the second, which is how a
    // restarted shake would be told from one that kept its time.
    rt.Advance(0.6);
    EXPECT_FALSE(display().onShake) << "the first shake ended on time, not restarted";
    EXPECT_EQ(text().color, rest);
    EXPECT_EQ(text().text, std::to_string(start));

    // The boundary case: a price equal to the balance is paid and leaves 0, after which even a
    // price of 1 is refused.
    EXPECT_TRUE(gems().DeductGems(start)) << "paying the whole balance is allowed";
    EXPECT_EQ(engine::Prefs::GetInt(key), 0);
    EXPECT_FALSE(gems().DeductGems(1));
}

TEST_F(Gems, NoPaymentOrGainTakesTheBalanceBelowZeroOrWrapsIt) {
    const char* key = Tessel::ProfileManager::Keys::currentBalance;
    // Adding nothing still writes the balance, which lets the loop compare the stored value with
    // start.
    gems().AddGems(0);  // the balance is in the store from here on
    // A negative price would pay the player (and wrap the balance at the bottom of the range);
    // one over the balance is the ordinary refusal.
    for (const int amount : {-1, -240, std::numeric_limits<int>::min(), start + 1}) {
        SCOPED_TRACE(amount);
        // For the smallest int, subtracting the price from a positive balance would not fit in an
        // int, so the refusal has to come before such a sum.
        EXPECT_FALSE(gems().DeductGems(amount));
        EXPECT_EQ(gems().GetCurrentGemsBalance(), start);
        EXPECT_EQ(engine::Prefs::GetInt(key), start) << "a refusal stores nothing";
    }
    // Gains stop at the top of the range instead of wrapping negative.
    gems().AddGems(std::numeric_limits<int>::max());
    // The balance is already at the top here, so these 250 gems have no room at all and must leave
    // it unchanged.
    gems().AddGems(250);
    EXPECT_EQ(gems().GetCurrentGemsBalance(), std::numeric_limits<int>::max());
    EXPECT_EQ(engine::Prefs::GetInt(key), std::numeric_limits<int>::max());
    EXPECT_TRUE(gems().DeductGems(std::numeric_limits<int>::max()));
    EXPECT_EQ(engine::Prefs::GetInt(key), 0);
    // The widening to int64_t comes before the addition; in plain int the sum would overflow
    // before ClampGems saw it.
    EXPECT_EQ(CurrencyManager::ClampGems(int64_t(std::numeric_limits<int>::max()) + 250), std::numeric_limits<int>::max());
    EXPECT_EQ(CurrencyManager::ClampGems(-5), 0);
}

TEST_F(Gems, TheBalanceFadesOutDuringAGameUnlessAPricedScreenIsOpen) {
    Start(Mode_9X9);
    rt.Advance(0.5);
    ASSERT_TRUE(ui().gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(alpha(), 0) << "a game is on screen";

    engine::GameObject* rescue = screens().rescueGameScreen.get();
    // Only the screen's active flag matters to this test, so it is set directly without playing a
    // game to its end.
    rescue->SetActive(true);
    screens().EnableCurrencyBalanceButton();
    rt.Advance(0.4);
    EXPECT_FLOAT_EQ(alpha(), 1);
    screens().DisableCurrencyBalanceButton();
    rt.Advance(0.4);
    EXPECT_FLOAT_EQ(alpha(), 1) << "the rescue screen still shows a price";

    rescue->SetActive(false);
    // The same call as above now hides the button, since the rescue screen is no longer active.
    screens().DisableCurrencyBalanceButton();
    rt.Advance(0.4);
    EXPECT_FLOAT_EQ(alpha(), 0);
}

TEST_F(Gems, GemsFlyIntoTheButtonAndTheFlightRemovesItself) {
    engine::GameObject* effects = screens().RuntimeEffectSpawnParent.get();
    ASSERT_NE(effects, nullptr);
    const engine::Vector3 from{-1.5f, -2.0f, 0};
    const engine::Vector3 icon = screens().balanceGemsIcon->transform()->position();
    // The parent must start empty, because the flight is then found as child 0 and its removal is
    // read from a count of 0.
    ASSERT_EQ(effects->childCount(), 0);
    screens().PlayAddGemsAnimationAtPosition(from, 0.1f);
    ASSERT_EQ(effects->childCount(), 1);
    auto* flight = effects->GetChild(0)->GetComponent<Tessel::RewardAddAnimation>();
    ASSERT_NE(flight, nullptr);
    // Element 9 is read below, so the test stops here if there are fewer than ten.
    ASSERT_GE(flight->allElements.size(), 10u);
    EXPECT_NEAR((effects->GetChild(0)->transform()->position() - from).Magnitude(), 0, 1e-4);

    // The 0.1 s delay passed to the call, 0.5 s for one gem's flight and a margin of 0.05 s.
    rt.Advance(0.1 + 0.5 + 0.05);  // the first gem has landed, the last has not left
    EXPECT_NEAR((flight->allElements[0]->position() - icon).Magnitude(), 0, 1e-3);
    EXPECT_GT((flight->allElements[9]->position() - icon).Magnitude(), 0.1f);
    rt.Advance(0.5);
    EXPECT_EQ(effects->childCount(), 0) << "gone once the last gem is in";

    // The same position is passed as for the gain, but this flight starts at the balance icon,
    // checked before any time passes.
    screens().PlayDeductGemsAnimation(from, 0);
    ASSERT_EQ(effects->childCount(), 1);
    EXPECT_NEAR((effects->GetChild(0)->transform()->position() - icon).Magnitude(), 0, 1e-4) << "leaves from the button";
}

TEST_F(Gems, TheDriveReadsAndChangesTheBalanceAndRefusesBadAmounts) {
    tessel::app::Drive drive{rt};
    auto send = [&](const nlohmann::json& cmd) { return nlohmann::json::parse(drive.HandleLine(cmd.dump())); };
    // Text, a fraction, null and 2^40, a whole number that does not fit in a 32-bit int.
    for (const nlohmann::json& bad : {nlohmann::json("12"), nlohmann::json(1.5), nlohmann::json(nullptr),
                                      nlohmann::json(int64_t(1) << 40)}) {
        SCOPED_TRACE(bad.dump());
        const nlohmann::json r = send({{"cmd", "gems.add"}, {"amount", bad}});
        EXPECT_FALSE(r["ok"]);
        EXPECT_NE(r["error"].get<std::string>().find("amount"), std::string::npos);
    }
    EXPECT_EQ(gems().GetCurrentGemsBalance(), start) << "a refused command changes nothing";

    nlohmann::json r = send({{"cmd", "gems.add"}, {"amount", 35}});
    ASSERT_TRUE(r["ok"]) << r;
    EXPECT_EQ(r["gems"]["balance"], start + 35);
    // The reply comes straight after the gain, within the pause before counting, so balance and
    // shown differ by 35.
    EXPECT_EQ(r["gems"]["shown"], std::to_string(start)) << "still counting";
    rt.Advance(1.5);
    // The balance is start + 35 by now, so this price is 65 too high; the reply says so with paid
    // being false.
    r = send({{"cmd", "gems.deduct"}, {"amount", start + 100}});
    EXPECT_EQ(r["paid"], false);
    EXPECT_EQ(r["gems"]["onShake"], true);
    const nlohmann::json state = send({{"cmd", "state"}})["state"];
    EXPECT_EQ(state["gems"]["shown"], std::to_string(start + 35));
    EXPECT_EQ(state["bonuses"]["counts"], nlohmann::json::array({1, 1, 1}));
    EXPECT_EQ(state["bonuses"]["armed"], false);
}

}  // namespace
