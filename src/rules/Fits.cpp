#include "rules/Fits.h"

#include <algorithm>
#include <array>

namespace tessel::rules {

namespace {

// The farthest cell of a shape's box lies less than a word from its corner, so moving the free
// cells back by any offset takes two plain shifts a word, with no branch.
static_assert((kMaxShapeSide - 1) * (kStride + 1) < 64, "a shape's offsets stay below one word");
// Boards of one word never wrap, those of three always may: the choice below relies on it.
static_assert(Bits::Index(4, 4) < 64 && 5 + kMaxShapeSide - 1 <= kStride, "a 5 × 5 board lies in one word and never wraps");
static_assert(Bits::Index(10, 10) >= 128 && 11 + kMaxShapeSide - 1 > kStride, "an 11 × 11 board needs three words and may wrap");

/// What a board size needs for the check: the words holding its cells; whether a box hanging
/// over the right edge could wrap into the next row (the unused columns after a row are fewer
/// than a shape can hang over); and for every box of h × w the corners that keep it on the board.
struct SizeTable {
    int words = 0;
    bool wraps = false;
    std::array<Bits, kMaxShapeSide * kMaxShapeSide> corners{};
    constexpr const Bits& Corners(const ShapeTurn& t) const {
        return corners[static_cast<size_t>((t.height - 1) * kMaxShapeSide + (t.width - 1))];
    }
};

constexpr std::array<SizeTable, kMaxBoardSize + 1> MakeTables() {
    std::array<SizeTable, kMaxBoardSize + 1> all{};
    for (int size = 1; size <= kMaxBoardSize; ++size) {
        SizeTable& t = all[static_cast<size_t>(size)];
        const int last = Bits::Index(size - 1, size - 1);
        t.words = last < 64 ? 1 : last < 128 ? 2 : 3;
        t.wraps = size + kMaxShapeSide - 1 > kStride;
        for (int h = 1; h <= kMaxShapeSide; ++h)
            for (int w = 1; w <= kMaxShapeSide; ++w)
                for (int r = 0; r + h <= size; ++r)
                    for (int c = 0; c + w <= size; ++c)
                        t.corners[static_cast<size_t>((h - 1) * kMaxShapeSide + (w - 1))].Set(Bits::Index(r, c));
    }
    return all;
}
// Made by the compiler: nothing to build or guard at run time.
constexpr std::array<SizeTable, kMaxBoardSize + 1> kTables = MakeTables();

/// How a board size is checked: its cells lie in the first W words; where a box hanging over the
/// right edge could wrap into the next row (`Wraps`), its corners come from the table, else the
/// unused columns (never free) turn it away by themselves.
template <int W, bool Wraps>
struct Check {
    uint64_t free[W];
    /// Each word's upper neighbour moved up by one: what a move back by s carries down into
    /// the word is then this moved up by 63 − s, a plain shift for every s from 0 to 63 (a
    /// shift by a variable is cheap, a two-word funnel shift is not on every processor).
    uint64_t carry[W];
    const SizeTable* table;
    const Bits* all;

    Check(const Board& board, const SizeTable& t) : table(&t), all(&board.geometry->all) {
        const Bits f = board.Free();
        for (int i = 0; i < W; ++i) free[i] = f.w[i];
        for (int i = 0; i < W; ++i) carry[i] = i + 1 < W ? free[i + 1] << 1 : 0;
    }

    /// The corners where the turn lands on free cells only.
    void Corners(const ShapeTurn& t, uint64_t* out) const {
        const Bits& start = Wraps ? table->Corners(t) : *all;
        uint64_t at[W], f[W], c[W];
        for (int i = 0; i < W; ++i) at[i] = start.w[i], f[i] = free[i], c[i] = carry[i];
        for (int k = 0; k < t.count; ++k) {
            const unsigned s = t.offsets[static_cast<size_t>(k)];
            for (int i = 0; i + 1 < W; ++i) at[i] &= (f[i] >> s) | (c[i] << (63u - s));
            at[W - 1] &= f[W - 1] >> s;
        }
        for (int i = 0; i < W; ++i) out[i] = at[i];
    }
    bool Anywhere(const ShapeTurn& t) const {
        uint64_t at[W];
        Corners(t, at);
        uint64_t any = 0;
        for (int i = 0; i < W; ++i) any |= at[i];
        return any != 0;
    }
    template <bool Turning>
    bool Fits(const Shape& shape, int quarterTurns) const {
        if (!Turning) return Anywhere(shape.Turn(quarterTurns));
        // As it stands first: the turn a player sees is the likeliest to be asked about again.
        for (int t = 0; t < shape.DistinctTurns(); ++t)
            if (Anywhere(shape.Turn(quarterTurns + t))) return true;
        return false;
    }
    template <bool Turning>
    uint32_t Fitting(const Waiting* waiting, int count) const {
        uint32_t out = 0;
        for (int i = 0; i < count && i < 32; ++i)
            if (waiting[i].shape) out |= static_cast<uint32_t>(Fits<Turning>(*waiting[i].shape, waiting[i].quarterTurns)) << i;
        return out;
    }
    uint32_t Fitting(const Waiting* waiting, int count, bool allowTurning) const {
        return allowTurning ? Fitting<true>(waiting, count) : Fitting<false>(waiting, count);
    }
};

/// Runs `f` with the check that suits the board.
template <class F>
inline auto WithCheck(const Board& board, F&& f) {
    const SizeTable& table = kTables[static_cast<size_t>(board.Size())];
    switch (table.words) {
        case 1: return f(Check<1, false>(board, table));
        case 2: return table.wraps ? f(Check<2, true>(board, table)) : f(Check<2, false>(board, table));
        default: return f(Check<3, true>(board, table));
    }
}

}  // namespace

Bits Placements(const Board& board, const ShapeTurn& turn) {
    Bits at;
    WithCheck(board, [&](const auto& check) {
        check.Corners(turn, at.w);
        return 0;
    });
    return at;
}

bool FitsAt(const Board& board, const ShapeTurn& turn, int row, int column) {
    const int n = board.Size();
    if (row < 0 || column < 0 || row + turn.height > n || column + turn.width > n) return false;
    return board.Free().Covers(turn.mask.Up(Bits::Index(row, column)));
}

bool Fits(const Board& board, const Shape& shape, int quarterTurns, bool allowTurning) {
    return WithCheck(board, [&](const auto& check) {
        return allowTurning ? check.template Fits<true>(shape, quarterTurns) : check.template Fits<false>(shape, quarterTurns);
    });
}

uint32_t FittingShapes(const Board& board, const Waiting* waiting, int count, bool allowTurning) {
    return WithCheck(board, [&](const auto& check) { return check.Fitting(waiting, count, allowTurning); });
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
