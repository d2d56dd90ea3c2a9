#pragma once
// Chooses a move for the simulator from a copy of the board and the waiting shapes' blocks.
// It never touches the scene: every candidate is tried on the copy.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tessel::app {

class Bot {
public:
    enum class Kind { Greedy, Random };

    /// One cell of the board copy.
    struct Cell {
        bool isFilled = false;
        bool isAvailable = true;
        bool isBomb = false;
        bool isHole = false;
        int multiplier = 1;
    };
    /// The board as cells row by row, with the cells (as indexes) of every row, column and sub-grid.
    struct Board {
        int size = 0;
        std::vector<Cell> cells;
        std::vector<std::vector<int>> rows, columns, grids;
        /// A block may land on the cell: free and not a hole or bomb.
        bool IsFree(int index) const;
    };
    /// A waiting shape: where it waits and its present blocks as (row, column) offsets from its first block.
    struct Shape {
        int slot = 0;
        bool pocket = false;
        std::vector<std::pair<int, int>> blocks;
    };
    /// A placement: the shape's first block goes to (row, column).
    struct Move {
        int slot = 0;
        bool pocket = false;
        int row = 0, column = 0;
        std::vector<int> cells;  ///< the landing cells
    };
    /// What a placement would complete and score on the copy (rows first, then columns, then sub-grids).
    struct Outcome {
        std::vector<int> rows, columns, grids;
        int Lines() const { return static_cast<int>(rows.size() + columns.size() + grids.size()); }
        /// Points with the given step multiplier, the cells' multipliers rising per visit up to 6.
        int64_t Points(const Board& board, int step) const;
        /// Bombs on the cleared lines (each defused).
        int bombsCleared = 0;
        /// Filled cells left after the clear.
        int filledAfter = 0;
        /// Free cells left with no free neighbour (hard to fill again).
        int isolatedAfter = 0;
    };

    Bot(Kind kind, uint64_t seed);

    /// Every legal placement of every shape, in a fixed order (shape, row, column).
    static std::vector<Move> LegalMoves(const Board& board, const std::vector<Shape>& shapes);
    /// Plays `move` on a copy of `board` and reports the lines and what is left.
    static Outcome Evaluate(const Board& board, const Move& move);
    /// The move to play, or none when no shape fits anywhere.
    std::optional<Move> Choose(const Board& board, const std::vector<Shape>& shapes);

    /// "greedy" or "random".
    static bool ParseKind(const std::string& name, Kind& out);
    static const char* Name(Kind kind);

private:
    Kind kind_;
    uint64_t state_;
    uint64_t Next();
};

}  // namespace tessel::app
