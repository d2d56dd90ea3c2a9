#pragma once
// The drive protocol's screens: the screen stack and the pop-up queue, pressing a button by
// its object name through the real pointer path, and the back key.

namespace tessel::app {

class Drive;

/// Adds to `drive` the members "screens" and "popups" of "state" and the commands "screens",
/// "press" and "back".
void AddScreensCommands(Drive& drive);

}  // namespace tessel::app
