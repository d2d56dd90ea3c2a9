#pragma once
// The drive protocol's replays: the record of the game being played as its code, the turning
// point of a record, and the seed of a date's daily board.

namespace tessel::app {

class Drive;

/// Adds to `drive` the commands "replay.record", "replay.turningPoint" and "daily.seed".
void AddReplaysCommands(Drive& drive);

}  // namespace tessel::app
