#pragma once
// The drive protocol's saved games, bombs and timer.

namespace tessel::app {

/// Adds the command "progress" (the stored unfinished game of a mode) and the state members
/// "bombs" and "timer".
void RegisterSaveDrive();

}  // namespace tessel::app
