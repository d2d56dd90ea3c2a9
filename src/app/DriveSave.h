#pragma once
// The drive protocol's saved games, bombs and timer.

namespace tessel::app {

class Drive;

/// Adds to `drive` the command "progress" (the stored unfinished game of a mode) and the state
/// members "bombs" and "timer".
void AddSaveCommands(Drive& drive);

}  // namespace tessel::app
