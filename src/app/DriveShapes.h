#pragma once
// The drive protocol's shapes: "drag" and the "tray" and "pocket" members of "state".

namespace tessel::app {

/// Adds the command "drag" and the state members "tray" and "pocket".
void RegisterShapesDrive();

}  // namespace tessel::app
