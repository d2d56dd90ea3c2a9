#pragma once
// The drive protocol's menus: the analytics events sent, the board-size window's shared
// values, the player's switches, and a push message handed in.

namespace tessel::app {

class Drive;

/// Adds to `drive` the members "switches" and "sandbox" of "state" and the commands "analytics",
/// "sandbox", "settings" and "push.message".
void AddMenusCommands(Drive& drive);

}  // namespace tessel::app
