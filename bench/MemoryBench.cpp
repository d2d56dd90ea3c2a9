// Memory over many games in one process: a thousand games started one after another on the
// real Main scene (as the home screen's buttons start them, the last game cleared first) must
// leave the resident size where the first games put it. `rss_growth_mb` is the growth from
// after a warm-up of 50 games to after the next 1,000.
//
// The short games are played as a player plays them: two shapes dragged onto the board, then
// the pause screen's Restart. Presses, drags and their sounds are what an untouched game never
// makes, so they get their own count. Their warm-up is long enough for the records kept only up
// to a bound (the silent sound device's latest plays) to be full. The resident size of a later
// repetition reuses what the one before freed, so `heap_growth_kb`, the growth of the bytes
// allocated and not freed, is the count that shows a kept entry per game.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/Bot.h"
#include "app/BotView.h"
#include "app/Drive.h"
#include "app/Host.h"

namespace {

/// The resident size of this process now, in MB (not the peak: growth is what is measured).
double ResidentMb() {
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// The bytes allocated and not yet freed, in KB.
double HeapInUseKb() { return static_cast<double>(mallinfo2().uordblks) / 1024.0; }

using nlohmann::json;

json Ask(tessel::app::Drive& drive, const json& cmd) { return json::parse(drive.HandleLine(cmd.dump())); }

/// Plays `warmUp` games and then 1,000 measured ones on one driven Main scene; `play(drive,
/// games)` plays that many and returns the moves made.
template <class Play>
void MeasureGrowth(benchmark::State& state, int warmUp, Play play) {
    tessel::app::HostOptions options;
    options.seed = 1;
    options.tutorialShown = true;
    tessel::app::Host host(options);
    if (!host.ok()) {
        state.SkipWithError(host.error().c_str());
        return;
    }
    tessel::app::Drive drive(host.runtime());
    play(drive, warmUp);
    double growth = 0, heapGrowth = 0;
    int moves = 0;
    for (auto _ : state) {
        const double before = ResidentMb(), heapBefore = HeapInUseKb();
        moves = play(drive, 1000);
        growth = ResidentMb() - before;
        heapGrowth = HeapInUseKb() - heapBefore;
    }
    state.counters["rss_growth_mb"] = growth;
    state.counters["heap_growth_kb"] = heapGrowth;
    state.counters["rss_mb"] = ResidentMb();
    if (moves > 0) state.counters["moves"] = moves;
}

int StartGames(tessel::app::Drive& drive, int games) {
    for (int i = 0; i < games; ++i) {
        Ask(drive, {{"cmd", "start"}, {"mode", "Mode_9X9"}});
        Ask(drive, {{"cmd", "advance"}, {"seconds", 0.5}});
    }
    return 0;
}

void BM_ResidentGrowthOverAThousandGames(benchmark::State& state) { MeasureGrowth(state, 50, StartGames); }
BENCHMARK(BM_ResidentGrowthOverAThousandGames)->Iterations(1)->Unit(benchmark::kSecond);

/// Drags one shape the bot picks onto the board; first answers whatever covers the game.
/// False when no shape goes anywhere.
bool PlayOneMove(tessel::app::Drive& drive, tessel::app::Bot& bot) {
    if (auto answer = tessel::app::AnswerToCover(Ask(drive, {{"cmd", "objects"}}))) {
        Ask(drive, {{"cmd", "tap"}, {"object", *answer}});
        Ask(drive, {{"cmd", "advance"}, {"seconds", 0.5}});
    }
    const json s = Ask(drive, {{"cmd", "state"}}).value("state", json::object());
    if (!s.contains("board") || s["board"].empty()) return false;
    const auto move = bot.Choose(tessel::app::BoardFromState(s), tessel::app::ShapesFromState(s), {});
    if (!move) return false;
    json drag{{"cmd", "drag"}, {"row", move->firstRow}, {"col", move->firstColumn}};
    if (move->pocket) drag["slot"] = "pocket";
    else drag["slot"] = move->slot;
    // A shape dealt a moment ago may still be sliding in.
    for (int tries = 0; tries < 8 && !Ask(drive, drag).value("ok", false); ++tries) Ask(drive, {{"cmd", "advance"}, {"seconds", 0.25}});
    Ask(drive, {{"cmd", "advance"}, {"seconds", 0.5}});
    return true;
}

void BM_ResidentGrowthOverAThousandShortGames(benchmark::State& state) {
    tessel::app::Bot bot(tessel::app::Bot::Kind::Greedy, 1);
    bool started = false;
    // Games of two moves each, every one ended by the pause screen's Restart.
    MeasureGrowth(state, 1500, [&](tessel::app::Drive& drive, int games) {
        if (!started) {
            Ask(drive, {{"cmd", "start"}, {"mode", "Mode_9X9"}});
            Ask(drive, {{"cmd", "advance"}, {"seconds", 1.0}});
            started = true;
        }
        int moves = 0;
        for (int i = 0; i < games; ++i) {
            for (int m = 0; m < 2; ++m) moves += PlayOneMove(drive, bot) ? 1 : 0;
            Ask(drive, {{"cmd", "tap"}, {"object", "PauseButton"}});
            Ask(drive, {{"cmd", "advance"}, {"seconds", 0.5}});
            Ask(drive, {{"cmd", "tap"}, {"object", "BtnRestart"}});
            Ask(drive, {{"cmd", "advance"}, {"seconds", 1.0}});
        }
        return moves;
    });
}
BENCHMARK(BM_ResidentGrowthOverAThousandShortGames)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
