// Saving and resuming an unfinished 12 × 12 game with half its cells taken, six bombs, two
// shapes in the tray and the third parked in the pocket, on the real SQLite store in a folder
// of its own:
// - SaveProgress: the record built from the board, its text written and the durable commit
//   (the store's full checkpoint and folder sync) that every save makes;
// - ParseProgress: the stored text read back into a record;
// - RestoreGame: the game started again from its stored text, as the next start of the mode
//   does: the text read and checked, the board built and restored with its bombs, the tray
//   and pocket refilled from the saved shapes;
// - NewGame: the same start with nothing saved, the cost of making any 12 × 12 board.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Host.h"
#include "core/Block.h"
#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "core/GameProgressTracker.h"
#include "core/ProgressData.h"
#include "core/ScriptedPlacement.h"
#include "engine/Prefs.h"
#include "profile/ProfileManager.h"
#include "shapes/BlockShape.h"
#include "shapes/BlockShapesController.h"
#include "shapes/ShapeContainer.h"
#include "shapes/ShapePocket.h"
#include "ui/UIExtentions.h"

namespace {

constexpr int kEdge = 12;

std::string TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessel-savebench-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    return made ? std::string(made) : std::string(".");
}

/// The real Main scene with a 12 × 12 game laid out as above, saved once.
struct SavedTwelve {
    std::string dir = TempDir();
    tessel::app::Host host{tessel::app::HostOptions{.dataDir = dir, .seed = 1}};
    engine::Runtime& rt = host.runtime();
    Tessel::GamePlayUI* ui = nullptr;
    Tessel::GamePlay* gp = nullptr;
    Tessel::GameProgressTracker* tracker = nullptr;

    SavedTwelve() {
        rt.Advance(0.2);
        ui = Tessel::GamePlayUI::Existing();
        gp = Tessel::GamePlay::Existing();
        tracker = Tessel::GameProgressTracker::Existing();
        Start();
        for (int r = 0; r < kEdge; ++r)
            for (int c = 0; c < kEdge; ++c) {
                Tessel::Block& b = *gp->allRows[static_cast<size_t>(r)][static_cast<size_t>(c)];
                b.multiplier = 1 + (r + c) % 6;
                if ((r + c) % 2 == 0) b.PlaceBlock(r % 3 == 0 ? "BlockRed" : "BlockBlue");
            }
        ui->currentModeSettings.addBombs = true;  // so the bombs are part of the record
        for (int i = 0; i < 6; ++i) gp->PlaceBombAtRandomPlace();
        ParkAShape();
        Save();
    }
    ~SavedTwelve() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    void Start() {
        ui->ResetGame();
        rt.Step(1);
        Tessel::UIExtentions::Activate(ui->gameObject());
        ui->StartGamePlay(Mode_12X12);
        rt.Step(1);
    }
    /// Moves the first tray shape into the pocket, as a drop there would.
    void ParkAShape() {
        Tessel::BlockShapesController* shapes = gp->blockShapeController.get();
        Tessel::ShapePocket* pocket = shapes ? shapes->Pocket() : nullptr;
        if (!pocket || !shapes) return;
        for (size_t i = 0; i < shapes->allShapeContainers.size(); ++i) {
            const auto& container = shapes->allShapeContainers[i];
            if (!container || !container->blockShape) continue;
            const std::string name = container->blockShape->gameObject()->name;
            const int turn = container->blockShape->QuarterTurns();
            shapes->PutShape({false, static_cast<int>(i)}, "");
            shapes->PutShape({true, 0}, name, turn);
            return;
        }
    }
    void Save() {
        tracker->SaveProgressExplicitly();
        tracker->SavePendingNow();
    }
    std::string Stored() { return engine::Prefs::GetString(Tessel::ProfileManager::GameProgressKey(Mode_12X12)); }
};

void BM_SaveProgress(benchmark::State& state) {
    SavedTwelve game;
    for (auto _ : state) game.Save();
    Tessel::ProgressData saved;
    std::string error;
    Tessel::ProgressData::FromJson(game.Stored(), saved, error);
    state.counters["bytes"] = static_cast<double>(game.Stored().size());
    state.counters["bombs"] = static_cast<double>(saved.allBombInfo.size());
    state.counters["pocketed"] = saved.pocket.shapeName.empty() ? 0 : 1;
    state.counters["tray"] = static_cast<double>(std::count_if(saved.currentShapesInfo.begin(), saved.currentShapesInfo.end(),
                                                               [](const Tessel::ShapeInfo& s) { return !s.shapeName.empty(); }));
}
BENCHMARK(BM_SaveProgress)->Unit(benchmark::kMicrosecond);

void BM_ParseProgress(benchmark::State& state) {
    SavedTwelve game;
    const std::string text = game.Stored();
    Tessel::ProgressData data;
    std::string error;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Tessel::ProgressData::FromJson(text, data, error));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ParseProgress)->Unit(benchmark::kMicrosecond);

void BM_RestoreGame(benchmark::State& state) {
    SavedTwelve game;
    for (auto _ : state) {
        state.PauseTiming();
        game.ui->ResetGame();
        game.rt.Step(1);  // the old cells and shapes go
        state.ResumeTiming();
        game.ui->StartGamePlay(Mode_12X12);
    }
    state.counters["bombs"] = static_cast<double>(game.gp->GetAllBombInfo().size());
}
BENCHMARK(BM_RestoreGame)->Unit(benchmark::kMicrosecond);

/// The same start without a saved game: what building any 12 × 12 game costs, so that the
/// difference to RestoreGame is what resuming adds.
void BM_NewGame(benchmark::State& state) {
    SavedTwelve game;
    const std::string key = Tessel::ProfileManager::GameProgressKey(Mode_12X12);
    for (auto _ : state) {
        state.PauseTiming();
        game.ui->ResetGame();
        engine::Prefs::DeleteKey(key);
        game.rt.Step(1);
        state.ResumeTiming();
        game.ui->StartGamePlay(Mode_12X12);
    }
}
BENCHMARK(BM_NewGame)->Unit(benchmark::kMicrosecond);

}  // namespace
