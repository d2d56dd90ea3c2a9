#pragma once
// The move a lost game turned on: the latest placement from which, with the same shapes still
// to come, another placement would have kept the game going at least kTurningPointMoves moves
// longer (or reached the level's target), the strongest bot playing on. It is played on the
// rules alone, from the game's record, so it can run beside the game.
#include <cstddef>
#include <optional>

#include "app/Bot.h"
#include "app/Replays.h"
#include "rules/GameRecord.h"

namespace tessel::app {

/// Moves longer the other placement must keep the game going.
constexpr int kTurningPointMoves = 10;
/// The bot's moves a search may play in all: a lost game of a few hundred moves is searched
/// back far enough within it, and the answer is the same on every platform.
constexpr int kTurningPointBudget = 4000;

struct TurningPoint {
    /// The move it was (0: the game's first) and its step in the record.
    int move = 0;
    size_t step = 0;
    /// The board just before it.
    rules::Board before;
    /// The player's placement there, and the one that goes on.
    rules::Step played;
    Bot::Move better;
    /// Moves the game lasted from there as played (that move included), and with the better
    /// placement (the search stops once it is far enough ahead).
    int playedMoves = 0, betterMoves = 0;
    /// The better placement's game reached the level's target.
    bool reachesTarget = false;
};

/// The turning point of the game `record` of a run seeded `seed`, played with `data`; none when
/// the game did not end (or won), its record does not play on this data, or no placement within
/// the search's budget goes on long enough.
std::optional<TurningPoint> FindTurningPoint(const rules::GameRecord& record, const ModeData& data, uint64_t seed);

}  // namespace tessel::app
