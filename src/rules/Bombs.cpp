/*
 * Runs a bomb's life on the board: choosing its cell, arming it, counting it down and taking it
 * away. A bomb's cell is set in both `filled` and `bombs`, and its counter means something only
 * while the `bombs` bit is set.
 */
#include "rules/Bombs.h"

#include <vector>

namespace tessel::rules {

// Zero or less turns bombs off and keeps the remainder from dividing by zero.
bool BombDue(int totalShapesPlaced, int every) { return every > 0 && totalShapesPlaced % every == 0; }

int PickBombCell(const Board& board, RandomSource& random) {
    const Geometry& g = *board.geometry;
    const Bits free = board.Free();
    std::vector<int> candidates;
    for (int r = 0; r < g.size; ++r) {
        const Bits row = free & g.rows[static_cast<size_t>(r)];
        if (row.Count() >= 2) row.ForEach([&](int i) { candidates.push_back(i); });
    }
    if (candidates.empty()) return -1;
    Shuffle(candidates, random);
    return candidates.front();
}

void PlaceBomb(Board& board, int cell, int counter) {
    board.filled.Set(cell);
    board.bombs.Set(cell);
    board.counter[static_cast<size_t>(cell)] = static_cast<int16_t>(counter);
}

Bits CountDown(Board& board) {
    Bits off;
    board.bombs.ForEach([&](int i) {
        int16_t& c = board.counter[static_cast<size_t>(i)];
        c = static_cast<int16_t>(NextCount(c));
        // A count of 1 drops to 0 and is reported; the bomb itself stays on the board.
        if (GoesOff(c)) off.Set(i);
    });
    return off;
}

Bits RemoveCriticalBombs(Board& board) {
    Bits removed;
    board.bombs.ForEach([&](int i) {
        if (board.counter[static_cast<size_t>(i)] <= kCriticalBombCounter) removed.Set(i);
    });
    board.bombs &= ~removed;
    board.filled &= ~removed;
    return removed;
}

}  // namespace tessel::rules
