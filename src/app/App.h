#pragma once
// The program: command line, choice of backends, the main loop.

namespace tessel::app {

/// Runs the game with the given command line; returns the process exit status.
int Main(int argc, char** argv);

}  // namespace tessel::app
