#pragma once
// Bombs: when one is due, where it goes, its countdown, and the ones a rescue takes away.
#include "rules/Board.h"
#include "rules/RandomSource.h"

namespace tessel::rules {

/// A rescue takes away every bomb with this many moves left or fewer.
constexpr int kCriticalBombCounter = 4;

/// A bomb comes with the move that brings the count of moves to a multiple of `every`.
bool BombDue(int totalShapesPlaced, int every);
/// The cell for a new bomb: a uniformly random free cell among the rows that keep another
/// free cell (a bomb never takes a row's last free cell); -1 when no row qualifies. The
/// candidates, row by row, are shuffled and the first is taken.
int PickBombCell(const Board& board, RandomSource& random);
/// Puts a bomb with `counter` moves left on the cell.
void PlaceBomb(Board& board, int cell, int counter);
/// One move for every bomb; the bombs whose count is now 0 or below (they end the game).
Bits CountDown(Board& board);
/// A bomb's count after one more move, and whether that count sets it off.
constexpr int NextCount(int counter) { return counter - 1; }
constexpr bool GoesOff(int counter) { return counter <= 0; }
/// Takes away the bombs a rescue removes; the cells freed.
Bits RemoveCriticalBombs(Board& board);

}  // namespace tessel::rules
