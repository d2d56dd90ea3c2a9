#pragma once
// The real Main scene on a real preferences file in a folder of its own, so a test can close
// the game (destroying the host, as closing the window does) and start it again on the same
// store, and compare what the player would see.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Drive.h"
#include "app/Host.h"
#include "core/Block.h"
#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "core/GameProgressTracker.h"
#include "core/ProgressData.h"
#include "core/ScoreManager.h"
#include "core/ScriptedPlacement.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "profile/ProfileManager.h"
#include "shapes/BlockShapesController.h"
#include "ui/UIExtentions.h"

namespace save_test {

inline std::string MakeDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessel-save-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    return made ? std::string(made) : std::string();
}

struct SavedGameScene {
    std::string dir = MakeDataDir();
    std::unique_ptr<tessel::app::Host> host;

    SavedGameScene() { Open(); }
    ~SavedGameScene() {
        host.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    /// Starts the program on the folder's store and presses its 9 × 9 button, which resumes a saved game.
    void Open() {
        host.reset();
        host = std::make_unique<tessel::app::Host>(tessel::app::HostOptions{.dataDir = dir, .seed = 1});
        ASSERT_TRUE(host->ok()) << host->error();
        rt().Advance(0.2);
        auto* game = Tessel::GamePlayUI::Existing();
        Tessel::UIExtentions::Activate(game->gameObject());
        game->StartGamePlay(Mode_9X9);
        rt().Step(1);
    }
    /// Closes the program, as closing the window does.
    void Close() { host.reset(); }
    /// Closes and starts the program again.
    void Reopen() { Open(); }

    engine::Runtime& rt() { return host->runtime(); }
    Tessel::GamePlayUI& ui() { return *Tessel::GamePlayUI::Existing(); }
    Tessel::GamePlay& board() { return *Tessel::GamePlay::Existing(); }
    Tessel::GameProgressTracker& tracker() { return *Tessel::GameProgressTracker::Existing(); }
    Tessel::Block& Cell(int r, int c) { return *board().allRows.at(static_cast<size_t>(r)).at(static_cast<size_t>(c)); }
    int N() { return ui().GetBoardSize(); }

    /// Starts `mode` as the screen controller does (the running game is left first).
    void Start(GameMode mode) {
        ui().ResetGame();
        rt().Step(1);
        Tessel::UIExtentions::Activate(ui().gameObject());
        ui().StartGamePlay(mode);
        rt().Step(1);
    }
    /// Places blocks as a placement does (the cells must be free).
    Tessel::ScriptedPlacement::Result Place(const std::vector<Tessel::XYstruct>& cells, const std::string& tag = "BlockRed") {
        Tessel::ScriptedPlacement::Result result;
        std::string error;
        EXPECT_TRUE(Tessel::ScriptedPlacement::Place(cells, tag, result, error)) << error;
        return result;
    }
    /// The first free cell, row by row.
    Tessel::XYstruct FreeCell() {
        for (int r = 0; r < N(); ++r)
            for (int c = 0; c < N(); ++c)
                if (Cell(r, c).isAvailable) return {r, c};
        return {-1, -1};
    }

    /// Stores a 6 × 6 game with no move left, as one saved while it was ending: a checkerboard
    /// (no line complete, no piece of two blocks fits), dominoes in the tray, the pocket taken.
    void StoreStuckSixGame(bool rescueDone = false) {
        Start(Mode_6X6);
        std::vector<Tessel::XYstruct> cells;
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c)
                if ((r + c) % 2 == 0) cells.push_back({r, c});
        Place(cells);
        rt().Advance(1.5);
        ASSERT_TRUE(Saved(Mode_6X6));
        Tessel::ProgressData d = Stored(Mode_6X6);
        for (auto& slot : d.currentShapesInfo) slot = Tessel::ShapeInfo{false, "Shape_I2_H", 0};
        d.pocket = Tessel::ShapeInfo{false, "Shape_I2_V", 0};
        d.rescueDone = rescueDone;
        engine::Prefs::SetString(Key(Mode_6X6), d.ToJson());
    }

    std::string Key(GameMode mode) { return Tessel::ProfileManager::GameProgressKey(mode); }
    bool Saved(GameMode mode) { return engine::Prefs::HasKey(Key(mode)); }
    Tessel::ProgressData Stored(GameMode mode) {
        Tessel::ProgressData d;
        std::string error;
        EXPECT_TRUE(Tessel::ProgressData::FromJson(engine::Prefs::GetString(Key(mode)), d, error)) << error;
        return d;
    }

    /// What the player sees of the game, through the drive protocol's state: the board (every
    /// cell's content, tag and multiplier, the bombs and their counters), the tray and the
    /// pocket (by shape, rotation and blocks), the score, the level, the moves counted and,
    /// in timed modes, the whole seconds left.
    nlohmann::json Snapshot() {
        tessel::app::Drive drive(rt());
        nlohmann::json st = nlohmann::json::parse(drive.HandleLine(R"({"cmd":"state"})"))["state"];
        nlohmann::json out;
        for (const char* member : {"mode", "boardSize", "board", "score", "bombs"})
            if (st.contains(member)) out[member] = st[member];
        auto shape = [](const nlohmann::json& s) {
            if (!s.is_object()) return nlohmann::json();
            nlohmann::json kept;
            for (const char* m : {"name", "rotation", "blocks"})
                if (s.contains(m)) kept[m] = s[m];
            return kept;
        };
        if (st.contains("tray"))
            for (const auto& slot : st["tray"]) out["tray"].push_back(shape(slot));
        if (st.contains("pocket")) out["pocket"] = shape(st["pocket"]);
        // A new game's level 0 is saved (and so resumed) as 1.
        out["level"] = std::max(1, ui().scoreManager->level);
        if (ui().gamePlay && ui().gamePlay->blockShapeController)
            out["totalShapesPlaced"] = ui().gamePlay->blockShapeController->totalShapesPlaced;
        if (ui().currentModeSettings.addTimeLimits) out["secondsLeft"] = ui().GetRemainingTimer();
        return out;
    }
};

}  // namespace save_test
