/*
 * Works out one placement on a board: which lines it completes, what they score and which cells
 * they empty. Both Place functions find the lines first and hand them to Land, which fills the
 * landing, moves the counters, scores and then clears. They differ in the finder: one tests the
 * lines around the landing against the board, the other tests a list made beforehand by
 * FindNearLines. Board and ScoreState are changed in place, so a near list describes the board
 * only until the next placement on it.
 */
#include "rules/Place.h"

#include <algorithm>
#include <bit>

namespace tessel::rules {

Lines CompletedLines(const Board& board, const Bits& landing) {
    const Geometry& g = *board.geometry;
    // Adding the landing here lets the lines be found while the board itself is still unchanged.
    const Bits solid = board.Solid() | landing;
    const uint32_t full = (1u << g.size) - 1;  // the columns of the board
    Lines out;
    const int first = landing.First();
    // An empty landing completes nothing. Past this point `columns` gets at least one bit, which
    // the bit scans for the sub-grids need.
    if (first < 0) return out;
    // Only the rows, columns and sub-grids through a landing cell can have been completed.
    uint32_t columns = 0;
    const int last = landing.Last() / kStride;
    for (int r = first / kStride; r <= last; ++r) {
        const uint32_t cells = landing.Row(r);
        if (!cells) continue;
        columns |= cells;
        if (solid.Covers(g.rows[static_cast<size_t>(r)])) out.rows.Push(r);
    }
    // Dropping the lowest set bit each time visits the columns in ascending order: 0b10110 gives
    // 1, 2, 4.
    for (uint32_t c = columns & full; c; c &= c - 1) {
        const int column = std::countr_zero(c);
        if (solid.Covers(g.columns[static_cast<size_t>(column)])) out.columns.Push(column);
    }
    if (g.grids.empty()) return out;
    // The sub-grids a landing cell lies in: those of its rows' bands and its columns' bands,
    // taken in index order; a band past the last whole sub-grid holds none.
    const int s = g.subGrid;
    const int lowColumn = std::countr_zero(columns), highColumn = 31 - std::countl_zero(columns);
    // On a 9 × 9 board with sub-grids of 3, a landing in rows 2 and 3 and columns 4 and 5 spans
    // bands 0 and 1 and only 1 across, so sub-grids 1 and 4 are tested.
    const int bandEnd = std::min(last / s, g.gridsPerRow - 1);
    for (int band = first / kStride / s; band <= bandEnd; ++band)
        for (int across = lowColumn / s; across <= std::min(highColumn / s, g.gridsPerRow - 1); ++across) {
            const int id = band * g.gridsPerRow + across;
            const Bits& grid = g.grids[static_cast<size_t>(id)];
            // The spans form a rectangle around the landing, which may take in a sub-grid no
            // landing cell touches. Without Meets, one that was already full would be reported as
            // completed.
            if (landing.Meets(grid) && solid.Covers(grid)) out.grids.Push(id);
        }
    return out;
}

NearLines FindNearLines(const Board& board, int cells) {
    const Geometry& g = *board.geometry;
    const Bits open = g.all & ~board.Solid();
    NearLines out;
    auto consider = [&](const Bits& line, NearLines::Kind kind, int id) {
        const Bits lacking = line & open;
        const int n = lacking.Count();
        // A line lacking nothing is left out: no landing on free cells can complete it, and its
        // empty mask would pass the test in CompletedLines for every landing.
        if (n < 1 || n > cells) return;
        NearLines::Line& l = out.lines[static_cast<size_t>(out.count++)];
        for (int w = 0; w < Bits::kWords; ++w) l.lacking[w] = lacking.w[w];
        l.kind = kind;
        l.id = static_cast<uint8_t>(id);
        l.lacks = static_cast<uint8_t>(n);
    };
    for (int r = 0; r < g.size; ++r) consider(g.rows[static_cast<size_t>(r)], NearLines::kRow, r);
    for (int c = 0; c < g.size; ++c) consider(g.columns[static_cast<size_t>(c)], NearLines::kColumn, c);
    for (size_t id = 0; id < g.grids.size(); ++id) consider(g.grids[id], NearLines::kGrid, static_cast<int>(id));
    return out;
}

// Filters by the stored counts without looking at the board. Lines short of more cells than `near`
// was found for are not in it, so a larger `cells` brings none back.
NearLines FindNearLines(const NearLines& near, int cells) {
    NearLines out;
    for (int k = 0; k < near.count; ++k)
        if (near.lines[static_cast<size_t>(k)].lacks <= cells) out.lines[static_cast<size_t>(out.count++)] = near.lines[static_cast<size_t>(k)];
    return out;
}

Lines CompletedLines(const NearLines& near, const Bits& landing) {
    Lines out;
    // Landing cells are free, never solid: a line they complete lacked some of them, and one
    // lacking nothing is not through them.
    for (int k = 0; k < near.count; ++k) {
        const NearLines::Line& l = near.lines[static_cast<size_t>(k)];
        // Non-zero when some lacking cell is outside the landing. The words are named one by one,
        // so this line must change along with Bits::kWords.
        if ((l.lacking[0] & ~landing.w[0]) | (l.lacking[1] & ~landing.w[1]) | (l.lacking[2] & ~landing.w[2])) continue;
        LineList& list = l.kind == NearLines::kRow ? out.rows : l.kind == NearLines::kColumn ? out.columns : out.grids;
        list.Push(l.id);
    }
    return out;
}

// Must run before ScoreLines, which multiplies by both counters. A placement without lines resets
// the step but leaves the combo as it was.
void AdvanceStep(ScoreState& state, int lines) {
    if (lines >= 1) {
        state.step += 1;
        state.combo = lines;
    } else {
        state.step = 0;
    }
}

LineScore ScoreLines(Board& board, const Lines& lines, ScoreState& state, int32_t* cellPoints) {
    const Geometry& g = *board.geometry;
    LineScore out;
    // Fixed for the whole call: two lines at step 3 give 6. A cell with multiplier 1 where they
    // cross earns 6 on the first visit and, raised to 2, 12 on the second.
    const int64_t factor = static_cast<int64_t>(state.combo) * state.step;
    Bits seen;
    auto visit = [&](const Bits& line) {
        line.ForEach([&](int i) {
            uint8_t& m = board.multiplier[static_cast<size_t>(i)];
            const int64_t points = m * factor;
            out.points += points;
            if (cellPoints) cellPoints[i] += static_cast<int32_t>(points);
            if (seen.Test(i)) out.crossing = true;
            seen.Set(i);
            // Holes carry no multiplier and earn nothing.
            if (m >= 1 && m < kMaxMultiplier) {
                m = static_cast<uint8_t>(m + 1);
                ++out.raised;
                if (m > out.highest) out.highest = m;
            }
        });
    };
    for (int r : lines.rows) visit(g.rows[static_cast<size_t>(r)]);
    for (int c : lines.columns) visit(g.columns[static_cast<size_t>(c)]);
    for (int id : lines.grids) visit(g.grids[static_cast<size_t>(id)]);
    state.score += out.points;
    if (out.points >= 1) state.combo = 1;
    return out;
}

Bits LineCells(const Geometry& g, const Lines& lines) {
    Bits cells;
    for (int r : lines.rows) cells |= g.rows[static_cast<size_t>(r)];
    for (int c : lines.columns) cells |= g.columns[static_cast<size_t>(c)];
    for (int id : lines.grids) cells |= g.grids[static_cast<size_t>(id)];
    return cells;
}

Bits ClearLines(Board& board, const Lines& lines, Bits* bombsCleared) {
    const Bits cells = LineCells(*board.geometry, lines) & ~board.holes;
    // Read before the bombs are masked off below. The multipliers are not touched, so an emptied
    // cell keeps its raised one.
    if (bombsCleared) *bombsCleared = board.bombs & cells;
    board.filled &= ~cells;
    board.bombs &= ~cells;
    return cells;
}

float SecondsAdded(float secondsPerLine, int lines) { return secondsPerLine * static_cast<float>(lines); }

namespace {
/// The placement once its lines are known.
void Land(PlaceOutcome& out, Board& board, ScoreState& state, const Bits& landing, float secondsPerLine, int32_t* cellPoints) {
    board.filled |= landing;
    const int n = out.lines.Count();
    AdvanceStep(state, n);
    // Copied now because ScoreLines sets the state's combo back to 1 once points are scored.
    out.step = state.step;
    out.combo = state.combo;
    // Most placements complete nothing: nothing scores, nothing clears.
    if (n == 0) return;
    out.score = ScoreLines(board, out.lines, state, cellPoints);
    out.cleared = ClearLines(board, out.lines, &out.bombsCleared);
    out.secondsAdded = SecondsAdded(secondsPerLine, n);
}
}  // namespace

PlaceOutcome Place(Board& board, ScoreState& state, const Bits& landing, float secondsPerLine, int32_t* cellPoints) {
    PlaceOutcome out;
    out.lines = CompletedLines(board, landing);
    Land(out, board, state, landing, secondsPerLine, cellPoints);
    return out;
}

// `near` must come from this board as it stands before the call. Neither cell points nor added
// seconds are reported.
PlaceOutcome Place(Board& board, ScoreState& state, const Bits& landing, const NearLines& near) {
    PlaceOutcome out;
    out.lines = CompletedLines(near, landing);
    Land(out, board, state, landing, 0, nullptr);
    return out;
}

}  // namespace tessel::rules
