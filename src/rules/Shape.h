#pragma once
// A shape as cell masks, one per quarter turn. Its cells keep the order of the template's
// slots, so the first cell is the shape's first present block in every turn.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rules/Bits.h"

namespace tessel::rules {

/// Widest and tallest shape the board layout can move in one shift.
constexpr int kMaxShapeSide = 5;
constexpr int kMaxShapeCells = kMaxShapeSide * kMaxShapeSide;

/// The shape in one orientation, its bounding box at the board's top-left corner.
struct ShapeTurn {
    Bits mask;
    int count = 0;
    int height = 0, width = 0;
    /// Bit offsets (row × kStride + column) of the cells from the box's corner, in slot order.
    std::array<uint8_t, kMaxShapeCells> offsets{};
    /// (row, column) of cell i from the box's corner.
    int Row(int i) const { return offsets[static_cast<size_t>(i)] / kStride; }
    int Column(int i) const { return offsets[static_cast<size_t>(i)] % kStride; }
};

class Shape {
public:
    /// From a template grid, row-major; none with `error` when nothing is present, the grid's
    /// sizes do not match or the shape is wider or taller than kMaxShapeSide.
    static std::optional<Shape> FromGrid(int rows, int columns, const std::vector<bool>& present, std::string& error);
    /// From (row, column) cells in slot order, at any offset; none with `error` as FromGrid.
    static std::optional<Shape> FromCells(const std::vector<std::pair<int, int>>& cells, std::string& error);

    /// The shape after `quarterTurns` clockwise quarter turns (any integer).
    const ShapeTurn& Turn(int quarterTurns) const { return turns_[static_cast<size_t>(quarterTurns & 3)]; }
    int Count() const { return turns_[0].count; }
    /// Turns that give different masks: 1, 2 or 4 (a square needs one).
    int DistinctTurns() const { return distinct_; }

private:
    std::array<ShapeTurn, 4> turns_{};
    int distinct_ = 4;
};

}  // namespace tessel::rules
