// One placement on a 12 × 12 board that completes three rows: finding the lines, placing
// the blocks, starting the clearing sequences and scoring (multipliers raised, pop-ups set).
// The clear animations, their tweens and the score dots run in later frames and are not
// measured; the second benchmark measures the per-cell clearing those sequences do. The third
// lets go of a shape held over the board, through the real pointer path: the frame of the
// release, in which the match decides the move and the board, the score and the tray show it.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/Host.h"
#include "app/ShapeDrag.h"
#include "core/Block.h"
#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "core/ScoreManager.h"
#include "core/ScriptedPlacement.h"
#include "engine/Clock.h"
#include "engine/Prefs.h"
#include "profile/ProfileManager.h"
#include "profile/SessionManager.h"
#include "shapes/BlockShape.h"
#include "shapes/BlockShapesController.h"
#include "shapes/ShapeContainer.h"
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

/// `state.range(0)`: 0 times the frame of the release alone, 1 the frames until the completed
/// line is swept off the board too.
void BM_PlacementFromPointerRelease(benchmark::State& state) {
    const bool untilSwept = state.range(0) == 1;
    tessel::app::Host host{tessel::app::HostOptions{.dataDir = "", .seed = 1}};
    engine::Runtime& rt = host.runtime();
    // Not a first start: no daily reward comes up over the board.
    engine::Prefs::SetInt(Tessel::ProfileManager::Keys::currentSessionCount, 1);
    Tessel::SessionManager::WriteDateTime(Tessel::ProfileManager::Keys::lastRewardCollectionDate, engine::Clock::Now());
    rt.Advance(0.2);
    Tessel::GamePlayUI* ui = Tessel::GamePlayUI::Existing();
    Tessel::GamePlay* gp = Tessel::GamePlay::Existing();
    ui->ResetGame();
    rt.Step(1);
    // A level far from its target, so that the lines do not end it.
    Tessel::ProfileManager::Instance()->SetCurrentLevel(40, Mode_9X9);
    Tessel::UIExtentions::Activate(ui->gameObject());
    ui->StartGamePlay(Mode_9X9);
    ui->currentModeSettings.addBombs = false;
    rt.Advance(1.5);
    std::string error;
    for (auto _ : state) {
        state.PauseTiming();
        // Row 4 lacks its last cell; a single block waits in the first slot, held over that cell.
        for (int c = 0; c < 9; ++c) {
            Block& b = *gp->allRows[4][static_cast<size_t>(c)];
            b.multiplier = 1;
            if (c < 8 && b.isAvailable) b.PlaceBlock("BlockRed");
        }
        ui->scoreManager->stepMultiplier = 0;
        ui->scoreManager->Score = 0;
        gp->blockShapeController->PutShape({false, 0}, "");
        rt.Step(1);
        Tessel::BlockShape* shape = gp->blockShapeController->PutShape({false, 0}, "Shape_Single");
        if (shape) {
            shape->SetSpriteTag("BlockRed");
            shape->PrepareBlockShape();
        }
        rt.Step(1);
        float x = 0, y = 0;
        if (!tessel::app::ShapeDrag::HoldOverCell(rt, {.slot = 0}, 4, 8, x, y, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.ResumeTiming();
        tessel::app::ShapeDrag::SendPointer(rt, engine::InputEvent::Type::PointerUp, x, y);
        if (untilSwept)
            for (int frames = 0; frames < 120 && gp->IsBeingCleared(gp->allRows[4][8].get()); ++frames) rt.Step(1);
        state.PauseTiming();
        if (gp->allRows[4][8]->isAvailable && !untilSwept && !gp->IsBeingCleared(gp->allRows[4][8].get())) {
            state.SkipWithError("the shape was not placed");
            break;
        }
        rt.Advance(1.5);  // the line swept away, the dots home, the check done
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlacementFromPointerRelease)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
