#include "rules/GameRecord.h"

#include <cmath>

#include "rules/Match.h"

namespace tessel::rules {

int GameRecord::Moves() const {
    int moves = 0;
    for (const Step& s : steps)
        moves += s.kind == Step::Kind::Place || s.kind == Step::Kind::Cells || s.kind == Step::Kind::Park ||
                 s.kind == Step::Kind::ParkMove;
    return moves;
}

namespace {
/// FNV-1a over the value's bytes, lowest first: the same on every platform.
void Mix(uint32_t& hash, uint64_t value, int bytes = 8) {
    for (int i = 0; i < bytes; ++i) {
        hash ^= static_cast<uint32_t>((value >> (8 * i)) & 0xff);
        hash *= 16777619u;
    }
}
void MixBits(uint32_t& hash, const Bits& bits) {
    for (uint64_t w : bits.w) Mix(hash, w);
}
/// Seconds as whole thousandths: a float's bits would tell a rounding apart.
uint64_t Thousandths(float seconds) { return static_cast<uint64_t>(std::llround(static_cast<double>(seconds) * 1000.0)); }
}  // namespace

uint32_t Fingerprint(const MatchRules& r, const std::vector<MatchEntry>& catalogue) {
    uint32_t h = 2166136261u;
    for (int v : {r.boardSize, r.subGrid, r.traySlots, int(r.allowRotation), int(r.alwaysKeepFilled), int(r.allowRescue),
                  int(r.holesCountAsFilled), int(r.addBombs), r.bombEvery, r.bombCounter, int(r.timed)})
        Mix(h, static_cast<uint64_t>(static_cast<int64_t>(v)), 4);
    Mix(h, Thousandths(r.initialTime));
    Mix(h, Thousandths(r.secondsPerLine));
    Mix(h, catalogue.size());
    for (const MatchEntry& e : catalogue) {
        MixBits(h, e.shape.Turn(0).mask);
        Mix(h, static_cast<uint64_t>(static_cast<int64_t>(e.weight)), 4);
    }
    return h;
}

void BeginReplay(const GameRecord& record, Match& match) {
    match.DrawCounts() = record.draws;
    match.SetTotalShapesPlaced(record.shapesBefore);
    match.NewGame(record.level, record.holes);
}

bool PlayStep(const Step& s, Match& match, MoveOutcome* outcome) {
    using K = Step::Kind;
    MoveOutcome local;
    MoveOutcome& out = outcome ? *outcome : local;
    switch (s.kind) {
        case K::Place: out = match.Place({s.pocket, s.slot}, s.row, s.column); return out.placed;
        case K::Cells: out = match.PlaceCells(s.cells); return out.placed;
        case K::Refill: return match.Refill().any;
        case K::Park: return match.Park(s.slot, &out);
        case K::ParkMove: out = match.ParkMove(); return true;
        case K::Turn: return match.TurnHeld({s.pocket, s.slot}, s.count) >= 0;
        case K::Ticks:
            if (!match.Rules().timed || s.count < 1) return false;
            for (int i = 0; i < s.count; ++i) match.Tick();
            return true;
        case K::Rescue: return match.RescueFor(static_cast<unsigned>(s.count)).given;
        case K::Bonus: match.ClearByBonus(s.cells, s.scored); return true;
        case K::Bomb: match.PlaceRandomBomb(); return true;
    }
    return false;
}

bool PlayRecord(const GameRecord& record, Match& match) {
    if (!record.fromStart || record.fingerprint != Fingerprint(match.Rules(), match.Catalogue())) return false;
    BeginReplay(record, match);
    for (const Step& s : record.steps)
        if (!PlayStep(s, match)) return false;
    return true;
}

}  // namespace tessel::rules
