#pragma once
// A level's target score, and the lines a rescue clears.
#include <limits>
#include <vector>

#include "rules/Board.h"

namespace tessel::rules {

/// Points level `level` asks for: 50 × level + 10 for an even level, 50 × level for an odd one.
int NeededScoreFor(int level);
/// The last level whose target a 32-bit score can still reach (50 × level + 10 at most).
constexpr int kLastLevel = (std::numeric_limits<int>::max() - 10) / 50;
/// `count` consecutive line indexes around the middle of a board of `size`, ascending.
std::vector<int> MiddleLines(int size, int count);
/// Lines a rescue of a full board clears in each direction.
constexpr int kRescueLines = 3;
/// Seconds a rescue of a timed game gives.
constexpr float kRescueSeconds = 15;
/// Clears the middle rows and columns without scoring or raising multipliers (bombs on them
/// go too); the number of lines cleared.
int ClearForRescue(Board& board);

}  // namespace tessel::rules
