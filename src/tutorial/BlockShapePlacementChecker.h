#pragma once
// Answers whether a waiting tutorial shape fits anywhere on the cells open to it. Only the
// step's gap is open, so the tray can show which shape is the one to use.
#include <vector>

#include "engine/Engine.h"

namespace Tessel::Tutorial {

class Block;
class BlockShape;

class BlockShapePlacementChecker : public engine::Component {
public:
    /// True when the shape, in its present orientation (or any quarter turn where turning is
    /// allowed), covers only distinct open cells somewhere.
    bool CheckShapeCanbePlaced(BlockShape* blockShape);
    /// Offsets of the present blocks from the first one, in world units, for the shape at
    /// scale 1 turned to `degrees` in this object's frame.
    std::vector<engine::Vector2> BlockOffsets(const BlockShape& blockShape, float degrees) const;

private:
    bool CheckCanPlaceShapeAtPosition(engine::Vector2 position, const std::vector<engine::Vector2>& offsets) const;
};

}  // namespace Tessel::Tutorial
