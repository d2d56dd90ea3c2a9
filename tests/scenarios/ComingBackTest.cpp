// Coming back to the game in the real Main scene: sessions and their day keys, the review
// prompt and its half stars, the daily reward streak and its payout, buying and applying themes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Host.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/NullBackends.h"
#include "engine/Prefs.h"
#include "profile/CurrencyManager.h"
#include "profile/DailyRewardManager.h"
#include "profile/DailyRewardPanel.h"
#include "profile/DailyRewards.h"
#include "profile/ProfileManager.h"
#include "profile/ReviewAppScreen.h"
#include "profile/SelectRatingStars.h"
#include "profile/SelectTheme.h"
#include "profile/SessionManager.h"
#include "profile/ThemeButton.h"
#include "profile/ThemeManager.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"

using engine::Clock;
using engine::DateTime;
using engine::Prefs;
using Keys = Tessel::ProfileManager::Keys;
using Status = Tessel::DailyRewardPanel::Status;

namespace {

// FromCivil's result is dereferenced unchecked, so the arguments must name a real date and time.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0) { return *DateTime::FromCivil(y, mo, d, h, mi); }
constexpr double kDay = 86400;

struct ComingBack : ::testing::Test {
    tessel::app::Host host{tessel::app::HostOptions{.dataDir = "", .seed = 1}};
    // A reference into host, so host has to stay declared above it: members are initialised in the
    // order of their declaration.
    engine::Runtime& rt = host.runtime();

    // The clock is set before the first frame, so the first open is at a known moment.
    void SetUp() override { Clock::SetNow(At(2026, 12, 22, 10, 0)); }

    /// The first frames: the session is counted half a second after the start.
    void Launch() { rt.Advance(0.6); }
    // The single step lets the game handle the event at once, before the caller moves the clock.
    // Without it both events of an absence would be handled at the later time.
    void Lifecycle(engine::InputEvent::Type t) {
        rt.PushInput(engine::InputEvent{t});
        rt.Step(1);
    }
    /// In the background for `seconds`, then back, and the half second a new session takes.
    void Away(double seconds) {
        Lifecycle(engine::InputEvent::Type::WentToBackground);
        // Only the clock jumps here. The pause has already been handled at the old time, so the
        // return sees a gap of `seconds`, give or take a frame.
        Clock::Advance(seconds);
        Lifecycle(engine::InputEvent::Type::CameToForeground);
        rt.Advance(0.6);
    }
    // Existing() is dereferenced unchecked, so a test calls Launch() before anything that goes
    // through ui().
    Tessel::UIController& ui() { return *Tessel::UIController::Existing(); }
    int Sessions() { return Prefs::GetInt(Keys::currentSessionCount); }
    int Gems() { return Tessel::CurrencyManager::Instance()->GetCurrentGemsBalance(); }
    // Counts entries rather than testing for presence, so a comparison with 1 fails both for a
    // popup that was not queued and for one queued twice.
    int QueuedTimes(const std::string& name) {
        const auto& q = ui().orderedPopupStack;
        return static_cast<int>(std::count(q.begin(), q.end(), name));
    }
    void Close(engine::GameObject* screen) {
        Tessel::UIExtentions::Deactivate(screen);
        rt.Advance(0.4);  // the closing animation, and the touch gate open again
    }
    /// Launches and lets the first day's reward pay out, then closes its screen.
    void LaunchAndCollectDayOne() {
        // Launch() ends at 0.6 s with the reward screen up, and the next 1.1 s cover the payout.
        // Afterwards the stored reward day is 1 and the balance has grown by 260, which later
        // tests build on.
        Launch();
        rt.Advance(1.1);
        Close(ui().dailyRewardScreen.get());
    }
    Tessel::DailyRewards& Daily() { return *ui().dailyRewardScreen->GetComponent<Tessel::DailyRewards>(); }
    Tessel::ReviewAppScreen& Review() { return *ui().reviewScreen->GetComponent<Tessel::ReviewAppScreen>(); }
    // A cast to a reference throws if the host runs on another platform object, so a wrong set-up
    // stops the test instead of giving a null pointer.
    engine::RecordingPlatform& Platform() { return dynamic_cast<engine::RecordingPlatform&>(rt.platform()); }
    // Empty both for a missing key and for text that does not read as a date, so tests assert on
    // it before dereferencing.
    static std::optional<DateTime> Stored(const char* key) { return Tessel::SessionManager::ReadDateTime(key); }
};

TEST_F(ComingBack, FirstLaunchCountsOneSessionAndPaysDayOneOnce) {
    Launch();
    EXPECT_EQ(Sessions(), 1);
    // The day part is the day of the year: 334 days come before December in 2026, and 334 + 22 =
    // 356.
    EXPECT_EQ(Prefs::GetInt("currentSessionOfDay_2026_356"), 1);
    ASSERT_TRUE(Stored(Keys::firstOpenDate));
    EXPECT_EQ(Stored(Keys::firstOpenDate)->ToIso(), "2026-12-22T10:00:00");
    auto info = Tessel::SessionManager::Existing()->getCurrentSessionInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->currentSessionCount, 1);
    EXPECT_EQ(info->currentSessionOfDay, 1);
    // The first-open date is stamped at the start and the session is counted half a second later,
    // hence 0.5 and not 0. With no earlier visit, the time since the last one is 0.
    EXPECT_NEAR(info->durationSinceFirstTimeAccessed, 0.5, 0.1);
    EXPECT_EQ(info->durationSinceLastAccessed, 0);

    ASSERT_TRUE(ui().dailyRewardScreen->activeSelf());
    const auto& strip = Daily().allDayRewards;
    EXPECT_EQ(strip[0]->status, Status::Today);
    EXPECT_EQ(strip[1]->status, Status::Future);
    // Has to be read between Launch() and the next advance: the screen is already up at 0.6 s but
    // has not paid yet.
    const int before = Gems();
    rt.Advance(1.1);
    EXPECT_EQ(Gems(), before + 10 + 250) << "the table's first amount and the daily bonus";
    EXPECT_EQ(strip[0]->txtReward->text, "10");
    EXPECT_EQ(Prefs::GetInt(Keys::lastRewardDay), 1);

    // Opening the screen again the same day shows the strip but pays nothing more.
    Close(ui().dailyRewardScreen.get());
    ui().ShowDailyRewardsPopup();
    // Longer than the 1.1 s that covered the first payout, so a second one would have shown up in
    // the balance.
    rt.Advance(1.5);
    EXPECT_EQ(Gems(), before + 260);
}

TEST_F(ComingBack, AReturnCountsASessionFromTwoMinutesAway) {
    Launch();
    // One second under the two-minute limit: the count stays at 1 and the pause time stays stored.
    // The 121 s absence below passes the limit, and counting that session removes the key.
    Away(119);
    EXPECT_EQ(Sessions(), 1);
    EXPECT_TRUE(Prefs::HasKey(Keys::lastPauseTime));
    EXPECT_FALSE(Tessel::SessionManager::Existing()->isFreshLauched);
    Away(121);
    EXPECT_EQ(Sessions(), 2);
    EXPECT_FALSE(Prefs::HasKey(Keys::lastPauseTime));
    ASSERT_TRUE(Stored(Keys::lastAccessedDate));
    // Measured from the latest pause: 121 + 0.5 = 121.5. Measured from the first session it would
    // be about 241, as the 119 s absence would be included. The tolerance takes up the frames
    // spent on the lifecycle events.
    EXPECT_NEAR(Tessel::SessionManager::Existing()->currentSessionInfo->durationSinceLastAccessed, 121.5, 0.1) << "away, and the half second to count";
}

TEST_F(ComingBack, SessionsOnNewYearsEveAndNewYearsDayGoUnderTheirOwnDayKeys) {
    // Replaces the time from SetUp before any frame runs. The three sessions then fall at about
    // 23:00, 23:10 and 00:10, so two go under day 365 and one under day 1 of 2027.
    Clock::SetNow(At(2026, 12, 31, 23, 0));
    Launch();
    Away(600);
    Away(3600);  // past midnight
    EXPECT_EQ(Sessions(), 3);
    EXPECT_EQ(Prefs::GetInt("currentSessionOfDay_2026_365"), 2);
    EXPECT_EQ(Prefs::GetInt("currentSessionOfDay_2027_1"), 1);
    // A leap year's last day is number 366, so the key cannot come from a fixed 365-day count.
    EXPECT_EQ(Tessel::SessionManager::SessionOfDayKey(At(2024, 12, 31, 23, 59)), "currentSessionOfDay_2024_366");
}

TEST_F(ComingBack, ReviewPromptOnSessionsThreeAndTenOnlyAndNeverAfterFiveStars) {
    LaunchAndCollectDayOne();
    for (int session = 2; session <= 26; ++session) {
        // 200 s is enough to count a session each time, and 25 such absences come to under an hour
        // and a half. From 10:00 the whole loop stays on one day, so no new daily reward comes up
        // between the prompts.
        Away(200);
        ASSERT_EQ(Sessions(), session);
        const bool asked = QueuedTimes("ReviewAppScreen") == 1;
        EXPECT_EQ(asked, session == 3 || session == 10) << "session " << session;
        if (!asked) continue;
        ASSERT_TRUE(ui().reviewScreen->activeSelf());
        rt.Advance(0.3);
        if (session == 10) {
            // Index 9 is the tenth half star, a rating of 5.0. Submitting it is what keeps the
            // prompt away for sessions 11 to 26.
            ui().reviewScreen->GetComponentInChildren<Tessel::SelectRatingStars>()->SelectHalfStar(9);
            Review().OnSubmitButtonPressed();
            rt.Advance(0.5);
        } else {
            // Closing without a rating leaves the game unrated, so session 10 may ask again. It
            // also has to take the prompt out of the queue, or session 4 would still count it as
            // asked.
            Close(ui().reviewScreen.get());
        }
    }
    EXPECT_EQ(Prefs::GetInt(Keys::appRated), 1);
    // Comparing the whole list also proves that the page was opened just once in all these
    // sessions. The next check rules out a match between two empty addresses.
    EXPECT_EQ(Platform().openedUrls, std::vector<std::string>{Tessel::ReviewAppScreen::GameStorePageURL()});
    EXPECT_FALSE(Platform().openedUrls[0].empty());
}

TEST_F(ComingBack, HalfStarsFillTheRowUpToTheTouchedOneAndTheThresholdDecides) {
    LaunchAndCollectDayOne();
    ui().ShowReviewPopup();
    rt.Advance(0.3);
    auto* stars = ui().reviewScreen->GetComponentInChildren<Tessel::SelectRatingStars>();
    ASSERT_EQ(stars->allStars.size(), 10u);
    auto filled = [&] {
        int n = 0;
        for (auto& s : stars->allStars) n += s->sprite->name.find("empty") == std::string::npos;
        return n;
    };
    // Touching index i fills i + 1 half stars and rates (i + 1) / 2: index 6 gives 7 filled and
    // 3.5. The order matters: 6 to 2 must empty stars again, the repeated 2 must not toggle
    // anything, and 9 and 0 are the two ends.
    struct Case {
        int touched;
        int filled;
        float rating;
    } cases[] = {{6, 7, 3.5f}, {2, 3, 1.5f}, {2, 3, 1.5f}, {9, 10, 5.0f}, {0, 1, 0.5f}};
    for (const Case& c : cases) {
        stars->SelectStarObject(stars->allStars[static_cast<size_t>(c.touched)]->gameObject());
        EXPECT_EQ(filled(), c.filled) << "half star " << c.touched;
        EXPECT_FLOAT_EQ(Review().currentRating, c.rating);
        // The count alone would accept gaps, so this checks that the filled stars are the first
        // ones in the row.
        for (int i = 0; i < c.filled; ++i) EXPECT_EQ(stars->allStars[i]->sprite->name.find("empty"), std::string::npos);
    }
    // The rating must stay at 0.5, left by the last case.
    stars->SelectStarObject(stars->gameObject());  // the row itself is no star
    EXPECT_FLOAT_EQ(Review().currentRating, 0.5f);

    // Four stars are below the 4.5 threshold: the prompt closes and nothing is remembered.
    stars->SelectHalfStar(7);
    Review().OnSubmitButtonPressed();
    rt.Advance(0.5);
    EXPECT_FALSE(ui().reviewScreen->activeSelf());
    EXPECT_TRUE(Platform().openedUrls.empty());
    EXPECT_FALSE(Prefs::HasKey(Keys::appRated));
    ui().ShowReviewPopup();
    rt.Advance(0.3);
    // Index 8 rates (8 + 1) / 2 = 4.5, exactly the threshold, which has to count as reached. Index
    // 7 above gave 4.0.
    stars->SelectHalfStar(8);
    Review().OnSubmitButtonPressed();
    rt.Advance(0.5);
    EXPECT_EQ(Platform().openedUrls.size(), 1u);
    EXPECT_TRUE(Prefs::HasKey(Keys::appRated));
}

TEST(DailyRewardStrip, TodayIsThirdOncePastDayTwoAndTheTableRunsOutOnItsLastAmount) {
    const std::vector<int> table{10, 20, 30, 40, 50, 60, 70};
    // For day 5 the strip starts two days earlier, at 3, and runs to 9. The table has seven
    // amounts, so days 8 and 9 repeat the seventh, 70. Days 1 and 2 have too few days before them,
    // so their strip starts at 1.
    struct Case {
        int day;
        std::vector<int> days;
        std::vector<int> rewards;
    } cases[] = {
        {1, {1, 2, 3, 4, 5, 6, 7}, {10, 20, 30, 40, 50, 60, 70}},
        {2, {1, 2, 3, 4, 5, 6, 7}, {10, 20, 30, 40, 50, 60, 70}},
        {5, {3, 4, 5, 6, 7, 8, 9}, {30, 40, 50, 60, 70, 70, 70}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tessel::DailyRewardManager::ShownDays(c.day, 7), c.days) << "day " << c.day;
        std::vector<int> rewards;
        for (int d : c.days) rewards.push_back(Tessel::DailyRewardManager::RewardForDay(table, d));
        EXPECT_EQ(rewards, c.rewards) << "day " << c.day;
    }
    // An empty table has no last amount to repeat, so the reward is 0.
    EXPECT_EQ(Tessel::DailyRewardManager::RewardForDay({}, 3), 0);
}

TEST_F(ComingBack, TheStreakContinuesBreaksAndHidesWhenTheClockGoesBack) {
    LaunchAndCollectDayOne();
    Prefs::SetInt(Keys::appRated, 1);  // no review prompt queued in front of the rewards
    // The scene's table is 10, 15, 20, 30, 40, 50, 75; every payout adds 250.
    struct Case {
        const char* what;
        int lastDay;
        // Negative means that the stored collection lies in the future.
        double collectedDaysAgo;
        // The value currentRewardDay must hold after the return: -1 if the check leaves it as
        // reset below, 0 if no reward is due because the clock went back.
        int offered;
        int paid;
        // False when the check must delete the stored day, which breaks the streak.
        bool lastDayKept;
    } cases[] = {
        {"the next day", 3, 1, 4, 30 + 250, true},
        {"the next day after day one", 1, 1, 2, 15 + 250, true},
        {"two days later", 3, 2, 1, 10 + 250, false},
        {"the same day", 3, 0, -1, 0, true},
        {"a clock set back", 3, -1, 0, 0, false},
    };
    for (const Case& c : cases) {
        Prefs::SetInt(Keys::lastRewardDay, c.lastDay);
        // The added 200 s cancel the absence that follows. For one day ago the stored time is now
        // - 86400 + 200, so on return exactly 86400 s have passed.
        Tessel::SessionManager::WriteDateTime(Keys::lastRewardCollectionDate, Clock::Now().AddSeconds(-c.collectedDaysAgo * kDay + 200));
        // Clears what the previous case left, so a -1 afterwards shows that this return set
        // nothing.
        Tessel::DailyRewardManager::Existing()->currentRewardDay = -1;
        const int before = Gems();
        Away(200);
        const bool shown = ui().dailyRewardScreen->activeSelf();
        EXPECT_EQ(shown, c.paid > 0) << c.what;
        EXPECT_EQ(Tessel::DailyRewardManager::Existing()->currentRewardDay, c.offered) << c.what;
        // Has to be checked before the advance below: after two days the key is deleted first, and
        // the payout then writes it again as day 1.
        if (!c.lastDayKept) {
            EXPECT_FALSE(Prefs::HasKey(Keys::lastRewardDay)) << c.what;
        }
        rt.Advance(1.1);
        EXPECT_EQ(Gems() - before, c.paid) << c.what;
        if (shown) {
            // Days 1 and 2 sit in slots 0 and 1, and from day 3 on today is slot 2: day 4 uses
            // slot 2, day 2 uses slot 1. This is reached only when a reward is shown, so c.offered
            // is at least 1 and the subtraction cannot wrap.
            auto* today = Daily().allDayRewards[c.offered >= 3 ? 2 : static_cast<size_t>(c.offered - 1)].get();
            EXPECT_EQ(today->status, Status::Today) << c.what;
            EXPECT_EQ(today->rewardAmount, c.paid - 250) << "the panel shows the table's amount: " << c.what;
            EXPECT_EQ(Prefs::GetInt(Keys::lastRewardDay), c.offered) << c.what;
            // Without this the next case would find the screen still active and read it as newly
            // shown.
            Close(ui().dailyRewardScreen.get());
        }
    }
}

TEST_F(ComingBack, AReturnThatStartsASessionQueuesTheRewardOnceAndPaysOnce) {
    LaunchAndCollectDayOne();
    const int before = Gems();
    Away(kDay);  // the return checks, and so does the new session half a second later
    // Read before the payout, while the screen is still queued, so a second entry from the second
    // check would be counted here.
    EXPECT_EQ(QueuedTimes("DailyRewardScreen"), 1);
    rt.Advance(1.1);
    EXPECT_EQ(Gems(), before + 15 + 250);
    Close(ui().dailyRewardScreen.get());
    ui().ShowDailyRewardsPopup();
    rt.Advance(1.5);
    EXPECT_EQ(Gems(), before + 265);
    EXPECT_EQ(Prefs::GetInt(Keys::lastRewardDay), 2);
}

TEST_F(ComingBack, AThemeBoughtWithExactlyItsPriceIsAppliedOnlyOnTheNextPress) {
    LaunchAndCollectDayOne();
    auto* gems = Tessel::CurrencyManager::Instance();
    constexpr int kOcean = 2200;  // Theme-2's price; Theme-3 costs more
    // Brings the balance to exactly the price from either side, whatever start-up and day one
    // paid, so the purchase tests the case where nothing is left over.
    if (Gems() > kOcean) ASSERT_TRUE(gems->DeductGems(Gems() - kOcean));
    else gems->AddGems(kOcean - Gems());
    ASSERT_EQ(Gems(), kOcean);
    Tessel::UIExtentions::Activate(ui().selectThemeScreen.get());
    rt.Advance(0.3);
    auto* select = ui().selectThemeScreen->GetComponent<Tessel::SelectTheme>();
    ASSERT_EQ(select->themeButtons.size(), 5u);
    // Throws on an unknown name, so a missing theme ends the test with its name in the message
    // instead of a null dereference.
    auto button = [&](const std::string& name) -> Tessel::ThemeButton& {
        for (auto& b : select->themeButtons)
            if (b->currentSelectedTheme.themeName == name) return *b;
        throw std::runtime_error("no button " + name);
    };
    EXPECT_EQ(Prefs::GetInt("ThemeUnlockStatus_Theme-1"), 1) << "free themes are written as unlocked";
    Tessel::ThemeButton& dark = button("Theme-0");
    Tessel::ThemeButton& ocean = button("Theme-2");
    EXPECT_TRUE(dark.isActiveTheme && dark.imgBorder->activeSelf() && dark.btnActive->activeSelf());
    EXPECT_TRUE(ocean.btnUnlock->activeSelf());
    EXPECT_FALSE(ocean.btnSelect->activeSelf());

    // Tried while the balance is one that Theme-2 needs in full: a refused purchase must take no
    // gems and write no unlock key.
    button("Theme-3").OnThemeButtonPressed();  // too dear
    rt.Advance(0.3);
    EXPECT_EQ(Gems(), kOcean);
    EXPECT_FALSE(Prefs::HasKey("ThemeUnlockStatus_Theme-3"));

    ocean.OnThemeButtonPressed();
    // No frame has run since the press, so the payment and the stored unlock must happen within
    // the call itself. Only the change of buttons is delayed.
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Prefs::GetInt("ThemeUnlockStatus_Theme-2"), 1);
    // The two advances lie on either side of the 1.2 s delay: 1.0 s is too early, and 1.0 + 0.3 =
    // 1.3 s is past it.
    rt.Advance(1.0);
    EXPECT_TRUE(ocean.btnUnlock->activeSelf()) << "the select button comes 1.2 s after paying";
    rt.Advance(0.3);
    EXPECT_FALSE(ocean.btnUnlock->activeSelf());
    EXPECT_TRUE(ocean.btnSelect->activeSelf());
    EXPECT_EQ(Tessel::ThemeManager::Instance()->GetCurrentThemeName(), "Theme-0") << "buying does not apply";

    // The same call now takes the other path, because the theme is unlocked: it applies the theme
    // and charges nothing, so the balance stays at 0.
    ocean.OnThemeButtonPressed();
    EXPECT_EQ(Tessel::ThemeManager::Instance()->GetCurrentThemeName(), "Theme-2");
    EXPECT_EQ(Gems(), 0);
    EXPECT_TRUE(ocean.isActiveTheme && ocean.imgBorder->activeSelf() && ocean.btnActive->activeSelf());
    EXPECT_FALSE(ocean.btnSelect->activeSelf());
    // Joined with || so that the old theme fails the check if even one of its three active marks
    // is left on.
    EXPECT_FALSE(dark.isActiveTheme || dark.imgBorder->activeSelf() || dark.btnActive->activeSelf());
    EXPECT_TRUE(dark.btnSelect->activeSelf());
}

TEST_F(ComingBack, AThemeShownLockedIsNotAppliedWithoutPaying) {
    LaunchAndCollectDayOne();
    constexpr int kOcean = 2200;  // Theme-2's price
    Tessel::CurrencyManager::Instance()->AddGems(kOcean);
    const int before = Gems();
    // The key exists but holds 0, so a check for the key alone would take the theme as unlocked.
    // It is written before the screen opens, so the button is set up from it.
    Prefs::SetInt("ThemeUnlockStatus_Theme-2", 0);  // no version writes a 0: it reads as locked
    Tessel::UIExtentions::Activate(ui().selectThemeScreen.get());
    rt.Advance(0.3);
    auto* select = ui().selectThemeScreen->GetComponent<Tessel::SelectTheme>();
    Tessel::ThemeButton* ocean = nullptr;
    for (auto& b : select->themeButtons)
        if (b->currentSelectedTheme.themeName == "Theme-2") ocean = b.get();
    ASSERT_TRUE(ocean);
    EXPECT_TRUE(ocean->btnUnlock->activeSelf());
    ocean->OnThemeButtonPressed();
    // The added gems cover the price whatever the balance was, so the press can pay and the
    // difference is exactly 2200.
    EXPECT_EQ(Gems(), before - kOcean) << "the press buys it";
    EXPECT_EQ(Tessel::ThemeManager::Instance()->GetCurrentThemeName(), "Theme-0") << "and does not apply it";
    EXPECT_EQ(Prefs::GetInt("ThemeUnlockStatus_Theme-2"), 1);
}

TEST_F(ComingBack, AnUnreadableStoredDateReadsAsMissingAndIsKept) {
    // Two kinds of bad text, one with no date at all and one with only a time. Both are stored
    // before the launch so that start-up has to read them.
    Prefs::SetString(Keys::firstOpenDate, "not a date");
    Prefs::SetString(Keys::lastAccessedDate, "12:30");
    Launch();
    EXPECT_EQ(Sessions(), 1);
    // With no readable earlier visit the duration is 0, as on a first launch, and the session is
    // still counted.
    EXPECT_EQ(Tessel::SessionManager::Existing()->currentSessionInfo->durationSinceLastAccessed, 0);
    // The first-open date reads as missing, so it is written afresh.
    ASSERT_TRUE(Stored(Keys::firstOpenDate));
    EXPECT_EQ(Prefs::GetString(Keys::lastAccessedDate), "12:30") << "nothing is thrown away until it is next written";
}

}  // namespace
