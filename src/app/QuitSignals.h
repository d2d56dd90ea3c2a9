#pragma once
// SIGTERM and SIGINT end every kind of run alike (the window, headless, the drive): the run's
// loop stops, the game hears that it quits (the last-access time is written), and the scene
// goes with the save a move is still waiting for written, before the program exits with 0.
#include <istream>

namespace tessel::app {

/// Catches SIGTERM and SIGINT from now on; they only set the flag below.
void CatchQuitSignals();
/// True once SIGTERM or SIGINT arrived.
bool QuitSignalled();
/// Waits until `in` (reading file descriptor `fd`) has input or its end, true; false when a
/// quit signal comes first. A signal arriving at any moment is seen: it cannot slip in
/// between the check of the flag and the wait.
bool WaitForInput(std::istream& in, int fd);

}  // namespace tessel::app
