/*
 * Builds the shared line tables for each board size and sub-grid size, and sets up boards that
 * point into them. Make checks the sizes before Geometry::Of turns them into a table index. The
 * tables live in a static, so a Board can keep a plain pointer and be copied cheaply.
 */
#include "rules/Board.h"

#include <memory>

namespace tessel::rules {

namespace {
Geometry Build(int n, int s) {
    Geometry g;
    g.size = n;
    g.subGrid = s;
    // Rounds down: n = 10 and s = 3 give 3 grids per row, 9 in all, and row 9 and column 9 belong
    // to none.
    g.gridsPerRow = n / s;
    g.grids.assign(static_cast<size_t>(g.gridsPerRow * g.gridsPerRow), Bits{});
    g.gridOf.fill(-1);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const int i = Bits::Index(r, c);
            g.all.Set(i);
            g.rows[static_cast<size_t>(r)].Set(i);
            g.columns[static_cast<size_t>(c)].Set(i);
            if (r / s < g.gridsPerRow && c / s < g.gridsPerRow) {
                // With 3 grids per row and s = 3, cell (4, 7) gives 1 × 3 + 2 = grid 5.
                const int id = r / s * g.gridsPerRow + c / s;
                g.gridOf[static_cast<size_t>(i)] = static_cast<int16_t>(id);
                g.grids[static_cast<size_t>(id)].Set(i);
            }
        }
    return g;
}
}  // namespace

const Geometry& Geometry::Of(int size, int subGrid) {
    // Built once, every combination, before anyone asks: a sub-grid larger than the board is
    // the same as one of its own size plus one.
    static const auto table = [] {
        std::vector<std::unique_ptr<Geometry>> t;
        for (int n = 1; n <= kMaxBoardSize; ++n)
            for (int s = 1; s <= kMaxBoardSize + 1; ++s) t.push_back(std::make_unique<Geometry>(Build(n, s)));
        return t;
    }();
    const int s = subGrid > kMaxBoardSize ? kMaxBoardSize + 1 : subGrid;
    // Must match the build order, 13 sub-grid sizes per board size: size 8 with sub-grid 3 is
    // entry 7 × 13 + 2 = 93.
    return *table[static_cast<size_t>((size - 1) * (kMaxBoardSize + 1) + (s - 1))];
}

Board::Board(const Geometry& g) : geometry(&g) {
    g.all.ForEach([this](int i) { multiplier[static_cast<size_t>(i)] = 1; });
}

std::optional<Board> Board::Make(int size, int subGrid, std::string& error) {
    if (size < 1 || size > kMaxBoardSize) {
        error = "a board is 1 to " + std::to_string(kMaxBoardSize) + " cells wide, not " + std::to_string(size);
        return std::nullopt;
    }
    if (subGrid < 1) {
        error = "a sub-grid is at least 1 cell wide, not " + std::to_string(subGrid);
        return std::nullopt;
    }
    return Board(Geometry::Of(size, subGrid));
}

void Board::MakeHole(int row, int column) {
    const int i = Bits::Index(row, column);
    holes.Set(i);
    // Clears any block or bomb too, so a hole is never also filled.
    filled.Reset(i);
    bombs.Reset(i);
    multiplier[static_cast<size_t>(i)] = 0;
}

}  // namespace tessel::rules
