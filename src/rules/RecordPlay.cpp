/*
 * Replays a recorded game by turning each step into the matching call on a Match, stopping at the
 * first one refused.
 */
#include "rules/RecordPlay.h"

#include "rules/Match.h"

namespace tessel::rules {

void BeginReplay(const GameRecord& record, Match& match) {
    match.DrawCounts() = record.draws;
    match.SetTotalShapesPlaced(record.shapesBefore);
    match.NewGame(record.level, record.holes);
}

// Bonus, bomb and park-move steps count as played whatever the match does. `outcome` is written
// for placements and park steps, and is otherwise left as the caller had it.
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
    // Checked before BeginReplay, so a record refused here starts no game. A later failure leaves
    // the match at the step that failed.
    if (!record.fromStart || record.fingerprint != Fingerprint(match.Rules(), match.Catalogue())) return false;
    BeginReplay(record, match);
    for (const Step& s : record.steps)
        if (!PlayStep(s, match)) return false;
    return true;
}

}  // namespace tessel::rules
