// Stored values the game never writes in that form read as missing, are reported once on
// standard error, and stay in the store until the game next writes their key.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/Host.h"
#include "core/GamePlayUI.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "profile/CurrencyManager.h"
#include "profile/DailyRewardManager.h"
#include "profile/ProfileManager.h"
#include "profile/SessionManager.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"

using engine::Clock;
using engine::DateTime;
using engine::Prefs;
using Keys = Tessel::ProfileManager::Keys;

namespace {

// Counts matches by searching again one character after each hit, so overlapping ones count too:
// "aa" is found twice in "aaa". The part must not be empty, since an empty one would match at
// every position.
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

tessel::app::HostOptions Options() {
    tessel::app::HostOptions o;
    o.seed = 1;
    o.tutorialShown = true;
    return o;
}

// One row of the table. The functions run in the order they are declared, and some capture locals
// of the test by reference, so the rows must not outlive the test body that builds them.
struct Case {
    const char* what;
    std::string line;  // what the one line on standard error names
    std::function<void()> store;            // the bad value, written before the first frame
    std::function<void(engine::Runtime&)> play;  // what the player does meanwhile
    std::function<void()> readsAsMissing;   // checked after the play
    std::function<bool()> stillStored;      // the bad value is still there (before the next real write)
};

TEST(StoredValues, AValueThatCannotBeRightReadsAsMissingIsReportedOnceAndStays) {
    // A fixed present, so that the distance to the year 9000 and the daily reward's state don't
    // depend on the day the test runs.
    const DateTime now = *DateTime::FromCivil(2026, 12, 22, 10, 0);
    // Written in the date type's own stored form, so the text is well formed and only its distance
    // from the present, almost seven thousand years, rules it out.
    const std::string farFuture = DateTime::FromCivil(9000, 1, 1)->ToStoredString();
    const std::string savedGame = Tessel::ProfileManager::GameProgressKey(Mode_6X6);
    // Looks the manager up at each call, after the play, so every case asks the one that belongs
    // to its own host.
    auto gems = [] { return Tessel::CurrencyManager::Instance()->GetCurrentGemsBalance(); };
    auto laterSession = [] { Prefs::SetInt(Keys::currentSessionCount, 4); };
    const Case cases[] = {
        {"a balance stored as text", "\"currentBalance\"", [] { Prefs::SetString(Keys::currentBalance, "500"); },
         [](engine::Runtime& rt) { rt.Advance(0.2); },
         [&] { EXPECT_EQ(gems(), 240) << "the default, not 0"; },
         [] { return Prefs::GetString(Keys::currentBalance) == "500"; }},
        {"a balance below zero", "\"currentBalance\"", [] { Prefs::SetInt(Keys::currentBalance, -2147483408); },
         [](engine::Runtime& rt) { rt.Advance(0.2); },
         [&] { EXPECT_EQ(gems(), 240); },
         [] { return Prefs::GetInt(Keys::currentBalance) == -2147483408; }},
        // Read at the session's check and again when today's panel pays: still one line.
        {"a collection date that is no date", "\"lastRewardCollectionDate\"",
         [&] { laterSession(); Prefs::SetString(Keys::lastRewardCollectionDate, "yesterday"); },
         [](engine::Runtime& rt) { rt.Advance(0.6); },
         [] { EXPECT_EQ(Tessel::DailyRewardManager::Existing()->currentRewardDay, 1); },
         [] { return Prefs::GetString(Keys::lastRewardCollectionDate) == "yesterday"; }},
        {"a collection date thousands of years ahead", "\"lastRewardCollectionDate\"",
         [&] { laterSession(); Prefs::SetInt(Keys::lastRewardDay, 3); Prefs::SetString(Keys::lastRewardCollectionDate, farFuture); },
         [](engine::Runtime& rt) { rt.Advance(0.6); },
         [] {
             // The stored reward day of 3 doesn't carry over: once the date beside it reads as
             // missing, the count starts again at 1.
             EXPECT_EQ(Tessel::DailyRewardManager::Existing()->currentRewardDay, 1) << "day one is offered, not nothing";
             EXPECT_TRUE(Tessel::UIController::Existing()->dailyRewardScreen->activeSelf());
         },
         [&] { return Prefs::GetString(Keys::lastRewardCollectionDate) == farFuture; }},
        {"an empty saved game", "saved Mode_6X6 game", [&] { Prefs::SetString(savedGame, "{}"); },
         [](engine::Runtime& rt) {
             rt.Advance(0.2);
             auto* ui = Tessel::GamePlayUI::Existing();
             Tessel::UIExtentions::Activate(ui->gameObject());
             // Starting the mode whose key holds "{}" is what makes the game look at the saved
             // text; the frames before it let the scene come up first.
             ui->StartGamePlay(Mode_6X6);
             rt.Advance(0.5);
         },
         [] { EXPECT_FALSE(Tessel::GamePlayUI::Existing()->progressData) << "a new game"; },
         [&] { return Prefs::GetString(savedGame) == "{}"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Capturing starts before the host is built and ends after the inner block has destroyed
        // it, so a report made during startup or shutdown counts too.
        testing::internal::CaptureStderr();
        {
            tessel::app::Host host{Options()};
            // Clock and bad value are both set once the host exists but before its first Advance,
            // so no frame has yet run on the real time or a good value.
            Clock::SetNow(now);
            c.store();
            c.play(host.runtime());
            c.readsAsMissing();
            // Has to come before the Advance below: a reward paid there writes its date and would
            // replace the bad value this line looks for.
            EXPECT_TRUE(c.stillStored()) << "kept until the game next writes it";
            host.runtime().Advance(1.5);  // a daily reward due pays now (and writes its date)
        }
        const std::string err = testing::internal::GetCapturedStderr();
        // Exactly one: 0 would mean the value was dropped silently, 2 that a later read reported
        // it again.
        EXPECT_EQ(Count(err, c.line), 1) << err;
    }
}

TEST(StoredValues, TheNextRealWriteReplacesTheBadValue) {
    tessel::app::Host host{Options()};
    Prefs::SetString(Keys::currentBalance, "lots");
    // Lets frames run with the text in place, so AddGems works from a balance that was read while
    // the stored value was bad.
    host.runtime().Advance(0.2);
    Tessel::CurrencyManager::Instance()->AddGems(10);
    int stored = 0;
    // Asks the store itself for an integer, so the result tells whether the text was really
    // replaced by a number. The sum is the default 240 plus the 10 added, with "lots" counting for
    // nothing.
    EXPECT_TRUE(Prefs::Store().GetInt(Keys::currentBalance, stored));
    EXPECT_EQ(stored, 250);
}

}  // namespace
