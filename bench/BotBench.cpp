// The bots on the rules alone: one whole game of a fixed seed a repetition (the simulator's
// own game, deals, checks and all), counted in placements a second; the smart bot on 9 × 9
// and the expert on the campaign's board.
#include <benchmark/benchmark.h>

#include <string>

#include "app/Simulator.h"

namespace {

using tessel::app::Bot;
using tessel::app::SimGameResult;
using tessel::app::SimOptions;
using tessel::app::Simulator;

void BotGame(benchmark::State& state, GameMode mode, Bot::Kind kind) {
    SimOptions o;
    o.mode = mode;
    o.bot = kind;
    o.seed = 20261225;
    o.acceptRescue = true;
    o.moveCap = 400;
    int64_t moves = 0;
    for (auto _ : state) {
        SimGameResult r;
        std::string error;
        if (!Simulator::PlayGame(o, 0, nullptr, r, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        moves += r.moves;
        benchmark::DoNotOptimize(r.movesHash);
    }
    state.counters["placements"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
}
void BM_SmartBotGame9x9(benchmark::State& state) { BotGame(state, Mode_9X9, Bot::Kind::Smart); }
void BM_ExpertBotGameCampaign(benchmark::State& state) { BotGame(state, MetaGame, Bot::Kind::Expert); }
BENCHMARK(BM_SmartBotGame9x9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpertBotGameCampaign)->Unit(benchmark::kMillisecond);

}  // namespace
