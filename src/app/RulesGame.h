#pragma once
// One simulated game on the rules alone: a bot plays the match of the options' mode (the
// board, a tray of three and the pocket, the weighted bag, bombs, level targets and the single
// rescue) with the timer at the options' pace, and the simulator's counts are kept beside it.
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
