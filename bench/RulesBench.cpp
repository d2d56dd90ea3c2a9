// The rules alone: does any waiting shape fit (a tray of three and the pocket, every turn) on
// a half-full 9 × 9 and 12 × 12 board; any and which of three fit over the fixed cases (256
// half-full boards of each size, 4,096 triples of catalogue shapes); and one placement that
// completes three lines on 12 × 12.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "rules/FitCases.h"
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
    state.counters["fitting"] = Ones(fits);
}
void BM_AnyFitTrayAndPocketAllTurns9x9HalfFull(benchmark::State& state) { AnyFit(state, 9); }
void BM_AnyFitTrayAndPocketAllTurns12x12HalfFull(benchmark::State& state) { AnyFit(state, 12); }
BENCHMARK(BM_AnyFitTrayAndPocketAllTurns9x9HalfFull);
BENCHMARK(BM_AnyFitTrayAndPocketAllTurns12x12HalfFull);

/// Every board meets every triple in turn: the board changes each time, the triple every 256.
struct Cases {
    std::vector<Shape> catalogue = fit_cases::Catalogue();
    std::vector<Board> boards;
    std::vector<fit_cases::Triple> triples = fit_cases::Triples(catalogue);
    explicit Cases(int n) : boards(fit_cases::HalfFullBoards(n)) {}
};

/// The first of the three that fits, as it stands (no turning): the question "is a move left".
void BM_AnyOfThreeFit(benchmark::State& state) {
    const Cases cases(static_cast<int>(state.range(0)));
    uint64_t i = 0, found = 0;
    for (auto _ : state) {
        const Board& board = cases.boards[i & (fit_cases::kBoards - 1)];
        const fit_cases::Triple& t = cases.triples[(i >> 8) & (fit_cases::kTriples - 1)];
        int first = -1;
        for (int k = 0; k < 3; ++k)
            if (Fits(board, *t.waiting[k].shape, t.waiting[k].quarterTurns, false)) {
                first = k;
                break;
            }
        benchmark::DoNotOptimize(first);
        found += first >= 0;
        ++i;
    }
    state.counters["anyFits"] = static_cast<double>(found) / static_cast<double>(i);
}
BENCHMARK(BM_AnyOfThreeFit)->Arg(6)->Arg(8)->Arg(9)->Arg(12);

/// Which of the three fit: as they stand, or in any turn.
void WhichOfThreeFit(benchmark::State& state, bool allowTurning) {
    const Cases cases(static_cast<int>(state.range(0)));
    uint64_t i = 0, fitting = 0;
    for (auto _ : state) {
        const Board& board = cases.boards[i & (fit_cases::kBoards - 1)];
        const fit_cases::Triple& t = cases.triples[(i >> 8) & (fit_cases::kTriples - 1)];
        const uint32_t fits = FittingShapes(board, t.waiting, 3, allowTurning);
        benchmark::DoNotOptimize(fits);
        // Counted in place: a library call to count them would cost a fifth of the check.
        fitting += static_cast<uint64_t>(Ones(fits));
        ++i;
    }
    state.counters["fitting"] = static_cast<double>(fitting) / static_cast<double>(i);
}
void BM_WhichOfThreeFit(benchmark::State& state) { WhichOfThreeFit(state, false); }
void BM_WhichOfThreeFitAllTurns(benchmark::State& state) { WhichOfThreeFit(state, true); }
BENCHMARK(BM_WhichOfThreeFit)->Arg(6)->Arg(8)->Arg(9)->Arg(12);
BENCHMARK(BM_WhichOfThreeFitAllTurns)->Arg(6)->Arg(8)->Arg(9)->Arg(12);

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
