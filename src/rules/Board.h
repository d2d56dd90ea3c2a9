#pragma once
// The board as bit sets: which cells hold a block or a bomb, which are holes, each cell's
// multiplier and each bomb's moves left; and, per board size and sub-grid size, the cells of
// every row, column and sub-grid.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/Bits.h"

namespace tessel::rules {

/// Highest multiplier a cell reaches; every cell starts a game at 1.
constexpr int kMaxMultiplier = 6;

/// The lines of one board size and sub-grid size. A sub-grid is a whole square of
/// subGrid × subGrid cells; cells beyond the last whole square belong to none.
struct Geometry {
    int size = 0;
    int subGrid = 0;
    int gridsPerRow = 0;
    /// Every cell of the board.
    Bits all;
    std::array<Bits, kMaxBoardSize> rows{}, columns{};
    std::vector<Bits> grids;
    /// The sub-grid of every bit index, or -1.
    std::array<int16_t, Bits::kSize> gridOf{};

    /// The shared table for a size of 1 to 12 and a sub-grid size of 1 or more (larger than the
    /// board: no sub-grids).
    static const Geometry& Of(int size, int subGrid);
    /// The sub-grid of (row, column), or -1.
    int GridAt(int row, int column) const { return gridOf[static_cast<size_t>(Bits::Index(row, column))]; }
};

struct Board {
    const Geometry* geometry = nullptr;
    /// Cells holding a block or a bomb.
    Bits filled;
    Bits holes;
    /// Cells holding a bomb (filled too).
    Bits bombs;
    /// Holes count as filled when lines are tested (the board-size screen's switch).
    bool holesCountAsFilled = false;
    /// 1 to kMaxMultiplier on playable cells, 0 on holes.
    std::array<uint8_t, Bits::kSize> multiplier{};
    /// Moves left of the bomb on each bomb cell.
    std::array<int16_t, Bits::kSize> counter{};

    /// An empty board with every multiplier at 1; none with `error` for a size outside 1 to 12
    /// or a sub-grid size below 1.
    static std::optional<Board> Make(int size, int subGrid, std::string& error);
    /// As Make, for sizes known to be good.
    Board(const Geometry& g);
    Board() = default;

    int Size() const { return geometry->size; }
    /// Cells a block may land on.
    Bits Free() const { return geometry->all & ~(filled | holes); }
    /// Cells that count as filled for line completion.
    Bits Solid() const { return holesCountAsFilled ? filled | holes : filled; }
    /// Makes (row, column) a hole: never free, multiplier 0.
    void MakeHole(int row, int column);
};

}  // namespace tessel::rules
