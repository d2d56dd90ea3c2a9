#pragma once
// Answers, for one waiting shape, whether it fits anywhere on the free cells of the board: in
// its present orientation, or in any quarter turn when the mode allows turning. The board is
// the match's and the fit is the rules' own, so the question asked of a shape on screen (its
// present blocks, its turn) gets the answer every move of the game is decided by.
//
// It also keeps the board's geometry, for finding the cell under a dragged block.
#include <vector>

#include "core/GameContext.h"
#include "engine/Engine.h"
#include "shapes/BoardLattice.h"

namespace Tessel {

class BlockShape;

class BlockShapePlacementChecker : public engine::Component {
public:
    /// The game whose board it asks about, handed with the tray's.
    GameContext context;
    /// The present blocks of the shape being tested, in child order.
    std::vector<engine::Ref<engine::Transform>> activeBlocks;

    /// True when the shape fits somewhere on the free cells.
    bool CheckShapeCanbePlaced(BlockShape* blockShape);
    /// The board's geometry, refreshed when the board changed; null with no board.
    BoardLattice* Lattice();

private:
    BoardLattice lattice_;
};

}  // namespace Tessel
