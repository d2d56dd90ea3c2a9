// The rules alone: does any waiting shape fit (a tray of three and the pocket, every turn) on
// a half-full 9 × 9 and 12 × 12 board, and one placement that completes three lines on 12 × 12.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "rules/Fits.h"
#include "rules/Place.h"

namespace {

using namespace tessel::rules;

Shape Cells(const std::vector<std::pair<int, int>>& cells) {
    std::string error;
    return *Shape::FromCells(cells, error);
}

/// Half the cells filled, the same ones every run.
Board HalfFull(int n) {
    Board b(Geometry::Of(n, 3));
    uint64_t s = 12345;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            s = s * 6364136223846793005ULL + 1442695040888963407ULL;
            if ((s >> 33) & 1u) b.filled.Set(Bits::Index(r, c));
        }
    return b;
}

void AnyFit(benchmark::State& state, int n) {
    const Board board = HalfFull(n);
    // An L, a T, a bar of three and a plus: the tray and the pocket.
    const Shape shapes[] = {Cells({{0, 0}, {1, 0}, {2, 0}, {2, 1}}), Cells({{0, 0}, {0, 1}, {0, 2}, {1, 1}}),
                            Cells({{0, 0}, {0, 1}, {0, 2}}), Cells({{0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 1}})};
    const Waiting waiting[] = {{&shapes[0], 0}, {&shapes[1], 1}, {&shapes[2], 0}, {&shapes[3], 0}};
    uint32_t fits = 0;
    for (auto _ : state) {
        fits = FittingShapes(board, waiting, 4, true);
        benchmark::DoNotOptimize(fits);
    }
    state.counters["fitting"] = __builtin_popcount(fits);
}
void BM_AnyFitTrayAndPocketAllTurns9x9HalfFull(benchmark::State& state) { AnyFit(state, 9); }
void BM_AnyFitTrayAndPocketAllTurns12x12HalfFull(benchmark::State& state) { AnyFit(state, 12); }
BENCHMARK(BM_AnyFitTrayAndPocketAllTurns9x9HalfFull);
BENCHMARK(BM_AnyFitTrayAndPocketAllTurns12x12HalfFull);

void BM_PlaceCompletingThreeLines12x12(benchmark::State& state) {
    // Row 0, column 0 and the top-left sub-grid full but for (0, 0), with raised multipliers.
    Board start(Geometry::Of(12, 3));
    start.filled = start.geometry->rows[0] | start.geometry->columns[0] | start.geometry->grids[0];
    start.filled.Reset(Bits::Index(0, 0));
    for (int i = 0; i < 12; ++i) start.multiplier[static_cast<size_t>(Bits::Index(i, i))] = 3;
    Bits landing;
    landing.Set(Bits::Index(0, 0));
    int lines = 0;
    for (auto _ : state) {
        Board b = start;
        ScoreState s{2, 1, 0};
        const PlaceOutcome o = Place(b, s, landing, 10);
        lines = o.lines.Count();
        benchmark::DoNotOptimize(o);
    }
    state.counters["lines"] = lines;
}
BENCHMARK(BM_PlaceCompletingThreeLines12x12);

}  // namespace
