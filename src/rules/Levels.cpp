/*
 * Works out level targets by parity and empties a band of middle rows and columns, using one index
 * list for both directions.
 */
#include "rules/Levels.h"

#include "rules/Place.h"

namespace tessel::rules {

int NeededScoreFor(int l) { return l % 2 == 0 ? (l - 2) / 2 * 100 + 110 : (l - 1) / 2 * 100 + 50; }

std::vector<int> MiddleLines(int n, int count) {
    int start = n / 2 - count / 2;
    if (n % 2 == 0 && count % 2 == 1) start -= 1;
    std::vector<int> lines;
    for (int i = 0; i < count; ++i) lines.push_back(start + i);
    return lines;
}

int ClearForRescue(Board& board) {
    Lines lines;
    for (int i : MiddleLines(board.Size(), kRescueLines)) {
        if (i < 0 || i >= board.Size()) continue;
        lines.rows.Push(i);
        lines.columns.Push(i);
    }
    ClearLines(board, lines);
    return lines.Count();
}

}  // namespace tessel::rules
