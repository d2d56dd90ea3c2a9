#pragma once
// What a simulated game is asked to play and tells back: the run's options, each move, what a
// game measured, and the observer that watches the moves. Shared by the simulator and the
// paths that play its games (the rules alone, or the scene).
#include <cstdint>
#include <string>
#include <vector>

#include "app/Bot.h"
#include "utils/GameMode.h"

namespace engine {
class Runtime;
}

namespace tessel::app {

/// The seed of game `index` of a run seeded `seed` (never 0, which means "pick one from the clock").
uint64_t GameSeed(uint64_t seed, int index);

/// How one game went.
struct SimGameResult {
    int moves = 0;
    int64_t score = 0;
    int levelsCompleted = 0;
    int lines = 0;
    int rescues = 0;
    /// Moves that parked a shape in the pocket (counted in `moves` too).
    int pocketed = 0;
    /// Placements after which the board was not what the bot's copy predicted.
    int mispredicted = 0;
    /// GRID_FILLED, TIME_OVER, BOMB_BLAST, MOVE_CAP (the cap was reached) or STUCK (nothing
    /// could be placed and the game did not end).
    std::string end;
    /// A hash of every move (where and what it did) and of the end: the same seed gives the
    /// same hash on every platform, as long as the rules and the random mapping stay.
    uint64_t movesHash = 0xcbf29ce484222325ULL;
    // Measured on the rules alone (through the scene they stay empty):
    /// Lines of the level the game ended in: what its game-over reward pays for.
    int lastLevelLines = 0;
    /// Of those, the lines a rescue cleared (its payback in the game-over reward).
    int lastLevelRescueLines = 0;
    /// Through the scene: the game seconds the game ran, from its start to its end.
    double sceneSeconds = 0;
    /// Trays of three the player was shown (each full deal, and with a tray kept filled every
    /// tray after a move), and those whose three shapes had one colour.
    int trays = 0;
    int oneColourTrays = 0;
    /// In a timed mode, the whole seconds left on the timer after each move.
    std::vector<int> timeLeft;
};

/// A placement as the simulator saw it, for observers that check the game.
struct SimMove {
    rules::Board before;  ///< the board just before the drag
    rules::ScoreState scoreBefore;  ///< the step, combo and score just before it
    Bot::Move move;
    rules::PlaceOutcome outcome;  ///< what the rules say the placement does
};

/// Watches the games a simulator plays (the soak test checks invariants here).
class SimObserver {
public:
    virtual ~SimObserver() = default;
    /// The game is about to start on a fresh scene (after the launcher's game was cleared).
    virtual void GameStarting(engine::Runtime& rt) {}
    /// A shape was placed; called before any time passes.
    virtual void AfterMove(engine::Runtime& rt, const SimMove& move) {}
    /// The game ended (or was capped); the scene still holds it.
    virtual void GameEnded(engine::Runtime& rt, const SimGameResult& result) {}
};

struct SimOptions {
    int games = 1;
    GameMode mode = Mode_9X9;
    uint64_t seed = 1;
    Bot::Kind bot = Bot::Kind::Greedy;
    /// The novice's or careful bot's chance (see Bot); below 0: the kind's default.
    double skill = -1;
    int jobs = 1;
    /// Accept the rescue offer (else it is declined).
    bool acceptRescue = false;
    /// A game stops after this many placements.
    int moveCap = 5000;
    /// Draw a progress bar on standard error.
    bool progress = false;
    /// Play through the real scene and pointer instead of on the rules alone.
    bool throughScene = false;
    /// Game seconds one move takes on the rules alone (the timer runs by it).
    double pace = 0.7;
    /// Where to write one JSON line per game (empty: nowhere).
    std::string gamesFile;
};

}  // namespace tessel::app
