#pragma once
// A fixed set of 192 bits: the cells of a board up to 12 × 12 laid out row by row with a stride
// of 13, so that moving a set of cells by (rows, columns) is one shift. The one unused column
// at the end of every row keeps the cells left and right of a cell apart from the next row's;
// a 9 × 9 board (and anything up to 10 × 10) lies in the first two words, up to 5 × 5 in one.
#include <bit>
#include <cstdint>

namespace tessel::rules {

/// Bit index of a cell: row × kStride + column.
constexpr int kStride = 13;
/// Largest board side the bit layout holds.
constexpr int kMaxBoardSize = 12;
static_assert(kStride > kMaxBoardSize, "a row keeps an unused column after its last cell");

/// Set bits of a word. Without a population-count instruction in the target, std::popcount
/// becomes a library call, slower than counting in place.
constexpr int Ones(uint64_t x) {
#if defined(__POPCNT__) || defined(__wasm__) || defined(__aarch64__)
    return std::popcount(x);
#else
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
#endif
}

struct Bits {
    static constexpr int kWords = 3;
    static constexpr int kSize = kWords * 64;
    uint64_t w[kWords] = {0, 0, 0};

    static constexpr int Index(int row, int column) { return row * kStride + column; }
    constexpr bool Test(int i) const { return (w[i >> 6] >> (i & 63)) & 1u; }
    constexpr void Set(int i) { w[i >> 6] |= uint64_t{1} << (i & 63); }
    constexpr void Reset(int i) { w[i >> 6] &= ~(uint64_t{1} << (i & 63)); }
    constexpr bool Any() const { return (w[0] | w[1] | w[2]) != 0; }
    constexpr bool None() const { return !Any(); }
    constexpr int Count() const {
#if defined(__POPCNT__) || defined(__wasm__) || defined(__aarch64__)
        return Ones(w[0]) + Ones(w[1]) + Ones(w[2]);
#else
        // Counted in place as Ones does, the three words added once their nibbles hold counts
        // (at most 12 a nibble, 24 a byte, 192 in all): one sum and one multiply instead of three.
        auto nibbles = [](uint64_t x) {
            x = x - ((x >> 1) & 0x5555555555555555ULL);
            return (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
        };
        uint64_t x = nibbles(w[0]) + nibbles(w[1]) + nibbles(w[2]);
        x = (x & 0x0F0F0F0F0F0F0F0FULL) + ((x >> 4) & 0x0F0F0F0F0F0F0F0FULL);
        return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
#endif
    }
    /// The kStride bits of row `row`, column 0 lowest.
    constexpr uint32_t Row(int row) const {
        const int p = row * kStride, q = p >> 6;
        const unsigned s = static_cast<unsigned>(p) & 63u;
        // A row may start near the top of one word and end in the next.
        const uint64_t next = q + 1 < kWords ? w[q + 1] : 0;
        const uint64_t v = (w[q] >> s) | ((next << 1) << (63u - s));
        return static_cast<uint32_t>(v) & ((1u << kStride) - 1);
    }
    /// The lowest set bit, or -1.
    constexpr int First() const {
        for (int i = 0; i < kWords; ++i)
            if (w[i]) return i * 64 + std::countr_zero(w[i]);
        return -1;
    }
    /// The highest set bit, or -1.
    constexpr int Last() const {
        for (int i = kWords - 1; i >= 0; --i)
            if (w[i]) return i * 64 + 63 - std::countl_zero(w[i]);
        return -1;
    }
    /// Every bit moved down by `k` (towards index 0); 0 ≤ k < kSize. The carry between words
    /// is shifted in two steps so that a shift of 0 carries nothing, with no branch on `k`.
    constexpr Bits Down(int k) const {
        const int q = k >> 6;
        const unsigned s = static_cast<unsigned>(k) & 63u;
        Bits o;
        for (int i = 0; i < kWords; ++i) {
            const uint64_t lo = i + q < kWords ? w[i + q] : 0;
            const uint64_t hi = i + q + 1 < kWords ? w[i + q + 1] : 0;
            o.w[i] = (lo >> s) | ((hi << 1) << (63u - s));
        }
        return o;
    }
    /// Every bit moved up by `k`; 0 ≤ k < kSize.
    constexpr Bits Up(int k) const {
        const int q = k >> 6;
        const unsigned s = static_cast<unsigned>(k) & 63u;
        Bits o;
        for (int i = 0; i < kWords; ++i) {
            const uint64_t hi = i - q >= 0 ? w[i - q] : 0;
            const uint64_t lo = i - q - 1 >= 0 ? w[i - q - 1] : 0;
            o.w[i] = (hi << s) | ((lo >> 1) >> (63u - s));
        }
        return o;
    }
    /// Calls f(index) for every set bit, lowest first.
    template <class F>
    constexpr void ForEach(F&& f) const {
        for (int i = 0; i < kWords; ++i)
            for (uint64_t x = w[i]; x; x &= x - 1) f(i * 64 + std::countr_zero(x));
    }

    constexpr Bits operator&(const Bits& o) const { return {{w[0] & o.w[0], w[1] & o.w[1], w[2] & o.w[2]}}; }
    constexpr Bits operator|(const Bits& o) const { return {{w[0] | o.w[0], w[1] | o.w[1], w[2] | o.w[2]}}; }
    constexpr Bits operator^(const Bits& o) const { return {{w[0] ^ o.w[0], w[1] ^ o.w[1], w[2] ^ o.w[2]}}; }
    constexpr Bits operator~() const { return {{~w[0], ~w[1], ~w[2]}}; }
    constexpr Bits& operator&=(const Bits& o) { return *this = *this & o; }
    constexpr Bits& operator|=(const Bits& o) { return *this = *this | o; }
    constexpr bool operator==(const Bits& o) const = default;
    /// Every bit of `o` is set here too.
    constexpr bool Covers(const Bits& o) const { return (o & ~*this).None(); }
    constexpr bool Meets(const Bits& o) const { return (*this & o).Any(); }
};

}  // namespace tessel::rules
