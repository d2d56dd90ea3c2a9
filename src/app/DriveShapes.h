#pragma once
// The drive protocol's shapes: "drag" and the "tray" and "pocket" members of "state".

namespace tessel::app {

class Drive;

/// Adds to `drive` the command "drag" and the state members "tray" and "pocket".
void AddShapesCommands(Drive& drive);

}  // namespace tessel::app
