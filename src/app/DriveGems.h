#pragma once
// The drive protocol's gems and bonuses.

namespace tessel::app {

class Drive;

/// Adds to `drive` the commands "gems", "gems.add", "gems.deduct" and "bonuses" and the state
/// members "gems" and "bonuses".
void AddGemsCommands(Drive& drive);

}  // namespace tessel::app
