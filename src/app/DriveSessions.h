#pragma once
// The drive protocol's sessions: the fake wall clock, the application going to the background
// and coming back, and what the session counter, the review prompt and the daily rewards hold.

namespace tessel::app {

/// Adds "clock", "sessions", "review" and "daily" to "state" and the commands "clock.set",
/// "clock.advance", "app.background", "app.foreground", "sessions", "review" and "daily".
void RegisterSessionsDrive();

}  // namespace tessel::app
