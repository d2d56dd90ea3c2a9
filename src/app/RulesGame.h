#pragma once
// One simulated game on the rules alone: a bot plays the match of the options' mode (the
// board, a tray of three and the pocket, the weighted bag, bombs, level targets and the single
// rescue) with the timer at the options' pace, and the simulator's counts are kept beside it.
#include <cstdint>
#include <string>
#include <vector>

#include "app/SimTypes.h"
#include "rules/ReplayCode.h"

namespace tessel::app {

class RulesGame {
public:
    /// Plays game `seed` of the options' mode; false with `error` when the designer data for
    /// the mode cannot be read.
    /// `games`, when given, gets the game's levels as replays, one a level in order.
    static bool Play(const SimOptions& options, uint64_t seed, SimGameResult& result, std::string& error,
                     std::vector<rules::Replay>* games = nullptr);
    /// The moves hash of a game played again from its levels' replays and ended with `end`;
    /// false with `error` when the designer data cannot be read or a replay does not play.
    static bool MovesHashOf(const std::vector<rules::Replay>& games, const std::string& end, uint64_t& hash, std::string& error);
    /// Adds one value to a moves hash (FNV-1a over its eight bytes).
    static void Mix(uint64_t& hash, uint64_t value);
    /// Adds a placement (its slot, 9 for the pocket), and what it scored, or a park.
    static void MixPlace(uint64_t& hash, bool pocket, int slot, int row, int column, int64_t points);
    static void MixPark(uint64_t& hash, int slot);
    /// Adds the name of the game's end.
    static void MixEnd(uint64_t& hash, const std::string& end);
};

}  // namespace tessel::app
