#include "rules/Fits.h"

namespace tessel::rules {

Bits Placements(const Board& board, const ShapeTurn& turn) {
    const Bits free = board.Free();
    // A corner fits when every cell, moved back by its offset, lands on a free cell. Cells past
    // the right edge fall into a row's unused columns (never free); corners off the board are
    // masked out at the end.
    Bits at = board.geometry->all;
    for (int i = 0; i < turn.count && at.Any(); ++i) at &= free.Down(turn.offsets[static_cast<size_t>(i)]);
    return at;
}

bool FitsAt(const Board& board, const ShapeTurn& turn, int row, int column) {
    const int n = board.Size();
    if (row < 0 || column < 0 || row + turn.height > n || column + turn.width > n) return false;
    return board.Free().Covers(turn.mask.Up(Bits::Index(row, column)));
}

bool Fits(const Board& board, const Shape& shape, int quarterTurns, bool allowTurning) {
    if (!allowTurning) return Placements(board, shape.Turn(quarterTurns)).Any();
    for (int t = 0; t < shape.DistinctTurns(); ++t)
        if (Placements(board, shape.Turn(t)).Any()) return true;
    return false;
}

uint32_t FittingShapes(const Board& board, const Waiting* waiting, int count, bool allowTurning) {
    uint32_t out = 0;
    for (int i = 0; i < count && i < 32; ++i)
        if (waiting[i].shape && Fits(board, *waiting[i].shape, waiting[i].quarterTurns, allowTurning)) out |= 1u << i;
    return out;
}

MoveCheck CheckMoves(int fits, int stuck, bool pocketFree) {
    MoveCheck m;
    m.canPlace = fits;
    m.cannotPlace = stuck;
    m.moveLeft = fits > 0 || (pocketFree && stuck < 2);
    m.hintPocket = stuck == 1 && fits == 0 && pocketFree;
    return m;
}

}  // namespace tessel::rules
