// Memory over many games in one process: a thousand games started one after another on the
// real Main scene (as the home screen's buttons start them, the last game cleared first) must
// leave the resident size where the first games put it. `rss_growth_mb` is the growth from
// after a warm-up of 50 games to after the next 1,000.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>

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

void StartGames(tessel::app::Drive& drive, int games) {
    for (int i = 0; i < games; ++i) {
        drive.HandleLine(R"({"cmd":"start","mode":"Mode_9X9"})");
        drive.HandleLine(R"({"cmd":"advance","seconds":0.5})");
    }
}

void BM_ResidentGrowthOverAThousandGames(benchmark::State& state) {
    tessel::app::HostOptions options;
    options.seed = 1;
    options.tutorialShown = true;
    tessel::app::Host host(options);
    if (!host.ok()) {
        state.SkipWithError(host.error().c_str());
        return;
    }
    tessel::app::Drive drive(host.runtime());
    StartGames(drive, 50);
    double growth = 0;
    for (auto _ : state) {
        const double before = ResidentMb();
        StartGames(drive, 1000);
        growth = ResidentMb() - before;
    }
    state.counters["rss_growth_mb"] = growth;
    state.counters["rss_mb"] = ResidentMb();
}
BENCHMARK(BM_ResidentGrowthOverAThousandGames)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
