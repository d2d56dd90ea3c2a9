#pragma once
// Replays against this game's designer data: the match of a mode as a record needs it, the
// streams of any run's seed, and a code opened only when it is whole, of a version we read and
// of the designer data we have.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "rules/Match.h"
#include "rules/ReplayCode.h"
#include "utils/GameMode.h"

namespace tessel::app {

/// The streams of a run seeded `seed`, drawn as the live game draws them (the run's own seed
/// and generator are left alone, so a replay can be played beside a game).
class SeededStreams final : public rules::MatchStreams {
public:
    explicit SeededStreams(uint64_t seed) : seed_(seed) {}
    rules::RandomSource& Open(uint64_t stream) override {
        rng_ = engine::Random::MakeGenerator(seed_, stream);
        return random_;
    }

private:
    uint64_t seed_;
    engine::Rng rng_;
    rules::RandomFrom<engine::Rng> random_{rng_};
};

/// What a match of a mode is made of, read from the designer data.
struct ModeData {
    GameMode mode = Mode_9X9;
    rules::MatchRules rules;
    std::vector<rules::MatchEntry> catalogue;
    /// The fingerprint a record of this mode's games carries.
    uint32_t fingerprint = 0;
};

/// Reads the mode's rules and catalogue; false with `error` when they cannot be read.
bool LoadModeData(GameMode mode, ModeData& out, std::string& error);

/// Reads a code and checks it against this game's designer data; None with the replay and the
/// data of its mode, else why it opens nothing (`out` and `data` left as they were).
rules::CodeProblem OpenReplayCode(const std::string& code, rules::Replay& out, ModeData& data);

}  // namespace tessel::app
