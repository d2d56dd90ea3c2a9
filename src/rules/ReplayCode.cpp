/*
 * Turns a replay into a short text code and back. EncodeReplay packs the fields bit by bit through
 * BitWriter, and DecodeReplay reads them through BitReader in the same order, so each Put has a
 * Get of equal width. The board size and slot count come early because Widths derives the width of
 * later fields from them. A version letter and four check characters stand before the body, and
 * both are tested before a field is read.
 */
#include "rules/ReplayCode.h"

#include <bit>
#include <optional>
#include <vector>

namespace tessel::rules {

namespace {

// Also mixed into the check. A change of bit layout needs another letter, or older codes would
// pass the check and be read with the wrong fields.
constexpr char kVersion = 'A';
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
/// Characters of the check after the version letter (6 bits each).
constexpr size_t kCheckChars = 4;
/// The most steps a code may claim: far beyond any game, short of exhausting memory.
constexpr uint64_t kMaxSteps = 1u << 20;

// The inverse of kAlphabet, so the two must change together; −1 marks a character outside it.
int ValueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-') return 62;
    if (c == '_') return 63;
    return -1;
}

/// FNV-1a of the text, folded to the 24 bits four characters hold.
uint32_t Check(char version, const std::string& body) {
    uint32_t h = 2166136261u;
    auto mix = [&h](char c) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    };
    mix(version);
    for (char c : body) mix(c);
    // Folding the top byte into the lowest lets all 32 bits count: 0xAB0000CD becomes 0x000066,
    // since 0xAB ^ 0xCD is 0x66.
    return (h ^ (h >> 24)) & 0xffffffu;
}

/// Bits needed to write every value below `count`.
int WidthFor(int count) { return count <= 1 ? 0 : std::bit_width(static_cast<unsigned>(count - 1)); }

class BitWriter {
public:
    // Lowest bit first. Bits of `value` above `bits` are dropped without notice, so callers must
    // keep values in range.
    void Put(uint64_t value, int bits) {
        for (int i = 0; i < bits; ++i) bits_.push_back(((value >> i) & 1u) != 0);
    }
    /// Groups of `group` bits, lowest first, each followed by a bit saying another comes.
    void PutVarint(uint64_t value, int group) {
        // Zero still takes one group. With groups of 7, 300 is written as 44, a 1 bit, 2 and a 0
        // bit: 16 bits, since 300 = 2 × 128 + 44.
        do {
            Put(value, group);
            // Shifting a 64-bit value by 64 or more is undefined, hence the test.
            value = group >= 64 ? 0 : value >> group;
            Put(value != 0, 1);
        } while (value != 0);
    }
    std::string Text() const {
        std::string out;
        for (size_t i = 0; i < bits_.size(); i += 6) {
            int v = 0;
            // The first bit is the lowest of its character, and a short last group is filled with
            // zeros: the bits 1, 0, 1 alone give 5, written as F.
            for (size_t k = 0; k < 6 && i + k < bits_.size(); ++k) v |= int(bits_[i + k]) << k;
            out.push_back(kAlphabet[v]);
        }
        return out;
    }

private:
    std::vector<bool> bits_;
};

class BitReader {
public:
    // The text must hold alphabet characters only, which DecodeReplay checks first: the −1 of any
    // other would be read as six set bits.
    explicit BitReader(const std::string& text) {
        for (char c : text) {
            const int v = ValueOf(c);
            for (int k = 0; k < 6; ++k) bits_.push_back(((v >> k) & 1) != 0);
        }
    }
    // A failed read moves nothing. A width of 0 succeeds with the value 0, so callers must test
    // whether there is a result, not whether it is non-zero.
    std::optional<uint64_t> Get(int bits) {
        if (bits > 64 || at_ + static_cast<size_t>(bits) > bits_.size()) return std::nullopt;
        uint64_t v = 0;
        for (int i = 0; i < bits; ++i) v |= uint64_t(bits_[at_++]) << i;
        return v;
    }
    std::optional<uint64_t> GetVarint(int group) {
        uint64_t v = 0;
        // With groups of 7 the tenth starts at shift 63, where just one of its bits fits. A code
        // still announcing more after that is refused.
        for (int shift = 0; shift < 64; shift += group) {
            const auto part = Get(group), more = Get(1);
            if (!part || !more) return std::nullopt;
            // Bits past the 64th would be lost: such a code was not written by us.
            if (shift + group > 64 && (*part >> (64 - shift)) != 0) return std::nullopt;
            v |= *part << shift;
            if (!*more) return v;
        }
        return std::nullopt;
    }
    /// Only the zero bits that fill the last character are left.
    bool AtEnd() const {
        // Whole characters left over mean extra text: 16 bits fill three characters and leave 2
        // spare bits, never 6.
        if (bits_.size() - at_ >= 6) return false;
        for (size_t i = at_; i < bits_.size(); ++i)
            if (bits_[i]) return false;
        return true;
    }

private:
    std::vector<bool> bits_;
    size_t at_ = 0;
};

struct Widths {
    // Slots get one value more than the tray has, to stand for the pocket. Cells are numbered row
    // × size + column without the stride of Bits: a 9 × 9 board has 81, so 7 bits each.
    int slot = 0, cell = 0, cells = 0, size = 0;
    explicit Widths(const GameRecord& r)
        : slot(WidthFor(r.traySlots + 1)), cell(WidthFor(r.boardSize * r.boardSize)), cells(r.boardSize * r.boardSize), size(r.boardSize) {}
};

// One bit for each board cell, row by row, however few are set: 81 bits on a 9 × 9 board.
void PutCells(BitWriter& w, const Bits& cells, const Widths& k) {
    for (int i = 0; i < k.cells; ++i) w.Put(cells.Test(Bits::Index(i / k.size, i % k.size)), 1);
}

std::optional<Bits> GetCells(BitReader& r, const Widths& k) {
    Bits out;
    for (int i = 0; i < k.cells; ++i) {
        const auto bit = r.Get(1);
        if (!bit) return std::nullopt;
        if (*bit) out.Set(Bits::Index(i / k.size, i % k.size));
    }
    return out;
}

// Steps: a placement is 0 and its place, a refill 10, anything else 11 and its kind in 3 bits.
enum Rare : uint8_t { kPark, kTurn, kTicks, kRescue, kBonus, kCells, kParkMove, kBomb };

// The Rare values are part of the format, so their order must stay. They use all eight values of
// the 3 bits; a ninth kind would need a wider field.
void PutStep(BitWriter& w, const Step& s, const Widths& k, int traySlots) {
    using K = Step::Kind;
    const auto from = [&] { w.Put(s.pocket ? static_cast<uint64_t>(traySlots) : static_cast<uint64_t>(s.slot), k.slot); };
    if (s.kind == K::Place) {
        w.Put(0, 1);
        from();
        // With three slots on a 9 × 9 board a placement takes 1 + 2 + 7 = 10 bits; row 2, column 4
        // is stored as 22.
        w.Put(static_cast<uint64_t>(s.row * k.size + s.column), k.cell);
        return;
    }
    if (s.kind == K::Refill) {
        // Put writes the lowest bit first, so this comes out as 1, then 0.
        w.Put(0b01, 2);
        return;
    }
    w.Put(0b11, 2);
    switch (s.kind) {
        case K::Park: w.Put(kPark, 3), w.Put(static_cast<uint64_t>(s.slot), k.slot); break;
        // Just the low two bits of the count are kept: 5 comes back as 1, and −1 as 3.
        case K::Turn: w.Put(kTurn, 3), from(), w.Put(static_cast<uint64_t>(s.count & 3), 2); break;
        // The count must be at least 1, as PlayStep also demands; 0 would wrap to a huge number
        // here. A count of 12 is stored as 11, in two groups and 8 bits.
        case K::Ticks: w.Put(kTicks, 3), w.PutVarint(static_cast<uint64_t>(s.count - 1), 3); break;
        case K::Rescue: w.Put(kRescue, 3), w.Put(static_cast<uint64_t>(s.count & 7), 3); break;
        case K::Bonus: w.Put(kBonus, 3), PutCells(w, s.cells, k), PutCells(w, s.scored, k); break;
        case K::Cells: w.Put(kCells, 3), PutCells(w, s.cells, k); break;
        case K::ParkMove: w.Put(kParkMove, 3); break;
        case K::Bomb: w.Put(kBomb, 3); break;
        case K::Place:
        case K::Refill: break;
    }
}

std::optional<Step> GetStep(BitReader& r, const Widths& k, int traySlots) {
    using K = Step::Kind;
    Step s;
    const auto from = [&]() -> bool {
        const auto v = r.Get(k.slot);
        // The width can hold more than the slots need: four slots and the pocket use 0 to 4 of 3
        // bits, so 5 to 7 are refused.
        if (!v || *v > static_cast<uint64_t>(traySlots)) return false;
        s.pocket = *v == static_cast<uint64_t>(traySlots);
        s.slot = s.pocket ? 0 : static_cast<int8_t>(*v);
        return true;
    };
    const auto first = r.Get(1);
    if (!first) return std::nullopt;
    if (*first == 0) {
        s.kind = K::Place;
        // The slot is read before the cell, as PutStep writes them; a bad slot ends the step
        // without reading on.
        const auto cell = from() ? r.Get(k.cell) : std::nullopt;
        if (!cell || *cell >= static_cast<uint64_t>(k.cells)) return std::nullopt;
        s.row = static_cast<int8_t>(*cell / static_cast<uint64_t>(k.size));
        s.column = static_cast<int8_t>(*cell % static_cast<uint64_t>(k.size));
        return s;
    }
    const auto second = r.Get(1);
    if (!second) return std::nullopt;
    if (*second == 0) {
        s.kind = K::Refill;
        return s;
    }
    const auto rare = r.Get(3);
    if (!rare) return std::nullopt;
    switch (*rare) {
        case kPark: {
            s.kind = K::Park;
            const auto slot = r.Get(k.slot);
            // Unlike in `from`, the pocket's value is refused: parking names a tray slot.
            if (!slot || *slot >= static_cast<uint64_t>(traySlots)) return std::nullopt;
            s.slot = static_cast<int8_t>(*slot);
            return s;
        }
        case kTurn: {
            s.kind = K::Turn;
            const auto q = from() ? r.Get(2) : std::nullopt;
            if (!q) return std::nullopt;
            s.count = static_cast<int32_t>(*q);
            return s;
        }
        case kTicks: {
            s.kind = K::Ticks;
            const auto n = r.GetVarint(3);
            // Keeps the count, one more than the stored number, within int32_t.
            if (!n || *n >= 1u << 30) return std::nullopt;
            s.count = static_cast<int32_t>(*n + 1);
            return s;
        }
        case kRescue: {
            s.kind = K::Rescue;
            const auto c = r.Get(3);
            if (!c || *c == 0) return std::nullopt;
            s.count = static_cast<int32_t>(*c);
            return s;
        }
        case kBonus: {
            s.kind = K::Bonus;
            const auto cleared = GetCells(r, k);
            const auto scored = cleared ? GetCells(r, k) : std::nullopt;
            if (!scored) return std::nullopt;
            s.cells = *cleared;
            s.scored = *scored;
            return s;
        }
        case kCells: {
            s.kind = K::Cells;
            const auto cells = GetCells(r, k);
            if (!cells || cells->None()) return std::nullopt;
            s.cells = *cells;
            return s;
        }
        case kParkMove: s.kind = K::ParkMove; return s;
        case kBomb: s.kind = K::Bomb; return s;
        default: return std::nullopt;
    }
}

}  // namespace

// The board size must be 1 to 16 and the slots 1 to 8 to fit their fields; nine slots would be cut
// to 0 and read back as one.
std::string EncodeReplay(const Replay& replay) {
    const GameRecord& g = replay.record;
    const Widths k(g);
    BitWriter w;
    w.PutVarint(static_cast<uint64_t>(replay.mode), 7);
    w.PutVarint(replay.seed, 7);
    w.Put(g.fingerprint, 32);
    w.Put(static_cast<uint64_t>(g.boardSize - 1), 4);
    w.Put(static_cast<uint64_t>(g.traySlots - 1), 3);
    for (uint64_t v : {static_cast<uint64_t>(g.level), g.draws.shuffles, g.draws.deals, g.draws.bombs,
                       static_cast<uint64_t>(g.shapesBefore)})
        w.PutVarint(v, 7);
    w.PutVarint(static_cast<uint64_t>(g.holes.Count()), 7);
    // Holes are listed by cell number after their count, which costs less than a full mask when
    // there are few.
    for (int i = 0; i < k.cells; ++i)
        if (g.holes.Test(Bits::Index(i / k.size, i % k.size))) w.Put(static_cast<uint64_t>(i), k.cell);
    w.PutVarint(g.steps.size(), 7);
    for (const Step& s : g.steps) PutStep(w, s, k, g.traySlots);
    const std::string body = w.Text();
    const uint32_t check = Check(kVersion, body);
    std::string code(1, kVersion);
    for (size_t i = 0; i < kCheckChars; ++i) code.push_back(kAlphabet[(check >> (6 * i)) & 63u]);
    return code + body;
}

CodeProblem DecodeReplay(const std::string& code, Replay& out) {
    // Returns from the first test that fails and assigns `out` only at the very end, so a refused
    // code leaves the caller's replay as it was.
    if (code.empty()) return CodeProblem::Damaged;
    const char version = code[0];
    for (char c : code)
        if (ValueOf(c) < 0) return CodeProblem::Damaged;
    // Versions are letters; one we do not know is told apart from a code that was cut or mistyped.
    if (version != kVersion) return (version >= 'A' && version <= 'Z') ? CodeProblem::UnknownVersion : CodeProblem::Damaged;
    if (code.size() <= 1 + kCheckChars) return CodeProblem::Damaged;
    uint32_t check = 0;
    for (size_t i = 0; i < kCheckChars; ++i) check |= static_cast<uint32_t>(ValueOf(code[1 + i])) << (6 * i);
    const std::string body = code.substr(1 + kCheckChars);
    if (check != Check(version, body)) return CodeProblem::Damaged;

    BitReader r(body);
    Replay replay;
    GameRecord& g = replay.record;
    // The code has no field for this, and PlayRecord refuses a record without it.
    g.fromStart = true;
    // Declarators in one declaration are evaluated left to right, so these reads follow the order
    // of writing. Each must keep its place.
    const auto mode = r.GetVarint(7), seed = r.GetVarint(7), fingerprint = r.Get(32), size = r.Get(4), slots = r.Get(3);
    if (!mode || *mode > 1000 || !seed || !fingerprint || !size || *size + 1 > static_cast<uint64_t>(kMaxBoardSize) || !slots)
        return CodeProblem::Damaged;
    replay.mode = static_cast<int>(*mode);
    replay.seed = *seed;
    // Not compared with any rules here; PlayRecord does that against its match.
    g.fingerprint = static_cast<uint32_t>(*fingerprint);
    g.boardSize = static_cast<int>(*size + 1);
    g.traySlots = static_cast<int>(*slots + 1);
    const Widths k(g);
    uint64_t header[5];
    for (uint64_t& v : header) {
        const auto x = r.GetVarint(7);
        if (!x) return CodeProblem::Damaged;
        v = *x;
    }
    // Level and shapes become int, so they are bounded first. The three draw counts between them
    // may use all 64 bits.
    if (header[0] > 1u << 30 || header[4] > 1u << 30) return CodeProblem::Damaged;
    g.level = static_cast<int>(header[0]);
    g.draws = {header[1], header[2], header[3]};
    g.shapesBefore = static_cast<int>(header[4]);
    const auto holes = r.GetVarint(7);
    if (!holes || *holes > static_cast<uint64_t>(k.cells)) return CodeProblem::Damaged;
    for (uint64_t i = 0; i < *holes; ++i) {
        const auto cell = r.Get(k.cell);
        if (!cell || *cell >= static_cast<uint64_t>(k.cells)) return CodeProblem::Damaged;
        g.holes.Set(Bits::Index(static_cast<int>(*cell) / k.size, static_cast<int>(*cell) % k.size));
    }
    const auto steps = r.GetVarint(7);
    if (!steps || *steps > kMaxSteps) return CodeProblem::Damaged;
    // Steps are added as they are read, with no memory set aside for the claimed number, so a
    // short code claiming many fails once its bits run out.
    for (uint64_t i = 0; i < *steps; ++i) {
        const auto s = GetStep(r, k, g.traySlots);
        if (!s) return CodeProblem::Damaged;
        g.steps.push_back(*s);
    }
    if (!r.AtEnd()) return CodeProblem::Damaged;
    out = std::move(replay);
    return CodeProblem::None;
}

// The result is a string literal, never null, and must not be freed.
const char* ProblemText(CodeProblem problem) {
    switch (problem) {
        case CodeProblem::None: return "";
        case CodeProblem::Damaged: return "This replay code is damaged: it may have been cut short or mistyped.";
        case CodeProblem::UnknownVersion: return "This replay code is of an unknown version: a newer game may open it.";
        case CodeProblem::OtherData: return "This replay code is for other designer data: it was played with other shapes or rules.";
    }
    return "";
}

}  // namespace tessel::rules
