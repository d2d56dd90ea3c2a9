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

MatchCatalogue TwoEntries() {
    MatchCatalogue c;
    std::string error;
    for (bool advanced : {false, true}) {
        BlockShapeInfo info;
        info.blockShape.name = "Square2";
        c.entries.push_back({*rules::Shape::FromCells({{0, 0}, {0, 1}, {1, 0}, {1, 1}}, error), 1});
        c.infos.push_back(info);
        c.advanced.push_back(advanced);
        c.usable.push_back(true);
    }
    return c;
}

TEST(MatchSetup, ASavedGameBecomesTheMatchsBoardTrayAndCounters) {
    ProgressData d;
    d.multiplayers = {"1;0;6;", "2;1;"};
    d.gridData = {"True-TileA,False-Red,true -TileA", "FALSE-TileB,True-TileA,False-Blue"};
    d.currentShapesInfo = {ShapeInfo(false, "Square2", 90), ShapeInfo(), ShapeInfo(true, "Square2", 270),
                           ShapeInfo(false, "Gone", 0)};
    d.pocket = ShapeInfo(true, "Square2", 180);
    d.allBombInfo = {BombInfo(1, 2, 3), BombInfo(1, 2, 8)};
    d.score = 77;
    d.totalShapesPlaced = 12;
    d.remainingTimer = 30;
    rules::Bits holes;
    holes.Set(rules::Bits::Index(2, 2));
    const rules::SavedMatch s = Tessel::SavedMatchOf(d, TwoEntries(), 3, holes, 5);

    struct Cell {
        int r, c;
        bool filled;
        int multiplier;
    } cells[] = {{0, 0, false, 1}, {0, 1, true, 1}, {0, 2, false, 6}, {1, 0, true, 2},
                 {1, 1, false, 1}, {1, 2, true, 1}, {2, 0, false, 1}};
    for (const Cell& c : cells) {
        SCOPED_TRACE(std::to_string(c.r) + "," + std::to_string(c.c));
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
    EXPECT_EQ(s.tray[2].turn, 1);
    EXPECT_TRUE(s.tray[3].Empty()) << "a name no catalogue has";
    EXPECT_EQ(s.pocket.entry, 1);
    EXPECT_EQ(s.pocket.turn, 2);
    EXPECT_EQ(s.level, 5);
    EXPECT_EQ(s.score, 77);
    EXPECT_EQ(s.totalShapesPlaced, 12);
    EXPECT_EQ(s.remainingTime, 30);
}

TEST(MatchSetup, TurnsAndAnglesGoBothWays) {
    for (int turn = 0; turn < 4; ++turn) EXPECT_EQ(Tessel::QuarterTurnsOf(Tessel::DegreesOf(turn)), turn);
    EXPECT_EQ(Tessel::QuarterTurnsOf(-90), 1);
    EXPECT_EQ(Tessel::QuarterTurnsOf(360), 0);
}

}  // namespace
