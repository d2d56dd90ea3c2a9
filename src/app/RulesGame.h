#pragma once
// One simulated game on the rules alone: the board, a tray of three and the pocket, the
// weighted bag, bombs, the timer at the options' pace, level targets and the single rescue,
// played by a bot with no scene. What the game does between two moves (the refill, the bomb,
// the check for a move left) follows the game's order.
#include <cstdint>
#include <string>

#include "app/Simulator.h"

namespace tessel::app {

class RulesGame {
public:
    /// Plays game `seed` of the options' mode; false with `error` when the designer data for
    /// the mode cannot be read.
    static bool Play(const SimOptions& options, uint64_t seed, SimGameResult& result, std::string& error);
    /// Adds one value to a moves hash (FNV-1a over its eight bytes).
    static void Mix(uint64_t& hash, uint64_t value);
};

}  // namespace tessel::app
