// Any text as the saved game of a mode: reading it never crashes, and a text the game accepts
// restores to a sound board (every cell free or taken, multipliers in range) and a tray of
// catalogue shapes.
//
// One game is built once; each accepted input is restored onto that same board (every cell
// set free first, as the game does) and its shapes are made and dropped again, so an input
// costs the restore and not a whole new scene.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/Host.h"
#include "core/Block.h"
#include "core/BoardGenerator.h"
#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "core/ProgressData.h"
#include "services/PushNotification.h"
#include "shapes/BlockShape.h"
#include "shapes/BlockShapesController.h"
#include "ui/UIExtentions.h"

namespace {
std::unique_ptr<tessel::app::Host> gHost;
constexpr int kBoard = 9;

void Restore(const Tessel::ProgressData& saved) {
    Tessel::GamePlay* board = Tessel::GamePlay::Existing();
    if (!board || !board->boardGenerator || !board->blockShapeController) std::abort();
    board->boardGenerator->RestoreBoard(saved);
    if (board->allRows.size() != kBoard) std::abort();
    for (const auto& row : board->allRows) {
        if (row.size() != kBoard) std::abort();
        for (const auto& cell : row) {
            if (!cell) std::abort();
            if (cell->isAvailable == cell->isFilled && !cell->isHole) std::abort();
            if (!cell->isHole && (cell->multiplier < 1 || cell->multiplier > 6)) std::abort();
        }
    }
    Tessel::BlockShapesController& shapes = *board->blockShapeController;
    auto restoreShape = [&](const Tessel::ShapeInfo& info) {
        Tessel::BlockShape* shape = shapes.RestoreShape(info);
        if (!shape) return;
        if (shape->gameObject()->name != info.shapeName) std::abort();
        engine::DestroyImmediate(shape->gameObject());
    };
    for (const Tessel::ShapeInfo& info : saved.currentShapesInfo) restoreShape(info);
    restoreShape(saved.pocket);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    PushNotification::quiet = true;  // libFuzzer's own lines are the output
    gHost = std::make_unique<tessel::app::Host>(tessel::app::HostOptions{.seed = 1});
    if (!gHost->ok()) std::abort();
    gHost->runtime().Advance(0.2);
    Tessel::GamePlayUI* ui = Tessel::GamePlayUI::Existing();
    if (!ui) std::abort();
    Tessel::UIExtentions::Activate(ui->gameObject());
    ui->StartGamePlay(Mode_9X9);
    gHost->runtime().Advance(0.5);
    std::atexit([] { gHost.reset(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Tessel::ProgressData parsed;
    std::string problem;
    if (!Tessel::ProgressData::FromJson(text, parsed, problem)) return 0;
    // A text the board cannot take starts a new game instead (the game's own check).
    if (!Tessel::BoardGenerator::IsRestorable(parsed, kBoard, problem)) return 0;
    Restore(parsed);
    return 0;
}
