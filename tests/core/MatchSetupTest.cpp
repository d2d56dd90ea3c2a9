// A saved game in the match's terms: the board, its multipliers and bombs, the tray and the
// pocket by catalogue entry and turn, and the counters.
#include <gtest/gtest.h>

#include <string>

#include "core/MatchSetup.h"

using Tessel::BombInfo;
using Tessel::MatchCatalogue;
using Tessel::ProgressData;
using Tessel::ShapeInfo;
namespace rules = tessel::rules;

namespace {

// Both entries share one name and one shape and differ only in the advanced flag: entry 0 is
// standard, entry 1 advanced. A lookup by name alone could not tell them apart. The four lists run
// in parallel, so an entry needs a push to each.
MatchCatalogue TwoEntries() {
    MatchCatalogue c;
    std::string error;
    for (bool advanced : {false, true}) {
        BlockShapeInfo info;
        info.blockShape.name = "Square2";
        c.entries.push_back({*rules::Shape::FromCells({{0, 0}, {0, 1}, {1, 0}, {1, 1}}, error), 1, "Square2"});
        c.infos.push_back(info);
        c.advanced.push_back(advanced);
        c.usable.push_back(true);
    }
    return c;
}

TEST(MatchSetup, ASavedGameBecomesTheMatchsBoardTrayAndCounters) {
    ProgressData d;
    // One string per row, each value closed by a semicolon. The 0 in row 0 reads as 1, and so do
    // the cells with no text, such as (1,2) and the whole of row 2.
    d.multiplayers = {"1;0;6;", "2;1;"};
    // The flag before the dash says whether the cell is free, so False means filled. Letter case
    // and the space in "true " make no difference, and the missing third row reads as free.
    d.gridData = {"True-TileA,False-Red,true -TileA", "FALSE-TileB,True-TileA,False-Blue"};
    d.currentShapesInfo = {ShapeInfo(false, "Square2", 90), ShapeInfo(), ShapeInfo(true, "Square2", 270),
                           ShapeInfo(false, "Gone", 0)};
    d.pocket = ShapeInfo(true, "Square2", 180);
    // Two bombs on the same cell, with counters 3 and 8, to show which one is kept.
    d.allBombInfo = {BombInfo(1, 2, 3), BombInfo(1, 2, 8)};
    d.score = 77;
    d.totalShapesPlaced = 12;
    d.remainingTimer = 30;
    rules::Bits holes;
    holes.Set(rules::Bits::Index(2, 2));
    // The holes and the level come in as arguments, not from the record: the level read back is 5,
    // though d.level was never set.
    const rules::SavedMatch s = Tessel::SavedMatchOf(d, TwoEntries(), 3, holes, 5);

    struct Cell {
        int r, c;
        bool filled;
        int multiplier;
    } cells[] = {{0, 0, false, 1}, {0, 1, true, 1}, {0, 2, false, 6}, {1, 0, true, 2},
                 {1, 1, false, 1}, {1, 2, true, 1}, {2, 0, false, 1}};
    for (const Cell& c : cells) {
        SCOPED_TRACE(std::to_string(c.r) + "," + std::to_string(c.c));
        // The same index addresses the bit sets and the flat multiplier and counter arrays.
        const int i = rules::Bits::Index(c.r, c.c);
        EXPECT_EQ(s.filled.Test(i), c.filled);
        EXPECT_EQ(s.multiplier[static_cast<size_t>(i)], c.multiplier) << "a played cell is worth at least 1";
    }
    EXPECT_TRUE(s.holes.Test(rules::Bits::Index(2, 2)));
    EXPECT_EQ(s.bombs.Count(), 1) << "a cell holds one bomb";
    EXPECT_EQ(s.counter[static_cast<size_t>(rules::Bits::Index(1, 2))], 3) << "the first entry for the cell";

    ASSERT_EQ(s.tray.size(), 4u);
    EXPECT_EQ(s.tray[0].entry, 0);
    EXPECT_EQ(s.tray[0].turn, 3) << "90 degrees against the clock are three quarter turns with it";
    EXPECT_TRUE(s.tray[1].Empty());
    EXPECT_EQ(s.tray[2].entry, 1) << "the advanced catalogue's entry";
    // 270 degrees against the clock is one quarter turn with it. The pocket's 180 is two turns
    // either way.
    EXPECT_EQ(s.tray[2].turn, 1);
    EXPECT_TRUE(s.tray[3].Empty()) << "a name no catalogue has";
    EXPECT_EQ(s.pocket.entry, 1);
    EXPECT_EQ(s.pocket.turn, 2);
    EXPECT_EQ(s.level, 5);
    EXPECT_EQ(s.score, 77);
    EXPECT_EQ(s.totalShapesPlaced, 12);
    EXPECT_EQ(s.remainingTime, 30);
}

TEST(MatchSetup, TheMatchIsWrittenAsTheSavedGameTextAndReadBack) {
    rules::SavedMatch m;
    // Cells the test does not touch are worth 1, which is where the last value of "0;1;" comes
    // from.
    m.multiplier.fill(1);
    m.filled.Set(rules::Bits::Index(0, 1));
    m.multiplier[static_cast<size_t>(rules::Bits::Index(0, 1))] = 3;
    // The hole is not set in filled, yet it is written as "False", and the tag function is told it
    // is filled: hence "Red10" and not "Tile".
    m.holes.Set(rules::Bits::Index(1, 0));
    m.multiplier[static_cast<size_t>(rules::Bits::Index(1, 0))] = 0;
    m.bombs.Set(rules::Bits::Index(1, 1));
    m.filled.Set(rules::Bits::Index(1, 1));
    m.counter[static_cast<size_t>(rules::Bits::Index(1, 1))] = 4;
    m.score = 90;
    m.totalLinesCompleted = 2;
    m.rescueDone = true;
    m.totalShapesPlaced = 8;
    ProgressData d;
    d.level = 3;
    const Tessel::CellTag tag = [](int r, int c, bool filled) {
        return filled ? "Red" + std::to_string(r) + std::to_string(c) : std::string("Tile");
    };
    Tessel::WriteSavedMatch(m, 2, tag, true, d);
    EXPECT_EQ(d.gridData, (std::vector<std::string>{"True-Tile,False-Red01", "False-Red10,False-Red11"})) << "a hole is written taken";
    EXPECT_EQ(d.multiplayers, (std::vector<std::string>{"1;3;", "0;1;"}));
    ASSERT_EQ(d.allBombInfo.size(), 1u);
    EXPECT_EQ(d.allBombInfo[0].remainCounter, 4);
    EXPECT_EQ(d.score, 90);
    EXPECT_EQ(d.totalLinesCompleted, 2);
    EXPECT_TRUE(d.rescueDone);
    EXPECT_EQ(d.totalShapesPlaced, 8);
    EXPECT_EQ(d.level, 3) << "not the match's to write";

    // The text writes a hole just like a filled cell, so the reader has to be given the holes
    // again.
    const rules::SavedMatch back = Tessel::SavedMatchOf(d, TwoEntries(), 2, m.holes, 0);
    EXPECT_EQ(back.filled.Test(rules::Bits::Index(0, 1)), true);
    EXPECT_EQ(back.multiplier[static_cast<size_t>(rules::Bits::Index(0, 1))], 3);
    EXPECT_TRUE(back.bombs.Test(rules::Bits::Index(1, 1)));
    EXPECT_EQ(back.counter[static_cast<size_t>(rules::Bits::Index(1, 1))], 4);
}

TEST(MatchSetup, TurnsAndAnglesGoBothWays) {
    for (int turn = 0; turn < 4; ++turn) EXPECT_EQ(Tessel::QuarterTurnsOf(Tessel::DegreesOf(turn)), turn);
    // A negative angle wraps: 90 degrees with the clock is one turn. A full circle comes back as
    // 0, not 4, so the result stays a valid turn.
    EXPECT_EQ(Tessel::QuarterTurnsOf(-90), 1);
    EXPECT_EQ(Tessel::QuarterTurnsOf(360), 0);
}

}  // namespace
