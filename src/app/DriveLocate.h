#pragma once
// The drive protocol's "locate": where things are in window pixels, so that a driver with
// its own input (the browser test's touches) can aim at them.

namespace tessel::app {

class Drive;

/// Adds to `drive` the command "locate".
void AddLocateCommands(Drive& drive);

}  // namespace tessel::app
