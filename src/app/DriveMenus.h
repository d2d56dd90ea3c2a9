#pragma once
// The drive protocol's menus: the analytics events sent, the board-size window's shared
// values, the player's switches, and a push message handed in.

namespace tessel::app {

/// Adds "switches" and "sandbox" to "state" and the commands "analytics", "sandbox",
/// "settings" and "push.message".
void RegisterMenusDrive();

}  // namespace tessel::app
