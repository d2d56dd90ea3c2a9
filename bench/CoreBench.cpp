// One placement on a 12 × 12 board that completes three rows: finding the lines, placing
// the blocks, starting the clearing sequences and scoring (multipliers raised, pop-ups set).
// The clear animations, their tweens and the score dots run in later frames and are not
// measured; the second benchmark measures the per-cell clearing those sequences do.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/Host.h"
#include "core/Block.h"
#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "core/ScoreManager.h"
#include "core/ScriptedPlacement.h"
#include "ui/UIExtentions.h"

namespace {

using Tessel::Block;
using Tessel::XYstruct;

constexpr int kEdge = 12;
const int kRows[] = {0, 4, 8};

/// The real Main scene with a 12 × 12 game whose rows 0, 4 and 8 lack only their last cell.
struct TwelveBoard {
    tessel::app::Host host{tessel::app::HostOptions{.dataDir = "", .seed = 1}};
    engine::Runtime& rt = host.runtime();
    Tessel::GamePlayUI* ui = nullptr;
    Tessel::GamePlay* gp = nullptr;

    TwelveBoard() {
        rt.Advance(0.2);
        ui = Tessel::GamePlayUI::Existing();
        gp = Tessel::GamePlay::Existing();
        ui->ResetGame();
        rt.Step(1);
        Tessel::UIExtentions::Activate(ui->gameObject());
        ui->StartGamePlay(Mode_12X12);
        rt.Step(1);
    }
    Block& Cell(int r, int c) { return *gp->allRows[static_cast<size_t>(r)][static_cast<size_t>(c)]; }
    /// Lets the previous placement's sequences and dots finish, then lays the three rows out again.
    void Prepare() {
        rt.Advance(1.5);
        for (int r : kRows)
            for (int c = 0; c < kEdge; ++c) {
                Block& b = Cell(r, c);
                b.multiplier = 1;
                if (c < kEdge - 1 && b.isAvailable) b.PlaceBlock("BlockRed");
            }
        ui->scoreManager->stepMultiplier = 0;
    }
};

void BM_PlacementCompletingThreeLines(benchmark::State& state) {
    TwelveBoard board;
    const std::vector<XYstruct> cells{{0, kEdge - 1}, {4, kEdge - 1}, {8, kEdge - 1}};
    Tessel::ScriptedPlacement::Result result;
    std::string error;
    for (auto _ : state) {
        state.PauseTiming();
        board.Prepare();
        state.ResumeTiming();
        const bool ok = Tessel::ScriptedPlacement::Place(cells, "BlockBlue", result, error);
        benchmark::DoNotOptimize(ok);
        if (!ok || result.linesCompleted != 3) state.SkipWithError(error.empty() ? "not three lines" : error.c_str());
    }
}
BENCHMARK(BM_PlacementCompletingThreeLines)->Unit(benchmark::kMicrosecond)->Iterations(400);

void BM_ClearingTheCellsOfThreeLines(benchmark::State& state) {
    TwelveBoard board;
    for (auto _ : state) {
        state.PauseTiming();
        board.Prepare();
        for (int r : kRows) board.Cell(r, kEdge - 1).PlaceBlock("BlockBlue");
        state.ResumeTiming();
        for (int r : kRows)
            for (int c = 0; c < kEdge; ++c) board.Cell(r, c).Clear(false);
    }
}
BENCHMARK(BM_ClearingTheCellsOfThreeLines)->Unit(benchmark::kMicrosecond)->Iterations(400);

}  // namespace
