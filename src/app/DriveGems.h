#pragma once
// The drive protocol's gems and bonuses.

namespace tessel::app {

/// Adds the commands "gems", "gems.add", "gems.deduct" and "bonuses" and the state members
/// "gems" and "bonuses".
void RegisterGemsDrive();

}  // namespace tessel::app
