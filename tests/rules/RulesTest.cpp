// The rules of a move as tables, with no scene: fits, lines, points, multipliers, step and
// combo, bombs, the bag, level targets, the rescue's lines, and the match that holds a game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/Bombs.h"
#include "rules/Fits.h"
#include "rules/Levels.h"
#include "rules/Match.h"
#include "rules/Place.h"
#include "rules/ShapeBag.h"

namespace {

using namespace tessel::rules;

/// A board drawn row by row: '#' block, 'B' bomb (counter 9), 'o' hole, '.' free; digits on a
/// second picture, when given, are the multipliers.
Board Draw(const std::vector<std::string>& picture, int subGrid = 3) {
    Board b(Geometry::Of(static_cast<int>(picture.size()), subGrid));
    for (int r = 0; r < b.Size(); ++r)
        for (int c = 0; c < b.Size(); ++c) {
            const int i = Bits::Index(r, c);
            switch (picture[static_cast<size_t>(r)][static_cast<size_t>(c)]) {
                case '#': b.filled.Set(i); break;
                case 'B': PlaceBomb(b, i, 9); break;
                case 'o': b.MakeHole(r, c); break;
                default: break;
            }
        }
    return b;
}

Shape Cells(const std::vector<std::pair<int, int>>& cells) {
    std::string error;
    auto s = Shape::FromCells(cells, error);
    EXPECT_TRUE(s) << error;
    return *s;
}

Bits At(const std::vector<std::pair<int, int>>& cells) {
    Bits b;
    for (auto [r, c] : cells) b.Set(Bits::Index(r, c));
    return b;
}

/// A generator for the tables: a fixed list of answers, then 0.
struct Scripted : RandomSource {
    std::vector<int> answers;
    size_t next = 0;
    int Range(int lo, int hi) override {
        const int a = next < answers.size() ? answers[next++] : 0;
        return hi <= lo ? lo : lo + a % (hi - lo);
    }
};

struct Lcg : RandomSource {
    uint64_t s;
    explicit Lcg(uint64_t seed) : s(seed) {}
    int Range(int lo, int hi) override {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return hi <= lo ? lo : lo + static_cast<int>((s >> 33) % static_cast<uint64_t>(hi - lo));
    }
};

TEST(RulesShape, TurnsClockwiseAndKeepTheFirstBlock) {
    // "X." / "X." / "XX" turned a quarter clockwise is "XXX" / "X..".
    const Shape l = Cells({{0, 0}, {1, 0}, {2, 0}, {2, 1}});
    const ShapeTurn& t = l.Turn(1);
    EXPECT_EQ(t.height, 2);
    EXPECT_EQ(t.width, 3);
    EXPECT_EQ(t.mask, At({{0, 0}, {0, 1}, {0, 2}, {1, 0}}));
    EXPECT_EQ(t.Row(0), 0);  // the first block, top of the L, goes to the top right
    EXPECT_EQ(t.Column(0), 2);
    EXPECT_EQ(l.Turn(4).mask, l.Turn(0).mask);
    EXPECT_EQ(l.Turn(-1).mask, l.Turn(3).mask);
    EXPECT_EQ(l.DistinctTurns(), 4);
    EXPECT_EQ(Cells({{0, 0}, {0, 1}, {1, 0}, {1, 1}}).DistinctTurns(), 1);
    EXPECT_EQ(Cells({{0, 0}, {0, 1}, {0, 2}}).DistinctTurns(), 2);
}

TEST(RulesShape, BadShapesAreRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(Shape::FromCells({}, error));
    EXPECT_NE(error.find("at least one"), std::string::npos);
    EXPECT_FALSE(Shape::FromCells({{0, 0}, {0, 5}}, error));
    EXPECT_NE(error.find("5 × 5"), std::string::npos);
    EXPECT_FALSE(Shape::FromCells({{1, 1}, {1, 1}}, error));
    EXPECT_FALSE(Shape::FromGrid(2, 2, {true, false, true}, error));
    EXPECT_FALSE(Board::Make(13, 3, error));
    EXPECT_NE(error.find("13"), std::string::npos);
    EXPECT_FALSE(Board::Make(9, 0, error));
    EXPECT_TRUE(Board::Make(12, 3, error));
}

TEST(RulesFits, Table) {
    const Shape one = Cells({{0, 0}});
    const Shape bar = Cells({{0, 0}, {0, 1}});
    // An L whose only place on this board is turned: the free cells are (0,0), (0,1), (0,2), (1,0).
    const Shape l = Cells({{0, 0}, {1, 0}, {2, 0}, {2, 1}});
    const Board lOnly = Draw({"...###", ".#####", "######", "######", "######", "######"});
    const Board oneFree = Draw({"######", "######", "##.###", "######", "######", "######"});
    const Board empty = Draw({"......", "......", "......", "......", "......", "......"});
    const Board holes = Draw({"o.o...", "......", "......", "......", "......", "......"});
    struct Case {
        const char* name;
        const Board* board;
        const Shape* shape;
        int turn;
        bool turning;
        bool fits;
    } cases[] = {
        {"one free cell takes a single", &oneFree, &one, 0, false, true},
        {"one free cell takes no bar", &oneFree, &bar, 0, true, false},
        {"the L as it stands", &lOnly, &l, 0, false, false},
        {"the L turned by the player", &lOnly, &l, 1, false, true},
        {"the L when turning is allowed", &lOnly, &l, 0, true, true},
        {"empty board", &empty, &l, 2, false, true},
        {"a hole is never free", &holes, &bar, 0, false, true},
    };
    for (const Case& c : cases) EXPECT_EQ(Fits(*c.board, *c.shape, c.turn, c.turning), c.fits) << c.name;
    EXPECT_TRUE(FitsAt(holes, bar.Turn(0), 0, 3));
    EXPECT_FALSE(FitsAt(holes, bar.Turn(0), 0, 1));
    EXPECT_FALSE(FitsAt(empty, bar.Turn(0), 0, 5));  // over the right edge
    EXPECT_FALSE(FitsAt(empty, bar.Turn(1), 5, 0));  // over the bottom edge
}

TEST(RulesFits, PlacementsAreExactlyTheCellByCellTestOnRandomBoards) {
    Lcg random(11);
    const std::vector<std::vector<std::pair<int, int>>> shapes = {
        {{0, 0}}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}, {{0, 0}, {1, 1}, {2, 2}}, {{0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 1}},
        {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}}, {{0, 0}, {4, 4}}};
    // Every way the check runs: one word (5), two words (6 to 9), two words where a box over
    // the right edge could wrap into the next row (10), three words (11, 12).
    for (int n : {1, 5, 6, 8, 9, 10, 11, 12})
        for (int trial = 0; trial < 40; ++trial) {
            Board b(Geometry::Of(n, 3));
            for (int i = 0; i < n * n; ++i)
                if (random.Range(0, 100) < 45) b.filled.Set(Bits::Index(i / n, i % n));
            for (const auto& cells : shapes) {
                const Shape s = Cells(cells);
                for (int t = 0; t < 4; ++t) {
                    const ShapeTurn& turn = s.Turn(t);
                    const Bits got = Placements(b, turn);
                    for (int r = 0; r < n; ++r)
                        for (int c = 0; c < n; ++c) {
                            bool fits = r + turn.height <= n && c + turn.width <= n;
                            for (int k = 0; k < turn.count && fits; ++k)
                                fits = !b.filled.Test(Bits::Index(r + turn.Row(k), c + turn.Column(k)));
                            ASSERT_EQ(got.Test(Bits::Index(r, c)), fits) << n << "×" << n << " at " << r << "," << c;
                            ASSERT_EQ(FitsAt(b, turn, r, c), fits);
                        }
                }
            }
        }
}

// The bit set's moves, counts and reads against their meaning bit by bit, with rows that
// straddle two words (row 4 takes bits 52 to 64, row 9 bits 117 to 129); some sets nearly full.
TEST(RulesBits, ShiftsRowsAndEndsMatchTheBitsOneByOne) {
    Lcg random(5);
    for (int trial = 0; trial < 200; ++trial) {
        Bits b;
        for (int i = 0; i < Bits::kSize; ++i)
            if (random.Range(0, 100) < (trial % 4 == 0 ? 2 : trial % 4 == 1 ? 97 : 40)) b.Set(i);
        int first = -1, last = -1, ones = 0;
        for (int i = 0; i < Bits::kSize; ++i)
            if (b.Test(i)) last = i, first = first < 0 ? i : first, ++ones;
        ASSERT_EQ(b.Count(), ones);
        ASSERT_EQ(b.First(), first);
        ASSERT_EQ(b.Last(), last);
        for (int k : {0, 1, kStride, 56, 63, 64, 65, 130, Bits::kSize - 1}) {
            const Bits down = b.Down(k), up = b.Up(k);
            for (int i = 0; i < Bits::kSize; ++i) {
                ASSERT_EQ(down.Test(i), i + k < Bits::kSize && b.Test(i + k)) << "down " << k << " bit " << i;
                ASSERT_EQ(up.Test(i), i - k >= 0 && b.Test(i - k)) << "up " << k << " bit " << i;
            }
        }
        for (int r = 0; r < kMaxBoardSize; ++r) {
            uint32_t row = 0;
            for (int c = 0; c < kStride; ++c) row |= static_cast<uint32_t>(b.Test(Bits::Index(r, c))) << c;
            ASSERT_EQ(b.Row(r), row) << "row " << r;
        }
    }
    EXPECT_EQ(Bits{}.Last(), -1);
}

TEST(RulesFits, AMoveIsLeftWhileTheOneStuckShapeCanGoIntoThePocket) {
    struct Case {
        int fits, stuck;
        bool pocketFree, moveLeft, hint;
    } cases[] = {
        {1, 2, false, true, false}, {0, 1, true, true, true}, {0, 2, true, false, false},
        {0, 1, false, false, false}, {0, 0, true, true, false}, {2, 1, true, true, false},
    };
    for (const Case& c : cases) {
        const MoveCheck m = CheckMoves(c.fits, c.stuck, c.pocketFree);
        EXPECT_EQ(m.moveLeft, c.moveLeft) << c.fits << " fit, " << c.stuck << " stuck";
        EXPECT_EQ(m.hintPocket, c.hint) << c.fits << " fit, " << c.stuck << " stuck";
    }
    const Shape single = Cells({{0, 0}}), bar = Cells({{0, 0}, {0, 1}});
    const Board oneFree = Draw({"######", "######", "##.###", "######", "######", "######"});
    const Waiting waiting[] = {{&bar, 0}, {&single, 0}, {nullptr, 0}, {&bar, 1}};
    EXPECT_EQ(FittingShapes(oneFree, waiting, 4, true), 0b0010u);
}

TEST(RulesPlace, LinesPointsAndMultipliers) {
    // The first line of a game: one row of 9 at ×1 scores 9, every cell rises to 2.
    Board b = Draw({"########.", ".........", ".........", ".........", ".........", ".........", ".........",
                    ".........", "........."});
    ScoreState s;
    PlaceOutcome o = Place(b, s, At({{0, 8}}));
    EXPECT_EQ(o.lines.rows.count, 1);
    EXPECT_EQ(o.score.points, 9);
    EXPECT_EQ(s.step, 1);
    EXPECT_EQ(s.combo, 1);
    EXPECT_EQ(b.multiplier[Bits::Index(0, 3)], 2);
    EXPECT_FALSE(b.filled.Any());
    // The row again with the column through its last cell: combo 2, step 2. The row's cells
    // score 2 × 2 × 2 each (72), the column's with 1 each but the crossing cell with 3.
    for (int c = 0; c < 8; ++c) b.filled.Set(Bits::Index(0, c));
    for (int r = 1; r < 9; ++r) b.filled.Set(Bits::Index(r, 8));
    int32_t cellPoints[Bits::kSize] = {};
    o = Place(b, s, At({{0, 8}}), 10, cellPoints);
    EXPECT_EQ(o.step, 2);
    EXPECT_EQ(o.combo, 2);
    EXPECT_EQ(o.score.points, 72 + (8 * 1 + 3) * 4);
    EXPECT_TRUE(o.score.crossing);
    EXPECT_EQ(cellPoints[Bits::Index(0, 8)], 2 * 4 + 3 * 4);
    EXPECT_EQ(b.multiplier[Bits::Index(0, 8)], 4);
    EXPECT_EQ(o.score.highest, 4);
    EXPECT_EQ(o.secondsAdded, 20);
    EXPECT_EQ(s.combo, 1);  // back to 1 once scored
    EXPECT_EQ(s.score, 9 + 72 + 44);
    // A placement with no line: no points, step back to 0; the next line scores with step 1.
    o = Place(b, s, At({{5, 5}}));
    EXPECT_EQ(o.lines.Count(), 0);
    EXPECT_EQ(o.score.points, 0);
    EXPECT_EQ(s.step, 0);
}

TEST(RulesPlace, CapSubGridsBombsAndHoles) {
    // A 6-cell row at 1,1,1,1,1,2 scores 7; a cell at 6 stays 6, one at 5 rises to 6.
    Board b = Draw({"#####.", "......", "......", "......", "......", "......"});
    b.multiplier[Bits::Index(0, 5)] = 2;
    b.multiplier[Bits::Index(0, 0)] = 6;
    b.multiplier[Bits::Index(0, 1)] = 5;
    ScoreState s;
    EXPECT_EQ(Place(b, s, At({{0, 5}})).score.points, 6 + 5 + 1 + 1 + 1 + 2);
    EXPECT_EQ(b.multiplier[Bits::Index(0, 0)], kMaxMultiplier);
    EXPECT_EQ(b.multiplier[Bits::Index(0, 1)], kMaxMultiplier);

    // A sub-grid of 9 × 9 completes, and a bomb in it goes with it.
    Board g = Draw({"##B......", "###......", "##.......", ".........", ".........", ".........", ".........",
                    ".........", "........."});
    s = {};
    PlaceOutcome o = Place(g, s, At({{2, 2}}));
    EXPECT_EQ(o.lines.grids.count, 1);
    EXPECT_EQ(o.lines.grids.ids[0], 0);
    EXPECT_EQ(o.bombsCleared.Count(), 1);
    EXPECT_FALSE(g.bombs.Any());
    EXPECT_EQ(o.score.points, 9);

    // A full line the placement does not touch stays (a bomb filled its last cell).
    Board full = Draw({"#.....", "B.....", "#.....", "#.....", "#.....", "#....."});
    s = {};
    EXPECT_EQ(Place(full, s, At({{0, 1}})).lines.Count(), 0);
    EXPECT_TRUE(full.filled.Test(Bits::Index(1, 0)));

    // Holes: a line through one completes only when holes count as filled, earns nothing
    // for the hole and leaves it a hole.
    for (bool asBlock : {false, true}) {
        Board h = Draw({"##o##.", "......", "......", "......", "......", "......"});
        h.holesCountAsFilled = asBlock;
        s = {};
        o = Place(h, s, At({{0, 5}}));
        EXPECT_EQ(o.lines.rows.count, asBlock ? 1 : 0);
        EXPECT_EQ(o.score.points, asBlock ? 5 : 0);
        EXPECT_TRUE(h.holes.Test(Bits::Index(0, 2)));
        EXPECT_EQ(h.multiplier[Bits::Index(0, 2)], 0);
    }
}

// Lines found from a board's near lines are the lines of the full walk, in the same order, for
// every place of every shape on dense boards (so that many lines are one shape short), with
// holes counting as filled or not, whole sub-grids, some cells beyond them and none at all.
TEST(RulesPlace, NearLinesCompleteExactlyTheLinesOfTheFullWalk) {
    Lcg random(23);
    const std::vector<std::vector<std::pair<int, int>>> shapes = {
        {{0, 0}}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 1}},
        {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}, {{0, 0}, {1, 1}}};
    struct Size {
        int n, subGrid;
    } sizes[] = {{5, 3}, {6, 3}, {8, 4}, {8, 3}, {9, 3}, {9, 1}, {10, 3}, {12, 3}, {7, 9}};
    int completing = 0;
    for (const Size& z : sizes)
        for (int trial = 0; trial < 30; ++trial) {
            Board b(Geometry::Of(z.n, z.subGrid));
            for (int i = 0; i < z.n * z.n; ++i) {
                const int roll = random.Range(0, 100);
                if (roll < 4) b.MakeHole(i / z.n, i % z.n);
                else if (roll < (trial % 2 ? 80 : 90)) b.filled.Set(Bits::Index(i / z.n, i % z.n));
            }
            b.holesCountAsFilled = trial % 3 == 0;
            for (const auto& cells : shapes) {
                const Shape shape = Cells(cells);
                const ShapeTurn& turn = shape.Turn(trial);
                // Found for this shape, for a bigger one (lines lacking more than it has too), or
                // for a bigger one and then narrowed to this one.
                const NearLines near = trial / 3 % 3 == 0 ? FindNearLines(b, turn.count)
                                       : trial / 3 % 3 == 1 ? FindNearLines(b, kMaxShapeCells)
                                                        : FindNearLines(FindNearLines(b, kMaxShapeCells), turn.count);
                Placements(b, turn).ForEach([&](int corner) {
                    const Bits landing = turn.mask.Up(corner);
                    const Lines want = CompletedLines(b, landing), got = CompletedLines(near, landing);
                    completing += want.Count() > 0;
                    for (auto [w, g] : {std::pair{&want.rows, &got.rows}, {&want.columns, &got.columns}, {&want.grids, &got.grids}})
                        ASSERT_EQ(std::vector<int>(w->begin(), w->end()), std::vector<int>(g->begin(), g->end()))
                            << z.n << "/" << z.subGrid << " trial " << trial << " corner " << corner;
                    // The whole placement too: points, multipliers and the cells left.
                    Board full = b, fast = b;
                    ScoreState fullScore{1, 1, 0}, fastScore{1, 1, 0};
                    const PlaceOutcome a = Place(full, fullScore, landing), o = Place(fast, fastScore, landing, near);
                    ASSERT_EQ(a.score.points, o.score.points);
                    ASSERT_EQ(a.cleared, o.cleared);
                    ASSERT_EQ(full.filled, fast.filled);
                    ASSERT_EQ(full.multiplier, fast.multiplier);
                    ASSERT_EQ(fullScore.step, fastScore.step);
                    ASSERT_EQ(fullScore.combo, fastScore.combo);
                });
            }
        }
    EXPECT_GT(completing, 500) << "the boards should give many placements that complete lines";
}

TEST(RulesPlace, SubGridsOfEveryBoard) {
    struct Case {
        int size, subGrid, grids;
    } cases[] = {{6, 3, 4}, {8, 4, 4}, {9, 3, 9}, {12, 3, 16}, {9, 9, 1}, {6, 9, 0}, {8, 3, 4}};
    for (const Case& c : cases) {
        const Geometry& g = Geometry::Of(c.size, c.subGrid);
        EXPECT_EQ(static_cast<int>(g.grids.size()), c.grids) << c.size << "/" << c.subGrid;
        for (const Bits& grid : g.grids) EXPECT_EQ(grid.Count(), c.subGrid * c.subGrid);
    }
    EXPECT_EQ(Geometry::Of(12, 3).GridAt(11, 11), 15);
    EXPECT_EQ(Geometry::Of(8, 3).GridAt(7, 7), -1);  // past the last whole square
}

TEST(RulesBombs, PlacementCountdownAndRescue) {
    // With a bomb every 5 moves at 9: the 5th move brings one, the 14th sets it off.
    Board b(Geometry::Of(9, 3));
    Scripted random;
    int off = -1;
    for (int move = 1; move <= 14 && off < 0; ++move) {
        if (CountDown(b).Any()) off = move;
        if (move == 5 && BombDue(move, 5)) PlaceBomb(b, PickBombCell(b, random), 9);
    }
    EXPECT_EQ(off, 14);
    EXPECT_FALSE(BombDue(6, 5));
    EXPECT_FALSE(BombDue(5, 0));

    // A row with one free cell never gets the bomb; no row with two: no bomb.
    Board rows = Draw({"#####.", "####..", "######", "######", "######", "######"});
    for (int a = 0; a < 4; ++a) {
        Scripted r;
        r.answers = {a};
        const int cell = PickBombCell(rows, r);
        EXPECT_TRUE(cell == Bits::Index(1, 4) || cell == Bits::Index(1, 5)) << cell;
    }
    Board none = Draw({"#####.", "####.#", "######", "######", "######", "######"});
    Scripted r;
    EXPECT_EQ(PickBombCell(none, r), -1);

    // A rescue takes the bombs at 0 to 4 and keeps the one at 5.
    Board rescue(Geometry::Of(6, 3));
    for (int c = 0; c < 6; ++c) PlaceBomb(rescue, Bits::Index(0, c), c);
    EXPECT_EQ(RemoveCriticalBombs(rescue).Count(), 5);
    EXPECT_EQ(rescue.bombs, At({{0, 5}}));
    EXPECT_TRUE(rescue.Free().Test(Bits::Index(0, 0)));
}

TEST(RulesBag, WeightsAndRounds) {
    EXPECT_EQ(WeightedPool({2, 0, 1, -1}), (std::vector<int>{0, 0, 2}));
    ShapeBag bag(WeightedPool({3, 1, 2}));
    Lcg random(5);
    for (int round = 0; round < 3; ++round) {
        std::vector<int> counts(3, 0);
        for (int i = 0; i < 6; ++i) ++counts[static_cast<size_t>(bag.Deal(random))];
        EXPECT_EQ(counts, (std::vector<int>{3, 1, 2})) << "round " << round;
    }
    // The shuffle's mapping is fixed: with every draw at 0 the front item goes to the back.
    std::vector<int> v = {1, 2, 3, 4};
    Scripted zero;
    Shuffle(v, zero);
    EXPECT_EQ(v, (std::vector<int>{2, 3, 4, 1}));
    ShapeBag empty;
    EXPECT_EQ(empty.Deal(random), -1);
}

TEST(RulesLevels, TargetsAndTheRescuesLines) {
    const int targets[] = {10, 50, 110, 150, 210, 250, 310};
    for (int l = 0; l < 7; ++l) EXPECT_EQ(NeededScoreFor(l), targets[l]) << "level " << l;
    EXPECT_EQ(MiddleLines(6, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(MiddleLines(8, 3), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(MiddleLines(9, 3), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(MiddleLines(12, 3), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(MiddleLines(9, 2), (std::vector<int>{3, 4}));

    // The rescue of a 9 × 9 board clears rows and columns 3 to 5, scores nothing, raises nothing.
    Board b(Geometry::Of(9, 3));
    b.filled = b.geometry->all;
    PlaceBomb(b, Bits::Index(4, 0), 2);
    EXPECT_EQ(ClearForRescue(b), 6);
    EXPECT_FALSE(b.bombs.Any());
    EXPECT_EQ(b.Free().Count(), 9 * 9 - 6 * 6);
    EXPECT_TRUE(b.Free().Test(Bits::Index(0, 4)));
    EXPECT_EQ(b.multiplier[Bits::Index(4, 4)], 1);
}

}  // namespace

// --- The match: a whole game's state and its operations -------------------------------------

namespace {
/// Every stream is the same answer (the bag is left in catalogue order, turns are 0).
struct ZeroStreams : MatchStreams {
    Scripted zero;
    std::vector<uint64_t> opened;
    RandomSource& Open(uint64_t stream) override {
        opened.push_back(stream);
        zero.next = 0;
        return zero;
    }
};

MatchRules SixBySix() {
    MatchRules r;
    r.boardSize = 6;
    r.subGrid = 3;
    return r;
}
}  // namespace

TEST(RulesMatch, AMoveCountsBombsRefillsAndEndsAsTheGameDoes) {
    ZeroStreams streams;
    MatchRules rules = SixBySix();
    rules.addBombs = true;
    rules.bombEvery = 2;
    rules.bombCounter = 1;
    // One entry of weight 0 never comes; the 1 × 3 bar fills the tray.
    Match match(rules, {{Cells({{0, 0}, {0, 1}, {0, 2}}), 1}, {Cells({{0, 0}}), 0}}, streams);
    match.NewGame(0);
    ASSERT_EQ(match.Tray().size(), 3u);
    for (const Held& h : match.Tray()) EXPECT_EQ(h.entry, 0);

    EXPECT_FALSE(match.Place({false, 0}, 0, 4).placed) << "hangs over the edge";
    MoveOutcome first = match.Place({false, 0}, 0, 0);
    ASSERT_TRUE(first.placed);
    EXPECT_EQ(first.bombPlaced, -1);
    EXPECT_TRUE(match.Tray()[0].Empty());
    EXPECT_FALSE(match.Refill().any) << "the tray refills only once it is empty";
    // The second move brings a bomb with one move to go; the third sets it off.
    MoveOutcome second = match.Place({false, 1}, 0, 3);
    ASSERT_TRUE(second.placed);
    EXPECT_EQ(second.place.lines.rows.count, 1) << "row 0 is full";
    EXPECT_GT(second.place.score.points, 0);
    ASSERT_GE(second.bombPlaced, 0);
    EXPECT_EQ(match.Check().ending, Ending::None);
    MoveOutcome third = match.Place({false, 2}, 5, 0);
    ASSERT_TRUE(third.placed);
    EXPECT_TRUE(third.bombsOff.Test(second.bombPlaced));
    EXPECT_TRUE(match.Refill().dealt[0]);
    EXPECT_EQ(match.Check().ending, Ending::BombBlast);
    EXPECT_EQ(match.TotalShapesPlaced(), 3);

    // The rescue takes the bomb away, once.
    ASSERT_TRUE(match.CanRescue());
    const RescueOutcome rescue = match.Rescue(Ending::BombBlast);
    EXPECT_TRUE(rescue.given);
    EXPECT_TRUE(rescue.bombsRemoved.Test(second.bombPlaced));
    EXPECT_EQ(match.Check().ending, Ending::None);
    EXPECT_FALSE(match.Rescue(Ending::GridFilled).given);
}

TEST(RulesMatch, AShapeLetGoOnCellsIsPlacedOnlyAsItStandsAndTurnsAndSlotsAreSetByHand) {
    ZeroStreams streams;
    // An L of three: (0,0), (1,0), (1,1) as dealt.
    Match match(SixBySix(), {{Cells({{0, 0}, {1, 0}, {1, 1}}), 1}, {Cells({{0, 0}}), 0}}, streams);
    match.NewGame(0);
    auto at = [](std::vector<std::pair<int, int>> cells) {
        Bits b;
        for (auto [r, c] : cells) b.Set(Bits::Index(r, c));
        return b;
    };
    struct Case {
        const char* what;
        Bits cells;
        bool placed;
    };
    for (const Case& c : {Case{"a turned L is not the one waiting", at({{2, 2}, {2, 3}, {3, 2}}), false},
                          Case{"a single cell is not the L", at({{2, 2}}), false},
                          Case{"the L cut by the board's edge", at({{0, 5}, {1, 5}, {1, 6}}), false}}) {
        EXPECT_FALSE(match.Place({false, 0}, c.cells).placed) << c.what;
        EXPECT_FALSE(match.Tray()[0].Empty()) << c.what;
    }
    EXPECT_EQ(match.TurnHeld({false, 0}, 1), 1);
    // Turned a quarter clockwise: (0,0), (0,1), (1,0).
    const MoveOutcome placed = match.Place({false, 0}, at({{2, 2}, {2, 3}, {3, 2}}));
    ASSERT_TRUE(placed.placed);
    EXPECT_TRUE(match.Tray()[0].Empty());
    EXPECT_EQ(match.TurnHeld({false, 0}, 1), -1) << "nothing waits there";
    EXPECT_FALSE(match.Place({false, 1}, at({{2, 2}, {3, 2}, {3, 3}})).placed) << "the cells are taken";

    match.SetHeld({true, 0}, {1, 6});
    EXPECT_EQ(match.Pocket().entry, 1);
    EXPECT_EQ(match.Pocket().turn, 2);
    EXPECT_TRUE(match.Place({true, 0}, at({{5, 5}})).placed);
    EXPECT_TRUE(match.PocketFree());
    match.SetHeld({false, 2}, {7, 0});
    EXPECT_TRUE(match.Tray()[2].Empty()) << "no such entry";
    EXPECT_EQ(match.TotalShapesPlaced(), 2);
}

TEST(RulesMatch, ASavedGameComesBackWithItsBoardAndTrayAndItsRescue) {
    ZeroStreams streams;
    MatchRules rules = SixBySix();
    rules.timed = true;
    rules.initialTime = 30;
    Match match(rules, {{Cells({{0, 0}, {1, 0}}), 2}}, streams);
    match.NewGame(3);
    ASSERT_TRUE(match.Place({false, 1}, 2, 2).placed);
    ASSERT_TRUE(match.Park(0));
    for (int i = 0; i < 5; ++i) match.Tick();
    ASSERT_TRUE(match.Rescue(Ending::TimeOver).given);
    const SavedMatch saved = match.Save();

    ZeroStreams other;
    Match resumed(rules, {{Cells({{0, 0}, {1, 0}}), 2}}, other);
    resumed.Restore(saved);
    EXPECT_EQ(resumed.GetBoard().filled.w[0], match.GetBoard().filled.w[0]);
    EXPECT_EQ(resumed.Pocket().entry, 0);
    EXPECT_TRUE(resumed.Tray()[0].Empty());
    EXPECT_EQ(resumed.Level(), 3);
    EXPECT_EQ(resumed.TotalShapesPlaced(), 1) << "a parked shape is not a placed one";
    EXPECT_FLOAT_EQ(resumed.RemainingTime(), 30) << "25 s left and the rescue's 15, up to the clock's 30";
    EXPECT_TRUE(resumed.CanRescue()) << "a resumed game has its rescue again";
    EXPECT_EQ(resumed.TotalLinesCompleted(), 0);
    ASSERT_EQ(other.opened.size(), 1u) << "the bag is shuffled afresh";
    EXPECT_EQ(other.opened[0], kShuffleStreams);
}

TEST(RulesMatch, AMatchOfAnotherModeGoesOnWithTheMovesAndDrawsOfTheLast) {
    ZeroStreams streams;
    Match last(SixBySix(), {{Cells({{0, 0}}), 1}}, streams);
    last.NewGame(0);
    ASSERT_TRUE(last.Place({false, 0}, 0, 0).placed);
    const uint64_t shuffled = last.DrawCounts().shuffles;
    ZeroStreams other;
    Match next(SixBySix(), {{Cells({{0, 0}}), 1}}, other);
    next.CarryOn(last);
    next.NewGame(0);
    EXPECT_EQ(next.TotalShapesPlaced(), 1);
    ASSERT_FALSE(other.opened.empty());
    EXPECT_EQ(other.opened[0], kShuffleStreams + shuffled) << "the run's next shuffle";
}

// A scripted placement takes any free cells and is a move like a shape's; a parked shape is a
// move for the bombs only; cells set up by hand are the board the next move plays on.
TEST(RulesMatch, CellsPlacedOrSetByHandAreMovesAndBoardsOfTheMatch) {
    ZeroStreams streams;
    MatchRules rules = SixBySix();
    rules.addBombs = true;
    rules.bombEvery = 2;
    rules.bombCounter = 3;
    Match match(rules, {{Cells({{0, 0}}), 1}}, streams);
    match.NewGame(0);
    for (int c = 0; c < 5; ++c) match.Fill(Bits::Index(0, c));
    match.SetMultiplier(Bits::Index(0, 2), 4);
    match.SetBomb(Bits::Index(3, 3), 5);

    Bits taken;
    taken.Set(Bits::Index(0, 4));
    taken.Set(Bits::Index(0, 5));
    EXPECT_FALSE(match.PlaceCells(taken).placed) << "(0, 4) holds a block";
    EXPECT_FALSE(match.PlaceCells({}).placed);
    EXPECT_EQ(match.TotalShapesPlaced(), 0) << "a refused placement is no move";

    Bits last;
    last.Set(Bits::Index(0, 5));
    const MoveOutcome row = match.PlaceCells(last);
    ASSERT_TRUE(row.placed);
    EXPECT_EQ(row.place.lines.rows.count, 1);
    EXPECT_EQ(row.cellPoints[static_cast<size_t>(Bits::Index(0, 2))], 4) << "the multiplier set by hand scores";
    EXPECT_EQ(match.GetBoard().multiplier[static_cast<size_t>(Bits::Index(0, 2))], 5);
    EXPECT_TRUE(row.bombsCounted.Test(Bits::Index(3, 3)));
    EXPECT_EQ(match.GetBoard().counter[static_cast<size_t>(Bits::Index(3, 3))], 4);
    EXPECT_EQ(match.TotalShapesPlaced(), 1);

    // The second move is due a bomb: parking brings it, and is not a placed shape.
    const MoveOutcome parked = match.ParkMove();
    ASSERT_GE(parked.bombPlaced, 0);
    EXPECT_EQ(match.GetBoard().counter[static_cast<size_t>(parked.bombPlaced)], 3);
    EXPECT_EQ(match.TotalShapesPlaced(), 1);

    match.Free(Bits::Index(3, 3));
    EXPECT_FALSE(match.GetBoard().bombs.Test(Bits::Index(3, 3)));
    EXPECT_FALSE(match.GetBoard().filled.Test(Bits::Index(3, 3)));
    rules.bombCounter = 8;
    match.Retune(rules);
    const int cell = match.PlaceRandomBomb();
    ASSERT_GE(cell, 0);
    EXPECT_EQ(match.GetBoard().counter[static_cast<size_t>(cell)], 8) << "the mode's count as it stands now";
}

// One rescue undoes every cause of the ending under way; a bonus clears its line and scores
// the line's blocks by their multipliers alone.
TEST(RulesMatch, ARescueForSeveralCausesAndABonusClear) {
    struct Case {
        const char* name;
        unsigned causes;
        bool stuck;
        int lines;
        float seconds;
        bool bombGone;
    } cases[] = {
        {"the clock and a bomb, a move left", (1u << 1) | (1u << 2), false, 0, 15, true},
        {"the clock and a bomb, nothing fits until the lines go", (1u << 1) | (1u << 2), true, 6, 15, true},
        {"a full board and a bomb: the bomb's rescue", (1u << 0) | (1u << 2), false, 0, 0, true},
        {"a full board alone", 1u << 0, false, 6, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZeroStreams streams;
        MatchRules rules = SixBySix();
        rules.timed = true;
        rules.initialTime = 60;
        Match match(rules, {{Cells({{0, 0}}), 1}}, streams);
        match.NewGame(0);
        match.SetRemainingTime(0);
        const int bomb = Bits::Index(0, 5);  // off the middle lines
        match.SetBomb(bomb, 0);
        int asked = 0;
        const RescueOutcome r = match.RescueFor(c.causes, [&](const Board&) { return !(c.stuck && asked++ == 0); });
        ASSERT_TRUE(r.given);
        EXPECT_EQ(r.linesCleared, c.lines);
        EXPECT_FLOAT_EQ(r.secondsAdded, c.seconds);
        EXPECT_EQ(r.bombsRemoved.Test(bomb), c.bombGone);
        EXPECT_EQ(match.TotalLinesCompleted(), c.lines);
        EXPECT_FALSE(match.CanRescue());
        EXPECT_FALSE(match.RescueFor(c.causes).given) << "once a game";
    }

    ZeroStreams streams;
    Match match(SixBySix(), {{Cells({{0, 0}}), 1}}, streams);
    match.NewGame(0);
    match.Fill(Bits::Index(1, 0));
    match.Fill(Bits::Index(1, 4));
    match.SetMultiplier(Bits::Index(1, 4), 3);
    match.Fill(Bits::Index(2, 0));
    const int64_t points = match.ClearByBonus(match.GetBoard().geometry->rows[1] | match.GetBoard().geometry->rows[2],
                                              match.GetBoard().geometry->rows[1]);
    EXPECT_EQ(points, 4) << "1 + 3, the first line only";
    EXPECT_EQ(match.Score().score, 4);
    EXPECT_EQ(match.Score().step, 0);
    EXPECT_FALSE(match.GetBoard().filled.Any());
    EXPECT_EQ(match.GetBoard().multiplier[static_cast<size_t>(Bits::Index(1, 4))], 3) << "no multiplier raised";
}
