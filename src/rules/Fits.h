#pragma once
// Does a shape fit: at one place, anywhere in one turn, anywhere in any turn; and which of the
// waiting shapes (the tray and the pocket) fit, with whether the player still has a move.
#include <cstdint>

#include "rules/Board.h"
#include "rules/Shape.h"

namespace tessel::rules {

/// Every corner (bit index of the bounding box's top-left cell) where the turn lands on free
/// cells only.
Bits Placements(const Board& board, const ShapeTurn& turn);
/// The turn lands on free cells only with its box's corner at (row, column).
bool FitsAt(const Board& board, const ShapeTurn& turn, int row, int column);
/// The shape fits somewhere in turn `quarterTurns`, or in any turn when `allowTurning`.
bool Fits(const Board& board, const Shape& shape, int quarterTurns, bool allowTurning);

/// A shape waiting in the tray or the pocket, as it now stands.
struct Waiting {
    const Shape* shape = nullptr;
    int quarterTurns = 0;
};
/// Bit i is set when waiting[i] fits (in any turn when `allowTurning`); at most 32 shapes.
uint32_t FittingShapes(const Board& board, const Waiting* waiting, int count, bool allowTurning);

/// What the shapes that fit mean for the game.
struct MoveCheck {
    int canPlace = 0, cannotPlace = 0;
    /// A move is left: some shape fits, or the one shape that does not can go into the free pocket.
    bool moveLeft = false;
    /// The one waiting shape fits nowhere and the pocket is free: show the way into the pocket.
    bool hintPocket = false;
};
/// `fits` and `stuck` count the waiting shapes (tray and pocket) that fit and that do not.
MoveCheck CheckMoves(int fits, int stuck, bool pocketFree);

}  // namespace tessel::rules
