#pragma once
// Answers, for one waiting shape, whether it fits anywhere on the free cells of the board: in
// its present orientation, or in any quarter turn when the mode allows turning. Every
// placement of a shape puts its first block on some free cell, so anchoring that block on
// each free cell in turn and asking which cell lies under every other block tries them all.
//
// The cells under the blocks are found from coordinates: the blocks' offsets from the first
// block at the board's pitch, and the cells' hit areas. While the board rests (always, a
// moment after a move) a point's row depends only on its height and its column only on its
// x, so both are looked up once per block and orientation; otherwise each point is asked of
// the cells around it. Either way the answer is the one a hidden copy of the shape, moved
// over the board and point-tested block by block, would give.
#include <cstdint>
#include <vector>

#include "core/GameContext.h"
#include "engine/Engine.h"
#include "shapes/BoardLattice.h"

namespace Tessel {

class Block;
class BlockShape;
class GamePlay;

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

    /// Offsets of the present blocks from the first one, in world units, for the shape turned
    /// to `degrees` (local to this object) at scale 1.
    std::vector<engine::Vector2> BlockOffsets(const BlockShape& blockShape, float degrees) const;

private:
    bool CheckCanPlaceShapeAtPosition(engine::Vector2 position, const std::vector<engine::Vector2>& offsets);
    Block* GetHittingBlock(engine::Vector2 point);
    bool FitsOnRestingBoard(const std::vector<engine::Vector2>& offsets);
    bool FitsAnywhere(const std::vector<engine::Vector2>& offsets);
    void ReadBoard(const GamePlay& gamePlay);

    BoardLattice lattice_;
    // Per check: which cells take a block, and scratch tables reused between calls.
    std::vector<uint8_t> free_;
    std::vector<uint8_t> anchor_;
    std::vector<int> rowHit_, colHit_;
    std::vector<uint32_t> stamp_;
    uint32_t stampNow_ = 0;
};

}  // namespace Tessel
