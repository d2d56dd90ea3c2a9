// Start-up cost of generating every sprite and sound.
#include <benchmark/benchmark.h>

#include "art/Art.h"

static void BM_MakeSprites(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(art::MakeSprites());
}
BENCHMARK(BM_MakeSprites)->Unit(benchmark::kMillisecond);

static void BM_MakeSounds(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(art::MakeSounds());
}
BENCHMARK(BM_MakeSounds)->Unit(benchmark::kMillisecond);
