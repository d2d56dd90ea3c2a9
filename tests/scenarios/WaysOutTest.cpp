// Every way out of the real program keeps the last move and the last-access time: the drive's
// quit, the end of its commands, SIGTERM and SIGINT (in the drive and headless alike) all end
// with exit status 0; a window with no display to open on says so and exits 1; a tool prints
// only its own output.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/ProgressData.h"
#include "engine/Prefs.h"
#include "profile/ProfileManager.h"
#include "scenarios/GameProcess.h"
#include "scenarios/SavedGameScene.h"

using nlohmann::json;
using process_test::GameProcess;
using process_test::ReadFile;
using Keys = Tessel::ProfileManager::Keys;

namespace {

/// A scratch data folder, removed with the test.
struct Folder {
    std::string dir = save_test::MakeDataDir();
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    std::string Err() const { return dir + "/stderr.txt"; }
};

/// Cells the saved 6 × 6 game holds blocks on.
int FilledCells(const Tessel::ProgressData& d) {
    int n = 0;
    for (const std::string& row : d.gridData)
        for (size_t at = row.find("False-"); at != std::string::npos; at = row.find("False-", at + 1)) ++n;
    return n;
}

/// Drags tray shapes onto the board until one lands; true when one did.
bool PlaceAMove(GameProcess& game) {
    for (int slot = 0; slot < 3; ++slot)
        for (int row = 0; row < 6; ++row)
            for (int col = 0; col < 6; ++col) {
                const json r = game.Call({{"cmd", "drag"}, {"slot", slot}, {"row", row}, {"col", col}});
                if (r.value("result", "") == "placed") return true;
            }
    return false;
}

TEST(WaysOut, EveryWayOutOfTheDriveWritesTheWaitingSaveAndTheLastAccessAndExitsZero) {
    enum class Way { Quit, EndOfInput, Term, Interrupt, TermMidLine };
    const struct {
        const char* what;
        Way way;
    } cases[] = {{"quit", Way::Quit}, {"the end of the commands", Way::EndOfInput}, {"SIGTERM", Way::Term}, {"SIGINT", Way::Interrupt},
                 {"SIGTERM with half a line sent", Way::TermMidLine}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder;
        {
            GameProcess game({"--drive", "--data-dir", folder.dir, "--seed", "5"}, folder.Err());
            ASSERT_TRUE(game.ok());
            ASSERT_TRUE(game.Call({{"cmd", "start"}, {"mode", "Mode_6X6"}}).value("ok", false));
            game.Call({{"cmd", "advance"}, {"seconds", 1.5}});  // a fresh store's first daily reward pays
            if (game.Call({{"cmd", "screens"}}).value("top", "") == "DailyRewardScreen") {
                game.Call({{"cmd", "press"}, {"name", "BtnContinue"}});
                game.Call({{"cmd", "advance"}, {"seconds", 0.5}});
            }
            ASSERT_TRUE(PlaceAMove(game)) << game.Call({{"cmd", "screens"}});
            game.Call({{"cmd", "advance"}, {"seconds", 0.2}});  // the save waits for a second after the move
            switch (c.way) {
                case Way::Quit: game.Send({{"cmd", "quit"}}); break;
                case Way::EndOfInput: game.CloseInput(); break;
                case Way::Term: game.Signal(SIGTERM); break;
                case Way::Interrupt: game.Signal(SIGINT); break;
                case Way::TermMidLine:
                    game.Write(R"({"cmd":"scr)");
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the drive is reading it
                    game.Signal(SIGTERM);
                    break;
            }
            EXPECT_EQ(game.Wait(), 0) << ReadFile(folder.Err());
        }
        auto store = engine::OpenSqlitePrefs(folder.dir + "/prefs.sqlite3");
        std::string text, error;
        ASSERT_TRUE(store->GetString(Tessel::ProfileManager::GameProgressKey(Mode_6X6), text)) << "the move is saved";
        Tessel::ProgressData saved;
        ASSERT_TRUE(Tessel::ProgressData::FromJson(text, saved, error)) << error;
        EXPECT_GT(FilledCells(saved), 0) << "with the move on its board";
        EXPECT_TRUE(store->HasKey(Keys::lastAccessedDate)) << "the last access is written";
    }
}

TEST(WaysOut, ASignalEndsAHeadlessRunWithTheLastAccessWritten) {
    for (const int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        Folder folder;
        {
            GameProcess game({"--headless", "--data-dir", folder.dir}, folder.Err());
            ASSERT_TRUE(game.ok());
            // Running once its first frames have played (the push registration says so).
            for (int waited = 0; waited < 30000 && ReadFile(folder.Err()).find("push") == std::string::npos; waited += 20)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            game.Signal(sig);
            EXPECT_EQ(game.Wait(), 0) << ReadFile(folder.Err());
        }
        auto store = engine::OpenSqlitePrefs(folder.dir + "/prefs.sqlite3");
        EXPECT_TRUE(store->HasKey(Keys::lastAccessedDate));
    }
}

TEST(WaysOut, WithoutADisplayTheWindowSaysSoInOneLineAndExitsOne) {
    Folder folder;
    GameProcess game({"--data-dir", folder.dir}, folder.Err(),
                     {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}});
    ASSERT_TRUE(game.ok());
    EXPECT_EQ(game.Wait(), 1);
    const std::string err = ReadFile(folder.Err());
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("display"), std::string::npos) << err;
    EXPECT_NE(err.find("--headless"), std::string::npos) << err;
    EXPECT_NE(err.find("--screenshot"), std::string::npos) << err;
}

TEST(WaysOut, TheSimulatorPrintsOnlyItsSummary) {
    Folder folder;
    GameProcess sim({"--simulate", "3", "--mode", "Mode_6X6", "--seed", "2"}, folder.Err());
    ASSERT_TRUE(sim.ok());
    sim.CloseInput();
    EXPECT_EQ(sim.Wait(120000), 0);
    EXPECT_EQ(ReadFile(folder.Err()), "") << "no line per game on standard error";
}

}  // namespace
