#pragma once
// Playing a game's record through a match: the match writes the record as it plays, and these
// play it back on a fresh one, step by step or whole.
#include <cstdint>
#include <vector>

#include "rules/GameRecord.h"

namespace tessel::rules {

class Match;
struct MoveOutcome;

/// Starts `match` (fresh, of the record's rules and catalogue, its streams seeded as the
/// record's were) where the record's game started.
void BeginReplay(const GameRecord& record, Match& match);
/// Plays one step on the match; false when it cannot be played there (the record is not of
/// this match's game). `outcome`, when given, gets a placement's outcome.
bool PlayStep(const Step& step, Match& match, MoveOutcome* outcome = nullptr);
/// Begins and plays every step; false when the record is not of a game from its start, is of
/// other designer data than the match's, or at the first step that cannot be played.
bool PlayRecord(const GameRecord& record, Match& match);

}  // namespace tessel::rules
