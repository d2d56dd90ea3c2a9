#pragma once
// The drive protocol's sessions: the fake wall clock, the application going to the background
// and coming back, and what the session counter, the review prompt and the daily rewards hold.

namespace tessel::app {

class Drive;

/// Adds to `drive` the members "clock", "sessions", "review" and "daily" of "state" and the
/// commands "clock.set", "clock.advance", "app.background", "app.foreground", "sessions", "review"
/// and "daily".
void AddSessionsCommands(Drive& drive);

}  // namespace tessel::app
