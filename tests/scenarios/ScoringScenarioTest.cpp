// Scoring on the real game screen: line points with combo and step, multipliers rising and
// capped, crossings, bonus clears, the shown score catching up dot by dot, and the targets.
#include <gtest/gtest.h>

#include "core/ScoreAnimator.h"
#include "profile/LocalizationManager.h"
#include "profile/ProfileManager.h"
#include "scenarios/CoreScene.h"

using Tessel::XYstruct;
using Tessel::Localization::LocalizationManager;

namespace {

struct Scoring : core_test::CoreScene, ::testing::Test {};

TEST_F(Scoring, FirstRowScoresNineAndRaisesEveryCellToTwo) {
    Start(MetaGame);
    Place(Row(8, 9, {8}));
    EXPECT_EQ(score().stepMultiplier, 0) << "no line yet";
    Played();
    auto r = Place({{8, 8}});
    EXPECT_EQ(r.rows, std::vector<int>{8});
    EXPECT_EQ(Played(), (std::vector<std::string>{"sfx-line-1", "sfx-place"}));
    EXPECT_EQ(score().GetScore(), 9);
    EXPECT_EQ(score().stepMultiplier, 1);
    EXPECT_EQ(score().comboMultiplier, 1) << "reset once the points are in";
    for (int c = 0; c < 9; ++c) EXPECT_EQ(Cell(8, c).multiplier, 2) << c;
    EXPECT_EQ(score().scoreAnimator->text->text, "+9");
    EXPECT_EQ(ui().totalLinesCompleted, 1);
    EXPECT_EQ(cubes().GetMaxMulti(), 2);

    // The true score is in at once; the label climbs one point per arriving dot.
    EXPECT_LT(score().oldScore, 9);
    Settle();
    EXPECT_EQ(score().oldScore, 9);
    EXPECT_EQ(score().txtScore->text, "9");
    for (int c = 0; c < 9; ++c) {
        EXPECT_TRUE(Cell(8, c).isAvailable);
        EXPECT_FALSE(Cell(8, c).isFilled);
        EXPECT_EQ(Cell(8, c).assignedSpriteTag, Cell(8, c).defaultSpriteTag);
    }
}

// The row is cleared again together with a column through it, right after a placement
// that completed a sub-grid: combo 2, step 2. The row scores 9 × 2 × 2 × 2 = 72, the column's
// eight cells at ×1 score 4 each, and the crossing cell, visited a second time, 3 × 4.
TEST_F(Scoring, RowAndColumnWithComboAndStep) {
    Start(MetaGame);
    Place(Row(8, 9));
    Settle();
    Place(Row(8, 9, {4}));
    Place(Column(4, 9, {8}));
    Place({{0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}});
    auto grid = Place({{0, 0}});
    ASSERT_EQ(grid.grids, std::vector<int>{0});
    ASSERT_TRUE(grid.rows.empty() && grid.columns.empty());
    EXPECT_EQ(score().stepMultiplier, 1);
    const int before = score().GetScore();
    EXPECT_EQ(before, 9 + 9);
    Settle();

    auto both = Place({{8, 4}});
    EXPECT_EQ(both.rows, std::vector<int>{8});
    EXPECT_EQ(both.columns, std::vector<int>{4});
    EXPECT_EQ(score().stepMultiplier, 2);
    EXPECT_EQ(score().GetScore() - before, 72 + 8 * 4 + 3 * 4);
    EXPECT_EQ(Cell(8, 4).multiplier, 4) << "raised once per line";
    EXPECT_EQ(Cell(8, 0).multiplier, 3);
    EXPECT_EQ(Cell(0, 4).multiplier, 2);
    EXPECT_EQ(cubes().GetMaxMulti(), 4);
    EXPECT_EQ(score().scoreAnimator->stepText->text, LocalizationManager::GetTextWithTag("txtStep1"));
    EXPECT_EQ(score().scoreAnimator->comboText->text, LocalizationManager::GetTextWithTag("txtCombo1"));
    EXPECT_FALSE(score().crossing) << "the celebration consumed it";
    EXPECT_EQ(ui().totalLinesCompleted, 2 + 2);
    Settle(8.0);  // the crossing cell alone flies 20 dots
    EXPECT_EQ(score().oldScore, score().GetScore()) << "the crossing cell's dots paid out both lines";
}

TEST_F(Scoring, MultiplierRisesByOneAndStopsAtSix) {
    struct Case {
        int before, after;
    };
    for (Case k : {Case{1, 2}, Case{4, 5}, Case{5, 6}, Case{6, 6}}) {
        Start(Mode_6X6);
        Cell(2, 3).multiplier = k.before;
        Place(Row(2, 6));
        EXPECT_EQ(Cell(2, 3).multiplier, k.after) << k.before;
        EXPECT_EQ(score().GetScore(), 5 + k.before) << k.before;
        // The panel hears of every raise; a cell already at 6 is not raised.
        EXPECT_EQ(cubes().GetMaxMulti(), k.before < 6 ? std::max(2, k.after) : 2) << k.before;
    }
}

// A 6-cell row of multipliers 1, 1, 1, 1, 1 and 2 scores 7; the label reaches 7 after 7 dots.
TEST_F(Scoring, ShownScoreCatchesUpDotByDot) {
    Start(Mode_6X6);
    Cell(0, 5).multiplier = 2;
    Place(Row(0, 6));
    EXPECT_EQ(score().GetScore(), 7);
    EXPECT_EQ(score().scoreAnimator->text->text, "+7");
    rt.Advance(0.35);  // the cells' turning points: dots start flying
    EXPECT_LT(score().oldScore, 7);
    Settle();
    EXPECT_EQ(score().oldScore, 7);
    EXPECT_FLOAT_EQ(score().progressBar->value(), 7.0f / 10.0f);
}

// Playing fast: the same row is cleared again while its cells' dots still fly, and another
// line lands meanwhile. The shown score never runs past the true score and ends on it.
TEST_F(Scoring, FastPlayShowsEveryPointExactlyOnce) {
    Start(Mode_6X6);
    Place(Row(0, 6));
    rt.Advance(0.4);  // the first dots are flying
    Place(Row(0, 6));
    rt.Advance(0.1);
    Place(Column(3, 6));
    rt.Advance(0.45);
    board().ClearRows({0}, true);  // a bonus on the row, its cells still paying out
    for (int i = 0; i < 40; ++i) {
        rt.Advance(0.5);
        ASSERT_LE(score().oldScore, score().GetScore()) << "after " << i * 0.5 << " s";
    }
    EXPECT_EQ(score().oldScore, score().GetScore());
    EXPECT_EQ(score().txtScore->text, std::to_string(score().GetScore()));
}

TEST_F(Scoring, PlacementWithoutLinesResetsTheStep) {
    Start(Mode_6X6);
    Place(Row(0, 6));
    EXPECT_EQ(score().stepMultiplier, 1);
    Place({{3, 3}});
    EXPECT_EQ(score().stepMultiplier, 0);
    EXPECT_EQ(score().GetScore(), 6);
    Settle();
    Place(Row(1, 6));
    EXPECT_EQ(score().stepMultiplier, 1) << "a new run of steps";
    EXPECT_EQ(score().GetScore(), 6 + 6);
}

TEST_F(Scoring, StepAndComboTextsFollowTheCounts) {
    Start(Mode_6X6);
    Place(Row(0, 6));
    Settle();
    Place(Row(1, 6));
    EXPECT_EQ(score().scoreAnimator->stepText->text, LocalizationManager::GetTextWithTag("txtStep1"));
    Settle();
    Place(Row(2, 6));
    EXPECT_EQ(score().scoreAnimator->stepText->text, LocalizationManager::GetTextWithTag("txtStep2"));
    Settle();

    // Row 0, column 0 and sub-grid 0 at once.
    Start(Mode_6X6);
    Place({{0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 1}, {2, 2}, {0, 3}, {0, 4}, {0, 5}, {3, 0}, {4, 0}, {5, 0}});
    auto combo = Place({{0, 0}, {1, 0}, {2, 0}});
    ASSERT_EQ(combo.linesCompleted, 3) << "row 0, column 0 and sub-grid 0";
    EXPECT_EQ(score().comboMultiplier, 1);
    EXPECT_EQ(score().scoreAnimator->comboText->text, LocalizationManager::GetTextWithTag("txtCombo2"));
    EXPECT_FALSE(LocalizationManager::GetTextWithTag("txtCombo2").empty());
}

// A row bonus on occupied cells of multipliers 1, 2 and 3 adds their sum, counts no line and
// raises nothing.
TEST_F(Scoring, BonusClearScoresWithoutRaisingMultipliers) {
    Start(Mode_6X6);
    Place({{4, 0}, {4, 2}, {4, 5}});
    Cell(4, 2).multiplier = 2;
    Cell(4, 5).multiplier = 3;
    board().ClearRows({4}, true);
    EXPECT_EQ(score().GetScore(), 6);
    EXPECT_EQ(ui().totalLinesCompleted, 0);
    Settle();
    EXPECT_EQ(Cell(4, 0).multiplier, 1);
    EXPECT_EQ(Cell(4, 2).multiplier, 2);
    EXPECT_EQ(Cell(4, 5).multiplier, 3);
    EXPECT_TRUE(Cell(4, 5).isAvailable);
    EXPECT_EQ(score().oldScore, 6) << "each block's dots show its multiplier";

    // The sub-grid bonus adds each block on its own.
    Place({{0, 0}, {1, 1}});
    Cell(1, 1).multiplier = 4;
    board().ClearGrids({0}, true);
    EXPECT_EQ(score().GetScore(), 6 + 1 + 4);
}

TEST_F(Scoring, LevelTargets) {
    const int targets[] = {10, 50, 110, 150, 210, 250, 310};
    for (int level = 0; level <= 6; ++level) {
        engine::Prefs::SetInt(Tessel::ProfileManager::CurrentLevelKey(Mode_9X9), level);
        Start(Mode_9X9);
        EXPECT_EQ(score().neededScore(), targets[level]) << level;
        EXPECT_EQ(score().maxScore, targets[level]) << level;
        EXPECT_EQ(score().levelCompleteScoreText->text, std::to_string(targets[level])) << level;
        EXPECT_EQ(score().levelText->text, std::to_string(level)) << level;
    }
}

TEST_F(Scoring, GameStartShowsBestScoreStageAndResetsTheCounters) {
    engine::Prefs::SetInt(Tessel::ProfileManager::BestScoreKey(Mode_12X12), 12345);
    engine::Prefs::SetInt(Tessel::ProfileManager::CurrentLevelKey(Mode_12X12), 4);
    Start(Mode_12X12);
    EXPECT_EQ(score().txtBestScore->text, "12,345");
    EXPECT_EQ(score().textCurrentLevel->text, "2") << "level 4 is the second stage of the second meta level";
    EXPECT_EQ(score().textNextLevel->text, "3");
    Place(Row(0, 12));
    EXPECT_GT(score().GetScore(), 0);
    ui().ResetGame();
    EXPECT_EQ(score().GetScore(), 0);
    EXPECT_EQ(score().stepMultiplier, 0);
    EXPECT_EQ(score().comboMultiplier, 1);
    EXPECT_EQ(score().txtScore->text, "0");
    EXPECT_EQ(cubes().GetMaxMulti(), 1);
    EXPECT_EQ(cubes().text->text, "1X");
}

}  // namespace
