#pragma once
// What a placement does: the blocks land, the rows, columns and sub-grids through them that
// are now complete are found, the step and combo counters move, the lines score with the cells'
// multipliers (which rise), the lines are cleared (with any bombs on them) and, in the timed
// variant, seconds are added.
#include <array>
#include <cstdint>

#include "rules/Board.h"

namespace tessel::rules {

/// A few line indexes, ascending. A byte holds any of them (a 12 × 12 board of one-cell
/// sub-grids has 144). Only the first `count` are ever read, so the rest are left as they come:
/// clearing them cost a placement more than finding its lines (bytes may be copied unset).
struct LineList {
    std::array<uint8_t, 25> ids;
    int count = 0;
    /// Adds an index (past the capacity, which no placement reaches, it is dropped).
    void Push(int id) {
        if (count < static_cast<int>(ids.size())) ids[static_cast<size_t>(count++)] = static_cast<uint8_t>(id);
    }
    const uint8_t* begin() const { return ids.data(); }
    const uint8_t* end() const { return ids.data() + count; }
    bool Empty() const { return count == 0; }
};

static_assert(kMaxBoardSize * kMaxBoardSize <= 255, "every line index fits in a byte");

/// The completed lines of a placement by kind.
struct Lines {
    LineList rows, columns, grids;
    int Count() const { return rows.count + columns.count + grids.count; }
};

/// The counters that carry from one placement to the next.
struct ScoreState {
    /// Placements in a row that completed lines; 0 after one that completed none.
    int step = 0;
    /// Lines completed by the placement being scored; back to 1 once it has scored.
    int combo = 1;
    int64_t score = 0;
};

/// How the scoring of some lines went.
struct LineScore {
    int64_t points = 0;
    /// Cell visits that raised a multiplier, and the highest multiplier so reached (0: none).
    int raised = 0;
    int highest = 0;
    /// A cell lay in two or more of the lines.
    bool crossing = false;
};

/// Everything one placement did.
struct PlaceOutcome {
    Lines lines;
    LineScore score;
    /// The step and combo the lines were scored with.
    int step = 0, combo = 1;
    /// Cells cleared, and bombs among them.
    Bits cleared, bombsCleared;
    float secondsAdded = 0;
};

/// The lines of a board that a placement of up to so many blocks could still complete: those
/// short of that many cells or fewer, each with the cells it lacks. A line completes exactly when
/// a landing covers what it lacks, so a search that tries many landings of one shape on one board
/// finds them once and tests each landing against these few (usually none) instead of against
/// every row, column and sub-grid through it.
struct NearLines {
    enum Kind : uint8_t { kRow, kColumn, kGrid };
    struct Line {
        /// The words of the cells the line lacks (left as they come past `count`, as in LineList).
        uint64_t lacking[Bits::kWords];
        Kind kind;
        uint8_t id;
        /// How many cells it lacks.
        uint8_t lacks;
    };
    /// Rows, then columns, then sub-grids, each ascending: the order Lines keeps.
    std::array<Line, 2 * kMaxBoardSize + kMaxBoardSize * kMaxBoardSize> lines;
    int count = 0;
};

/// The lines of `board` short of 1 to `cells` cells.
NearLines FindNearLines(const Board& board, int cells);
/// The lines of `near` short of `cells` cells or fewer (for a smaller shape on the same board).
NearLines FindNearLines(const NearLines& near, int cells);

/// Every cell of `line` counts as filled (holes too, when they count as filled).
inline bool IsComplete(const Board& board, const Bits& line) { return line.Any() && board.Solid().Covers(line); }
/// The lines through `landing` that are complete once `landing` is filled.
Lines CompletedLines(const Board& board, const Bits& landing);
/// The same for a landing of free cells on the board `near` was found on, with no more blocks
/// than it was found for.
Lines CompletedLines(const NearLines& near, const Bits& landing);
/// The step and combo after a placement completing `lines` lines.
void AdvanceStep(ScoreState& state, int lines);
/// Scores the lines with the state's step and combo, rows first, then columns, then sub-grids,
/// each cell in index order: m × combo × step per visit, then m rises by one up to the cap (a
/// cell in two lines scores the second time with its raised multiplier). Adds to the state's
/// score and resets its combo to 1 when anything scored. `cellPoints`, when given, gets each
/// cell's share added at its bit index.
LineScore ScoreLines(Board& board, const Lines& lines, ScoreState& state, int32_t* cellPoints = nullptr);
/// Every cell of the lines (holes among them).
Bits LineCells(const Geometry& geometry, const Lines& lines);
/// Empties the lines' cells (holes stay holes) and takes their bombs away; the cells cleared.
Bits ClearLines(Board& board, const Lines& lines, Bits* bombsCleared = nullptr);
/// Seconds the timed variant adds for a placement completing `lines` lines.
float SecondsAdded(float secondsPerLine, int lines);

/// The whole placement of blocks on `landing` (free cells only: the caller has checked the fit).
PlaceOutcome Place(Board& board, ScoreState& state, const Bits& landing, float secondsPerLine = 0,
                   int32_t* cellPoints = nullptr);
/// The same, its lines found from the board's near lines (see CompletedLines).
PlaceOutcome Place(Board& board, ScoreState& state, const Bits& landing, const NearLines& near);

}  // namespace tessel::rules
