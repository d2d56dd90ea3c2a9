#pragma once
// The drive protocol's game session: starting a mode, placing blocks as a placement would,
// and the board, score and multiplier members of "state".

namespace tessel::app {

class Drive;

/// Adds to `drive` the commands "start" and "place" and the state members "mode", "boardSize",
/// "subGridSize", "score", "shownScore", "stepMultiplier", "comboMultiplier",
/// "totalLinesCompleted", "board" and "cubesMax".
void AddCoreCommands(Drive& drive);

}  // namespace tessel::app
