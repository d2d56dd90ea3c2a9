// Start-up cost of generating every sprite and sound.
#include <benchmark/benchmark.h>

#include "art/Art.h"
#include "art/Painters.h"

static void BM_MakeSprites(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(art::MakeSprites());
}
BENCHMARK(BM_MakeSprites)->Unit(benchmark::kMillisecond);

static void BM_MakeSounds(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(art::MakeSounds());
}
BENCHMARK(BM_MakeSounds)->Unit(benchmark::kMillisecond);

// The nine puzzle pictures alone: the largest sprites, all made at start-up.
static void BM_MakePuzzlePictures(benchmark::State& state) {
    for (auto _ : state) {
        art::SpriteMap pictures;
        art::AddPuzzleSprites(pictures);
        benchmark::DoNotOptimize(pictures);
    }
}
BENCHMARK(BM_MakePuzzlePictures)->Unit(benchmark::kMillisecond);
