// Stored values the game never writes in that form read as missing, are reported once on
// standard error, and stay in the store until the game next writes their key.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "app/Host.h"
#include "core/GamePlayUI.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "profile/CurrencyManager.h"
#include "profile/DailyRewardManager.h"
#include "profile/ProfileManager.h"
#include "profile/SessionManager.h"
#include "profile/ThemeButton.h"
#include "profile/ColorBlindPatterns.h"
#include "mechanics/DiceRoll.h"
#include "mechanics/BonusesScript.h"
#include "mechanics/FreeRoll.h"
#include "mechanics/MetaGameLevelsManager.h"
#include "mechanics/PuzzleScript.h"
#include "mechanics/StageScript.h"
#include "rules/Board.h"
#include "rules/Levels.h"
#include "ui/GameOver.h"
#include "ui/SettingsScreen.h"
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

// Every stored value the game reads, with what it accepts. Each bad value reads as the key's
// missing value with one line naming the key and the value, and stays stored; each good one,
// the ends of the range among them, reads as it is, without a word. "tutorialShown", "timeTip"
// and "AppRated" count by their presence alone, so no value of theirs is bad.
using Stored = std::variant<int, std::string>;

struct Row {
    std::string key;
    std::function<std::string()> read;  // the game's own reader, as text
    std::string missing;                // what it reads when the key is absent
    std::vector<Stored> bad;
    std::vector<std::pair<Stored, std::string>> good;  // a value and what it reads as
};

void Write(const std::string& key, const Stored& value) {
    if (const int* n = std::get_if<int>(&value)) Prefs::SetInt(key, *n);
    else Prefs::SetString(key, std::get<std::string>(value));
}

std::string Shown(const Stored& value) {
    if (const int* n = std::get_if<int>(&value)) return std::to_string(*n);
    return "\"" + std::get<std::string>(value) + "\"";
}

bool StillStored(const std::string& key, const Stored& value) {
    int n = 0;
    std::string text;
    if (const int* want = std::get_if<int>(&value)) return Prefs::Store().GetInt(key, n) && n == *want;
    return Prefs::Store().GetString(key, text) && text == std::get<std::string>(value);
}

/// Good values that read as themselves.
std::vector<std::pair<Stored, std::string>> Same(std::initializer_list<int> values) {
    std::vector<std::pair<Stored, std::string>> out;
    for (int v : values) out.emplace_back(v, std::to_string(v));
    return out;
}

template <class F>
std::function<std::string()> AsText(F read) {
    return [read] { return std::to_string(read()); };
}

TEST(StoredValues, EveryStoredKeyReadsOnlyWhatTheGameCanHaveWritten) {
    constexpr int kTop = std::numeric_limits<int>::max();
    constexpr int kBottom = std::numeric_limits<int>::min();
    using Tessel::ProfileManager;
    tessel::app::Host host{Options()};
    host.runtime().Advance(0.2);
    ProfileManager* profile = ProfileManager::Instance();
    auto sw = [](const char* key) { return AsText([key] { return ProfileManager::ReadSwitch(key) ? 0 : 1; }); };
    auto date = [](const char* key) {
        return [key] {
            auto moment = Tessel::SessionManager::ReadDateTime(key);
            return moment ? moment->ToIso() : std::string("none");
        };
    };
    const DateTime day = *DateTime::FromCivil(2026, 12, 22, 10, 0);
    const std::string dayStored = day.ToStoredString();
    const int streak = Tessel::DailyRewardManager::kLongestStreak;
    const Row rows[] = {
        // A switch is 0 (on) or any other number (off); only a text is no switch.
        {Keys::isSoundEnabled, sw(Keys::isSoundEnabled), "0", {"1"}, {{0, "0"}, {1, "1"}, {kBottom, "1"}}},
        {Keys::isMusicEnabled, sw(Keys::isMusicEnabled), "0", {"off"}, {{0, "0"}, {kTop, "1"}}},
        {Keys::isVibrationEnabled, sw(Keys::isVibrationEnabled), "0", {""}, {{0, "0"}, {2, "1"}}},
        {Keys::isNotificationEnabled, sw(Keys::isNotificationEnabled), "0", {"0"}, {{0, "0"}, {1, "1"}}},
        {ProfileManager::BestScoreKey(Mode_9X9), AsText([&] { return profile->GetBestScore(Mode_9X9); }), "0",
         {-1, kBottom, "900"}, Same({0, kTop})},
        // Below zero the level's target is negative; past the last level it no longer fits a score.
        {ProfileManager::CurrentLevelKey(Mode_9X9), AsText([&] { return profile->GetCurrentLevel(Mode_9X9); }), "0",
         {-5, tessel::rules::kLastLevel + 1, kTop, "3"}, Same({0, tessel::rules::kLastLevel})},
        {ProfileManager::CurrentLevelKey(MetaGame), AsText([&] { return profile->GetCurrentLevel(MetaGame); }), "0",
         {-1}, Same({0, tessel::rules::kLastLevel})},
        {Keys::currentBalance,
         AsText([] {
             auto* gems = Tessel::CurrencyManager::Instance();
             gems->hasInitialised = false;
             return gems->GetCurrentGemsBalance();
         }),
         "240", {-1, "500"}, Same({0, kTop})},
        {ProfileManager::ThemeUnlockStatusKey("Theme-1"), AsText([] { return Tessel::ThemeButton::IsUnlocked("Theme-1"); }),
         "0", {2, -1, "1"}, Same({0, 1})},
        {Keys::gameOverId, AsText([] { return Tessel::GameOver::StoredGameOverCount(); }), "0", {-1, kTop, "7"},
         Same({0, kTop - 1})},
        {Keys::consentRequired, AsText([] { return Tessel::SettingsScreen::StoredConsentRequired(); }), "0", {2, -1, "1"},
         Same({0, 1})},
        {Keys::lastRewardDay, AsText([] { return Tessel::DailyRewardManager::StoredRewardDay(); }), "0",
         {-5, streak + 1, "3"}, Same({0, streak})},
        {Keys::lastRewardCollectionDate, date(Keys::lastRewardCollectionDate), "none", {"yesterday", 5}, {{dayStored, day.ToIso()}}},
        {Keys::firstOpenDate, date(Keys::firstOpenDate), "none", {"", 5}, {{dayStored, day.ToIso()}}},
        {Keys::lastAccessedDate, date(Keys::lastAccessedDate), "none", {"2026-12-22"}, {{dayStored, day.ToIso()}}},
        {Keys::lastPauseTime, date(Keys::lastPauseTime), "none", {"-"}, {{dayStored, day.ToIso()}}},
        {Keys::currentSessionCount, AsText([] { return Tessel::SessionManager::StoredSessionCount(); }), "0",
         {-1, kTop, "4"}, Same({0, kTop - 1})},
        {Tessel::SessionManager::SessionOfDayKey(day), AsText([&] { return Tessel::SessionManager::StoredSessionsOn(day); }),
         "0", {-1, kTop, "2"}, Same({0, kTop - 1})},
        // A stage grants at most one roll per multiplier step; an advert one more once none are left.
        {Keys::attemptsLeft, AsText([] { return DiceRoll::StoredAttempts(); }), "0",
         {-1, tessel::rules::kMaxMultiplier + 1, kTop, "1"}, Same({0, tessel::rules::kMaxMultiplier})},
        {Keys::adsTries, AsText([] { return FreeRoll::StoredTries(); }), "0", {-1, FreeRoll::kMostTries + 1, "0"},
         Same({0, FreeRoll::kMostTries})},
        {Keys::colorBlindPatterns, AsText([] { return Tessel::ColorBlindPatterns::IsEnabled(); }), "0", {2, "1"},
         Same({0, 1})},
    };
    // The number lists: a text that is no such list, or an entry the game never writes, reads as
    // the missing list (a short one is padded with zeros without a word).
    auto* meta = MetaGameLevelsManager::Instance();
    const size_t levels = meta->allLevels.size();
    auto padded = [&](std::vector<int> v, char sep) {
        v.resize(std::max(v.size(), levels), 0);
        return MetaGameLevelsManager::JoinList(v, sep);
    };
    const std::string noStages = padded({}, '|'), noTiles = padded({}, ';');
    const std::string top = std::to_string(kTop);
    const Row lists[] = {
        {"PlayerBonuses", [] { return MetaGameLevelsManager::JoinList(BonusesScript::StoredCounts(), '|'); }, "1|1|1",
         {"1|2", "1|1|1|1", "a", 3}, {{"0|0|0", "0|0|0"}, {top + "|0|5", top + "|0|5"}}},
        {"PassedMetaLevels",
         [&] {
             meta->LoadMetaLevelsData();
             return MetaGameLevelsManager::JoinList(meta->passedStages, '|');
         },
         noStages, {"3|x", "-1", "", 2}, {{"3|1", padded({3, 1}, '|')}, {top, padded({kTop}, '|')}}},
        {"Multies",
         [] {
             StageScript::allMulties = std::vector<int>{};
             StageScript::LoadData();
             return MetaGameLevelsManager::JoinList(StageScript::allMulties, ';');
         },
         "", {std::to_string(tessel::rules::kMaxMultiplier + 1), "3;" + top, "3|1", 4}, {{"1;6;0", "1;6;0"}}},
        {"PuzzlesOpened", [] { return MetaGameLevelsManager::JoinList(PuzzleScript::LoadPuzzles(), ';'); }, noTiles,
         {"4;;2", "4;-2", 9}, {{"9;" + top, padded({9, kTop}, ';')}}},
    };
    std::vector<Row> all(std::begin(rows), std::end(rows));
    all.insert(all.end(), std::begin(lists), std::end(lists));
    for (const Row& row : all) {
        SCOPED_TRACE(row.key);
        Prefs::DeleteKey(row.key);
        EXPECT_EQ(row.read(), row.missing) << "absent";
        for (const Stored& bad : row.bad) {
            SCOPED_TRACE("bad " + Shown(bad));
            Write(row.key, bad);
            testing::internal::CaptureStderr();
            EXPECT_EQ(row.read(), row.missing);
            row.read();  // read again: still one line
            const std::string err = testing::internal::GetCapturedStderr();
            EXPECT_EQ(Count(err, "\"" + row.key + "\" (" + Shown(bad) + ")"), 1) << err;
            EXPECT_TRUE(StillStored(row.key, bad)) << "kept until the game next writes it";
        }
        for (const auto& [good, reads] : row.good) {
            SCOPED_TRACE("good " + Shown(good));
            Write(row.key, good);
            testing::internal::CaptureStderr();
            EXPECT_EQ(row.read(), reads);
            const std::string err = testing::internal::GetCapturedStderr();
            EXPECT_EQ(Count(err, row.key), 0) << err;
        }
        Prefs::DeleteKey(row.key);
    }
}

}  // namespace
