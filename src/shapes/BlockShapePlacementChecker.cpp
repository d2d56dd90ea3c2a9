/*
 * Puts the question of whether a waiting shape still fits to the rules, giving them the match's
 * board, the shape's cells and its present turn, and lends out board geometry only after
 * refreshing it against a live board.
 */
#include "shapes/BlockShapePlacementChecker.h"

#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "rules/Fits.h"
#include "shapes/BlockShape.h"

namespace Tessel {

using namespace engine;

BoardLattice* BlockShapePlacementChecker::Lattice() {
    GamePlay* gp = context.board.get();
    return gp && lattice_.Refresh(*gp) ? &lattice_ : nullptr;
}

bool BlockShapePlacementChecker::CheckShapeCanbePlaced(BlockShape* blockShape) {
    // Emptied before the early returns, so a refused query keeps no blocks of the shape tested
    // before.
    activeBlocks.clear();
    GamePlayUI* ui = context.session.get();
    const tessel::rules::Match* match = ui ? ui->match() : nullptr;
    if (!blockShape || !match) return false;
    // A shape made this very frame has not laid itself out yet.
    if (blockShape->activeBlocks.empty()) blockShape->PrepareBlockShape();
    for (auto& t : blockShape->activeBlocks) activeBlocks.push_back(t);
    const std::optional<tessel::rules::Shape> cells = blockShape->CellShape();
    if (activeBlocks.empty() || !cells) return false;
    return tessel::rules::Fits(match->GetBoard(), *cells, blockShape->QuarterTurns(), ui->currentModeSettings.allowRotation);
}

}  // namespace Tessel
