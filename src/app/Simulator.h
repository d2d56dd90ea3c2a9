#pragma once
// Plays whole games with a bot. By default on the rules alone (the board, the tray, the pocket,
// the bag, bombs, the timer at a set pace, level targets and the rescue), tens of thousands of
// moves a second; through the scene, the real Main scene headless on the manual clock, each
// move dragged through the real pointer path. Designers use it to tune shape weights and
// targets; the soak test plays through the scene and checks the game's invariants after
// every move.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Bot.h"
#include "app/SimTypes.h"

namespace tessel::app {

class Simulator {
public:
    /// Plays one game on its own scene; false with `error` when the scene could not start.
    static bool PlayGame(const SimOptions& options, int index, SimObserver* observer, SimGameResult& result,
                         std::string& error);
    /// Plays every game of the run (in `jobs` worker processes when jobs > 1), in game order.
    static bool Run(const SimOptions& options, std::vector<SimGameResult>& results, std::string& error);
    /// The summary printed as JSON; `seconds` is the wall time the run took.
    static nlohmann::json Summarize(const SimOptions& options, const std::vector<SimGameResult>& results, double seconds);
    /// Runs and prints the summary; the exit code of `tessel --simulate`.
    static int Main(const SimOptions& options);
    /// The shapes waiting in the running scene's tray and pocket, as the bot sees them.
    static std::vector<Bot::Shape> SceneShapes();
};

}  // namespace tessel::app
