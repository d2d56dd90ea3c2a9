// A game is not over while its rescue is offered: the program killed with the offer on the
// screen comes back to the same game and the same offer; a rescue taken is kept at once, and a
// resumed game has its rescue again.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ProgressData.h"
#include "core/TimeModeProgresssBar.h"
#include "engine/Prefs.h"
#include "profile/ProfileManager.h"
#include "scenarios/GameProcess.h"
#include "scenarios/NoPopups.h"
#include "scenarios/SavedGameScene.h"
#include "ui/UIController.h"

using nlohmann::json;
using process_test::GameProcess;

namespace {

const std::string kKey = Tessel::ProfileManager::GameProgressKey(Mode_6X6);

/// A stuck 6 × 6 game in the folder's store, for the program to resume.
void StoreStuckGame(save_test::SavedGameScene& s, bool rescueDone) {
    s.StoreStuckSixGame(rescueDone);
    engine::Prefs::SetInt(Tessel::ProfileManager::Keys::tutorialShown, 1);
    s.Close();
}

/// The saved 6 × 6 game as the killed program left it in the store, if any.
std::optional<Tessel::ProgressData> Stored(const std::string& dir) {
    auto store = engine::OpenSqlitePrefs(dir + "/prefs.sqlite3");
    std::string text, error;
    if (!store->GetString(kKey, text)) return std::nullopt;
    Tessel::ProgressData d;
    if (!Tessel::ProgressData::FromJson(text, d, error)) return std::nullopt;
    return d;
}

/// The gem balance in the folder's store.
int Balance(const std::string& dir) {
    auto store = engine::OpenSqlitePrefs(dir + "/prefs.sqlite3");
    int gems = -1;
    store->GetInt(Tessel::ProfileManager::Keys::currentBalance, gems);
    return gems;
}

/// The screen stack's top, below any pop-up queued over it (a daily reward, say).
std::string Top(GameProcess& game) {
    const json stack = game.Call({{"cmd", "screens"}})["stack"];
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (*it == "RescueGame" || *it == "GameOver" || *it == "GamePlay") return *it;
    return "";
}

/// Starts the program on the folder, resumes the 6 × 6 game and waits out the end of it.
std::string TopAfterResuming(GameProcess& game) {
    EXPECT_TRUE(game.Call({{"cmd", "start"}, {"mode", "Mode_6X6"}}).value("ok", false));
    game.Call({{"cmd", "advance"}, {"seconds", 3.0}});  // the shapes come in, nothing fits, the wait ends
    return Top(game);
}

TEST(RescueOfferKill, AGameKilledAtItsOfferComesBackToItAndARescueTakenIsKept) {
    save_test::SavedGameScene s;
    StoreStuckGame(s, false);
    const std::string err = s.dir + "/stderr.txt";
    const std::vector<std::string> args{"--drive", "--data-dir", s.dir, "--seed", "3"};

    for (int kill = 0; kill < 2; ++kill) {
        SCOPED_TRACE(kill);
        GameProcess game(args, err);
        ASSERT_TRUE(game.ok());
        EXPECT_EQ(TopAfterResuming(game), "RescueGame") << process_test::ReadFile(err);
        game.Kill();  // the phone ends the game while the offer shows
        ASSERT_TRUE(Stored(s.dir)) << "the game is still saved";
        EXPECT_FALSE(Stored(s.dir)->rescueDone);
    }

    // Killed while the paid gems fly: the gems are gone once, and the game comes back to the
    // rescue it paid for, not to the offer (which would bill it again).
    int balance = 0;
    {
        GameProcess game(args, err);
        ASSERT_EQ(TopAfterResuming(game), "RescueGame");
        const json pressed = game.Call({{"cmd", "press"}, {"name", "BtnRescueGems"}});
        ASSERT_TRUE(pressed.value("ok", false)) << pressed;
        game.Call({{"cmd", "advance"}, {"seconds", 0.5}});
        EXPECT_EQ(Top(game), "RescueGame") << "the gems are still on their way";
        balance = Balance(s.dir);
        game.Kill();
    }
    ASSERT_TRUE(Stored(s.dir));
    EXPECT_TRUE(Stored(s.dir)->rescuePaid);
    {
        GameProcess game(args, err);
        EXPECT_EQ(TopAfterResuming(game), "GamePlay") << "the paid rescue is given, unasked";
        EXPECT_EQ(Balance(s.dir), balance) << "and paid for only once";
        game.Call({{"cmd", "advance"}, {"seconds", 0.5}});
        game.Kill();
    }
    std::optional<Tessel::ProgressData> given = Stored(s.dir);
    ASSERT_TRUE(given);
    EXPECT_TRUE(given->rescueDone);
    EXPECT_FALSE(given->rescuePaid);
    EXPECT_EQ(given->gridData[2], "True-TileA,True-TileA,True-TileA,True-TileB,True-TileB,True-TileB");

    // A fresh stuck game, this time to see the rescue taken in full.
    save_test::SavedGameScene paid;
    StoreStuckGame(paid, false);
    const std::vector<std::string> paidArgs{"--drive", "--data-dir", paid.dir, "--seed", "3"};
    {
        GameProcess game(paidArgs, err);
        ASSERT_EQ(TopAfterResuming(game), "RescueGame");
        const json pressed = game.Call({{"cmd", "press"}, {"name", "BtnRescueGems"}});
        ASSERT_TRUE(pressed.value("ok", false)) << pressed;
        // The gems fly for 1.5 s, the game resumes rescued and the offer closes (0.3 s).
        game.Call({{"cmd", "advance"}, {"seconds", 1.9}});
        EXPECT_EQ(Top(game), "GamePlay") << game.Call({{"cmd", "screens"}});
        game.Kill();  // before the rescue's own save, two seconds after it
    }
    std::optional<Tessel::ProgressData> rescued = Stored(paid.dir);
    ASSERT_TRUE(rescued);
    EXPECT_TRUE(rescued->rescueDone) << "the rescue taken is in the store at once";
    EXPECT_EQ(rescued->gridData[2], "True-TileA,True-TileA,True-TileA,True-TileB,True-TileB,True-TileB")
        << "with the middle lines it clears already free";
    {
        GameProcess game(paidArgs, err);
        EXPECT_EQ(TopAfterResuming(game), "GamePlay") << "the rescued game plays on";
        game.Kill();
    }

    // A game saved after its rescue is resumed with its rescue there again: stuck once more,
    // it is offered one, and stays saved while the offer shows.
    save_test::SavedGameScene again;
    StoreStuckGame(again, true);
    GameProcess game({"--drive", "--data-dir", again.dir, "--seed", "3"}, again.dir + "/stderr.txt");
    EXPECT_EQ(TopAfterResuming(game), "RescueGame");
    game.Kill();
    ASSERT_TRUE(Stored(again.dir)) << "the game is not over while the offer shows";
    EXPECT_FALSE(Stored(again.dir)->rescueDone) << "the offer is saved with the rescue unused";
}

// The clock run out and the bomb gone off are kept in the game saved at the offer: resumed,
// the game ends the same way and reaches its offer again, rather than playing on with time
// or a move it did not have.
TEST(RescueOfferKill, TheClockAndTheBombAtZeroComeBackToTheirOffer) {
    const struct {
        GameMode mode;
        Tessel::GameOverReason reason;
    } cases[] = {{Mode_8X8, Tessel::TIME_OVER}, {Mode_9X9, Tessel::BOMB_BLAST}};
    for (const auto& c : cases) {
        SCOPED_TRACE(GameModeName(c.mode));
        save_test::SavedGameScene s;
        scenario_test::DismissStartUpPopups(s.rt());  // the clock counts only the game in front
        s.Start(c.mode);
        if (c.reason == Tessel::TIME_OVER) {
            s.ui().timeModeProgresssBar->SetTimer(1);
        } else {
            s.Cell(4, 4).PlaceBomb(0);
            s.ui().TryRescueGame(Tessel::BOMB_BLAST);
        }
        s.rt().Advance(3.0);
        auto offered = [&] {
            auto* screens = Tessel::UIController::Existing();
            return screens->rescueGameScreen && screens->rescueGameScreen->activeSelf() &&
                   s.ui().currentGameOverReason == c.reason;
        };
        ASSERT_TRUE(offered());
        ASSERT_TRUE(s.Saved(c.mode));
        s.Close();  // as a kill: no save waits at the offer

        s.Reopen();
        scenario_test::DismissStartUpPopups(s.rt());
        s.Start(c.mode);
        EXPECT_FALSE(offered());
        s.rt().Advance(3.0);
        EXPECT_TRUE(offered()) << "the resumed game reaches its offer again";
    }
}

}  // namespace
