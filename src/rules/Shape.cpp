/*
 * Turns a list of cells into four masks, each shifted to the top-left corner. FromGrid checks the
 * grid's size, gathers the present slots in row-major order and hands them to FromCells, which
 * rotates its own copy of the coordinates in place between passes. The slot order survives the
 * passes, so offset i is the same block in all four turns.
 */
#include "rules/Shape.h"

#include <algorithm>
#include <tuple>

namespace tessel::rules {

std::optional<Shape> Shape::FromGrid(int rows, int columns, const std::vector<bool>& present, std::string& error) {
    if (rows < 1 || columns < 1 || present.size() != static_cast<size_t>(rows) * static_cast<size_t>(columns)) {
        error = "a shape grid of " + std::to_string(rows) + " × " + std::to_string(columns) + " needs " +
                std::to_string(std::max(0, rows * columns)) + " slots, not " + std::to_string(present.size());
        return std::nullopt;
    }
    std::vector<std::pair<int, int>> cells;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (present[static_cast<size_t>(r * columns + c)]) cells.emplace_back(r, c);
    return FromCells(cells, error);
}

std::optional<Shape> Shape::FromCells(const std::vector<std::pair<int, int>>& cells, std::string& error) {
    if (cells.empty()) {
        error = "a shape needs at least one block";
        return std::nullopt;
    }
    std::vector<std::pair<int, int>> at = cells;
    Shape s;
    for (int t = 0; t < 4; ++t) {
        int r0 = at[0].first, c0 = at[0].second, r1 = r0, c1 = c0;
        for (const auto& [r, c] : at) {
            r0 = std::min(r0, r), r1 = std::max(r1, r);
            c0 = std::min(c0, c), c1 = std::max(c1, c);
        }
        ShapeTurn& turn = s.turns_[static_cast<size_t>(t)];
        turn.height = r1 - r0 + 1;
        turn.width = c1 - c0 + 1;
        // This has to pass before a mask bit or offset is written, as it keeps the cells inside
        // the largest box.
        if (turn.height > kMaxShapeSide || turn.width > kMaxShapeSide) {
            error = "a shape fits in " + std::to_string(kMaxShapeSide) + " × " + std::to_string(kMaxShapeSide) +
                    " cells, not " + std::to_string(turn.height) + " × " + std::to_string(turn.width);
            return std::nullopt;
        }
        for (const auto& [r, c] : at) {
            const int i = Bits::Index(r - r0, c - c0);
            // Repeats show up in the first pass, so the message names the caller's own
            // coordinates; stopping here also keeps count within the offsets array.
            if (turn.mask.Test(i)) {
                error = "a shape lists the cell (" + std::to_string(r) + ", " + std::to_string(c) + ") twice";
                return std::nullopt;
            }
            turn.mask.Set(i);
            turn.offsets[static_cast<size_t>(turn.count++)] = static_cast<uint8_t>(i);
        }
        // A clockwise quarter turn on screen (rows grow downwards): (r, c) goes to (c, −r).
        for (auto& [r, c] : at) std::tie(r, c) = std::pair<int, int>(c, -r);
    }
    const auto& m = s.turns_;
    // A 1 × 3 bar differs after one turn but matches after two, giving 2; an L matches neither and
    // gives 4.
    s.distinct_ = m[1].mask == m[0].mask ? 1 : m[2].mask == m[0].mask ? 2 : 4;
    return s;
}

}  // namespace tessel::rules
