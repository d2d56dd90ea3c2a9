// Replays: the turning point of a lost game of about 300 moves, and that game played again
// from its code. The counters say which move was found, how many moves the game had and how
// long its code is.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "app/Bot.h"
#include "app/MatchShapes.h"
#include "app/Replays.h"
#include "app/TurningPoint.h"
#include "rules/Levels.h"
#include "rules/ReplayCode.h"
#include "rules/RecordPlay.h"

namespace {

using tessel::app::Bot;
using tessel::app::ModeData;
namespace rules = tessel::rules;

struct LostGame {
    ModeData data;
    uint64_t seed = 0;
    rules::GameRecord record;
};

/// A game `kind` plays to its end at a level it cannot reach, a second a move, the rescue declined.
int PlayToTheEnd(const ModeData& data, Bot::Kind kind, uint64_t seed, rules::GameRecord& record) {
    tessel::app::SeededStreams streams(seed);
    rules::Match match(data.rules, data.catalogue, streams);
    match.NewGame(rules::kLastLevel);
    Bot bot(kind, seed);
    int moves = 0;
    while (match.Check().ending == rules::Ending::None && moves < 1000) {
        const std::optional<Bot::Move> m = bot.Choose(match.GetBoard(), tessel::app::ShapesOf(match), {match.Score(), 0});
        if (m) match.Place({m->pocket, m->slot}, m->row, m->column);
        else if (!match.Park(tessel::app::LoneSlot(match))) break;
        ++moves;
        match.Refill();
        // A timed game runs its clock by a second a move.
        match.Tick();
    }
    record = match.Record();
    return moves;
}

/// The first seed whose game on `mode` played by `kind` ends between 290 and 310 moves, found
/// or not a turning point as asked.
const LostGame& GameOf(GameMode mode, Bot::Kind kind, bool withTurningPoint) {
    static std::map<std::tuple<int, Bot::Kind, bool>, LostGame> games;
    LostGame& g = games[{mode, kind, withTurningPoint}];
    if (!g.record.steps.empty()) return g;
    std::string error;
    if (!tessel::app::LoadModeData(mode, g.data, error)) std::fprintf(stderr, "%s\n", error.c_str());
    for (uint64_t seed = 1; seed < 2000; ++seed) {
        const int moves = PlayToTheEnd(g.data, kind, seed, g.record);
        if (moves < 290 || moves > 310) continue;
        if (tessel::app::FindTurningPoint(g.record, g.data, seed).has_value() != withTurningPoint) continue;
        g.seed = seed;
        return g;
    }
    std::fprintf(stderr, "no game of %s lasts about 300 moves\n", GameModeName(mode).c_str());
    return g;
}

void TurningPointOf(benchmark::State& state, GameMode mode, Bot::Kind kind, bool withTurningPoint) {
    const LostGame& g = GameOf(mode, kind, withTurningPoint);
    std::optional<tessel::app::TurningPoint> tp;
    for (auto _ : state) {
        tp = tessel::app::FindTurningPoint(g.record, g.data, g.seed);
        benchmark::DoNotOptimize(tp);
    }
    state.counters["moves"] = g.record.Moves();
    state.counters["found"] = tp ? tp->move : -1;
    state.counters["codeChars"] = static_cast<double>(rules::EncodeReplay({mode, g.seed, g.record}).size());
}
void BM_TurningPointOf300MoveGame9x9(benchmark::State& state) { TurningPointOf(state, Mode_9X9, Bot::Kind::Smart, true); }

BENCHMARK(BM_TurningPointOf300MoveGame9x9)->Unit(benchmark::kMillisecond);

void BM_ReplayOf300MoveGameFromItsCode(benchmark::State& state) {
    const LostGame& g = GameOf(Mode_9X9, Bot::Kind::Smart, true);
    const std::string code = rules::EncodeReplay({Mode_9X9, g.seed, g.record});
    for (auto _ : state) {
        rules::Replay replay;
        ModeData data;
        tessel::app::OpenReplayCode(code, replay, data);
        tessel::app::SeededStreams streams(replay.seed);
        rules::Match match(data.rules, data.catalogue, streams);
        benchmark::DoNotOptimize(rules::PlayRecord(replay.record, match));
    }
    state.counters["codeChars"] = static_cast<double>(code.size());
}
BENCHMARK(BM_ReplayOf300MoveGameFromItsCode)->Unit(benchmark::kMillisecond);

}  // namespace
