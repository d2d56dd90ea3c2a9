// The board on the real game screen: cells and their names, sub-grid numbering and the two
// tile styles, the preview of completable lines, rescues on every board size, restoring a
// saved board (and refusing a damaged one), holes and bombs.
#include <gtest/gtest.h>

#include "core/BoardGenerator.h"
#include "core/Bomb.h"
#include "core/TimeModeProgresssBar.h"
#include "mechanics/SandboxScript.h"
#include "scenarios/CoreScene.h"

using Tessel::Block;
using Tessel::ProgressData;

namespace {

// Runs real game modes on the core scene and reads back what the board holds after each action. A
// test calls Start, changes cells through Place, PlaceBomb or Restore, lets frames pass with
// rt.Step or Settle, and then inspects the cells through Cell or the board's row, column and
// sub-grid lists. The waits matter: clears, destroyed cells and the state of holes are read a
// frame or more after the call that causes them. Sub-grid codes and the SandboxScript values are
// shared beyond one game, so they are written in a fixed order around Start.
struct Board : core_test::CoreScene, ::testing::Test {
    /// Rebuilds the running mode's board from a saved one.
    void Restore(const ProgressData& data) {
        // Reset comes first and a frame passes before the new board is built, so the old cells are
        // gone by then. The last test of this fixture waits the same single frame before it
        // expects them destroyed. Block references taken before this call belong to the old board.
        board().boardGenerator->ResetGame();
        rt.Step(1);
        board().boardGenerator->GenerateBoard(std::make_shared<ProgressData>(data));
    }
};

TEST_F(Board, ANineByNineGameHasItsIndexes) {
    Start(Mode_9X9);  // the game opens on the home screen; its 9 × 9 button starts this
    EXPECT_EQ(ui().currentGameMode, Mode_9X9);
    ASSERT_EQ(board().allRows.size(), 9u);
    EXPECT_EQ(board().allColumns.size(), 9u);
    EXPECT_EQ(board().allGrids.size(), 9u);
    EXPECT_EQ(Cell(3, 4).gameObject()->name, "block-34");
    EXPECT_EQ(board().GetEntireColumn(4)[3].get(), &Cell(3, 4));
    EXPECT_EQ(cubes().GetMaxMulti(), 1);
    EXPECT_TRUE(ui().gameObject()->activeInHierarchy());
}

TEST_F(Board, SubGridNumbersAndTileStyles) {
    // The styles alternate like a chessboard over the sub-grids, and firstStyle lists the
    // sub-grids that carry TileA. With 4 × 4 sub-grids, as in the last case, the second row begins
    // with the other style, hence 0, 2 and then 5, 7.
    struct Case {
        GameMode mode;
        int edge, sub;
        std::vector<int> firstStyle;
        int code = -1;  ///< a sub-grid code to play with instead of the shipped one
    };
    const Case cases[] = {{Mode_9X9, 9, 3, {0, 2, 4, 6, 8}},
                          {Mode_8X8, 8, 4, {0, 3}},
                          {Mode_12X12, 12, 4, {0, 2, 4, 6, 8}},
                          {Mode_12X12, 12, 3, {0, 2, 5, 7, 8, 10, 13, 15}, 0}};
    for (const Case& k : cases) {
        // The mode's settings are shared, so the code is swapped in just for the Start that reads
        // it and put back straight after. No assertion stands between the two writes, so a failing
        // case cannot leave the changed code to later tests.
        auto& settings = const_cast<GameModeSettings&>(ui().ModeSettingsFor(k.mode));
        const int shipped = settings.subGridSize;
        if (k.code >= 0) settings.subGridSize = k.code;
        Start(k.mode);
        settings.subGridSize = shipped;
        const int per = k.edge / k.sub;
        ASSERT_EQ(board().allGrids.size(), static_cast<size_t>(per * per));
        EXPECT_EQ(board().subGridSize, k.sub);
        for (int r = 0; r < k.edge; ++r)
            for (int c = 0; c < k.edge; ++c) {
                Block& b = Cell(r, c);
                // Sub-grids are numbered left to right, then top to bottom, and both divisions
                // drop the remainder before the multiplication. On 12 × 12 with sub-grids of 4,
                // per is 3, and cell (5, 9) gives 9 / 4 = 2 plus 5 / 4 * 3 = 3, so sub-grid 5.
                const int grid = c / k.sub + r / k.sub * per;
                ASSERT_EQ(b.GridId, grid) << r << "," << c;
                const bool first = std::find(k.firstStyle.begin(), k.firstStyle.end(), grid) != k.firstStyle.end();
                EXPECT_EQ(b.defaultSpriteTag, first ? "TileA" : "TileB") << k.mode << " " << r << "," << c;
                EXPECT_EQ(b.assignedSpriteTag, b.defaultSpriteTag);
            }
        for (const auto& grid : board().allGrids) EXPECT_EQ(grid.size(), static_cast<size_t>(k.sub * k.sub));
        // Row-major inside a sub-grid.
        EXPECT_EQ(board().GetEntireGrid(per - 1)[1].get(), &Cell(0, k.edge - k.sub + 1));
    }
}

TEST_F(Board, TwelveByTwelveNamesSomeCellsAlike) {
    Start(Mode_12X12);
    // The name joins row and column without a separator, so 1 with 11 and 11 with 1 read the same.
    // On this board size a name therefore does not identify a cell, and code must go by row and
    // column.
    EXPECT_EQ(Cell(1, 11).gameObject()->name, "block-111");
    EXPECT_EQ(Cell(11, 1).gameObject()->name, "block-111");
    EXPECT_NE(&Cell(1, 11), &Cell(11, 1));
}

TEST_F(Board, PreviewLightsCompletableLinesUntilReset) {
    Start(Mode_6X6);
    // Fills row 2 except column 5, so the row is one cell short and the hovered cell alone decides
    // whether it can be completed.
    Place(Row(2, 6, {5}));
    Block& last = Cell(2, 5);
    last.HighlightShape(board().shapeHighlightSprite);
    EXPECT_TRUE(board().CanHighlightRow(2)) << "the hovered cell counts as filled";
    board().HighlightAllRows({2});
    // The test sets highlightingRows itself, while cachedHighlightingRows is filled by
    // HighlightAllRows. Both are set here so that StopHighlight can be seen to empty the two
    // lists.
    board().highlightingRows = {2};
    EXPECT_EQ(board().cachedHighlightingRows, std::vector<int>{2});
    board().HighlightAllRows({2});
    EXPECT_EQ(board().cachedHighlightingRows, std::vector<int>{2}) << "a lit line is not lit again";
    board().StopHighlight();
    EXPECT_TRUE(board().cachedHighlightingRows.empty());
    EXPECT_TRUE(board().highlightingRows.empty());
    EXPECT_FALSE(last.isFilled);
    EXPECT_FALSE(board().IsRowCompleted(2));
    EXPECT_TRUE(Cell(2, 0).isFilled) << "placed blocks stay";
}

// The three middle rows and columns of every board size.
TEST_F(Board, RescueClearsTheMiddleLines) {
    struct Case {
        GameMode mode;
        int edge;
        std::vector<int> lines;
    };
    // The first of the three lines is (edge - 3) / 2 rounded down: 6 gives 1, 8 gives 2, 9 gives 3
    // and 12 gives 4. On even sizes the three cannot be centred, so they sit half a line towards
    // the top and left.
    const Case cases[] = {{Mode_6X6, 6, {1, 2, 3}}, {Mode_8X8, 8, {2, 3, 4}}, {Mode_9X9, 9, {3, 4, 5}}, {Mode_12X12, 12, {4, 5, 6}}};
    for (const Case& k : cases) {
        Start(k.mode);
        EXPECT_EQ(board().GetMiddleLinesFromGrid(3), k.lines) << k.mode;
        // A block on every middle line's far end, and two outside them.
        const int last = k.edge - 1;
        // The corners lie on no middle line and so must survive the rescue. Together with the far
        // ends they put four blocks in the last row and four in the last column, too few to
        // complete either even on the 6 × 6 board.
        std::vector<Tessel::XYstruct> cells{{0, 0}, {last, last}};
        for (int l : k.lines) {
            cells.emplace_back(l, last);
            cells.emplace_back(last, l);
        }
        Place(cells);
        ASSERT_EQ(ui().totalLinesCompleted, 0);
        const int before = score().GetScore();
        // The result is dropped on purpose: it takes the sounds made so far off the list, so the
        // next call returns just those of the rescue.
        Played();
        // The game has not ended here, so the reason is set by hand. OnRescueSuccessful goes by
        // it: a full grid clears the middle lines, while the next test shows that time over does
        // not.
        ui().currentGameOverReason = Tessel::GRID_FILLED;
        ui().OnRescueSuccessful();
        EXPECT_EQ(Played(), std::vector<std::string>{"sfx-line-4"}) << "the sound of six lines";
        EXPECT_TRUE(ui().rescueDone);
        // Three rows and three columns count as six lines, although each held a single block at
        // its far end or, where they cross, none at all.
        EXPECT_EQ(ui().totalLinesCompleted, 6) << k.mode;
        Settle(1.0);
        for (int l : k.lines) {
            EXPECT_TRUE(Cell(l, last).isAvailable) << k.mode << " row " << l;
            EXPECT_TRUE(Cell(last, l).isAvailable) << k.mode << " column " << l;
            EXPECT_EQ(Cell(l, last).multiplier, 1) << "a rescue raises nothing";
        }
        EXPECT_FALSE(Cell(0, 0).isAvailable);
        EXPECT_FALSE(Cell(last, last).isAvailable);
        EXPECT_EQ(score().GetScore(), before) << "and scores nothing";
    }
}

TEST_F(Board, TimeOverRescueOutsideTimedModesChangesNothing) {
    Start(Mode_6X6);
    // Five blocks leave the row open at column 0. Cell (0, 3) is the one to watch, because column
    // 3 is a middle column on this size and a rescue that cleared lines would free it.
    Place(Row(0, 6, {0}));
    ui().currentGameOverReason = Tessel::TIME_OVER;
    ui().OnRescueSuccessful();
    Settle(1.0);
    EXPECT_FALSE(Cell(0, 3).isAvailable);
    EXPECT_EQ(ui().totalLinesCompleted, 0);

    Start(Mode_8X8);
    ASSERT_TRUE(ui().timeModeProgresssBar->gameObject()->activeSelf()) << "timed modes show the timer";
    EXPECT_EQ(ui().GetRemainingTimer(), 50);
    // The timer goes 50 - 40 = 10, then the rescue adds 15 to make 25, one cleared row adds 8 to
    // make 33, and adding 500 stops at 50. Each check builds on the one before, so the steps
    // cannot be reordered.
    ui().timeModeProgresssBar->AddTime(-40);
    ui().currentGameOverReason = Tessel::TIME_OVER;
    ui().OnRescueSuccessful();
    EXPECT_EQ(ui().GetRemainingTimer(), 25);
    Place(Row(0, 8));
    EXPECT_EQ(ui().GetRemainingTimer(), 33) << "eight seconds per cleared line";
    ui().timeModeProgresssBar->AddTime(500);
    EXPECT_EQ(ui().GetRemainingTimer(), 50) << "never above the bound";
    Start(Mode_6X6);
    EXPECT_FALSE(ui().timeModeProgresssBar->gameObject()->activeSelf());
    EXPECT_EQ(ui().GetRemainingTimer(), 0);
}

TEST_F(Board, RestoresASavedBoard) {
    Start(Mode_6X6);
    ProgressData data;
    // Entries are split at commas, each a status, a dash and a sprite tag, where True means a free
    // cell. The first row mixes spellings, padding and an extra part; the second has seven entries
    // for six columns, which must not stop the restore.
    data.gridData = {"False-BlockRed,True-TileA,False-BlockBlue-extra,true-TileB,  FALSE -BlockGreen,Maybe-BlockPink",
                     "True-TileA,True-TileA,True-TileA,True-TileB,True-TileB,True-TileB,False-BlockRed"};
    data.multiplayers = {"1;2;1;1;4;6;", "1;1;1;1;1;1;3;"};
    Restore(data);
    EXPECT_FALSE(Cell(0, 0).isAvailable);
    EXPECT_EQ(Cell(0, 0).assignedSpriteTag, "BlockRed");
    EXPECT_TRUE(Cell(0, 1).isAvailable);
    EXPECT_EQ(Cell(0, 2).assignedSpriteTag, "BlockBlue") << "the tag ends at the second -";
    EXPECT_TRUE(Cell(0, 3).isAvailable) << "any letter case";
    EXPECT_FALSE(Cell(0, 4).isAvailable);
    EXPECT_EQ(Cell(0, 4).assignedSpriteTag, "BlockGreen");
    EXPECT_FALSE(Cell(0, 5).isAvailable) << "anything but True is a block";
    EXPECT_EQ(Cell(0, 5).assignedSpriteTag, "BlockPink");
    EXPECT_EQ(Cell(0, 1).multiplier, 2);
    EXPECT_EQ(Cell(0, 5).multiplier, 6);
    // Two saved rows on a six-row board are accepted. Missing rows are fine as long as the rows
    // that are present can be read and have their multipliers, as the next test shows.
    EXPECT_TRUE(Cell(2, 0).isAvailable) << "rows the save lacks stay empty";
    EXPECT_EQ(cubes().GetMaxMulti(), 6);
    EXPECT_EQ(board().allGrids.size(), 4u);
}

// Text only the game writes: when it is damaged the player gets an empty board, never half a one.
TEST_F(Board, DamagedSavedBoardsGiveANewBoard) {
    struct Case {
        const char* what;
        std::vector<std::string> grid, mult;
    };
    // Each case breaks one rule and keeps the rest valid. The last two show that multipliers must
    // cover the saved cells: as many rows as the grid has, and in each row at least one number for
    // each entry.
    const Case cases[] = {
        {"a status without a tag", {"False,True-TileA"}, {"1;1;"}},
        {"a block without a sprite tag", {"False-,True-TileA"}, {"1;1;"}},
        {"a multiplier that is no number", {"False-BlockRed,True-TileA"}, {"1;x;"}},
        {"a multiplier out of range", {"False-BlockRed,True-TileA"}, {"1;99;"}},
        {"fewer multiplier rows", {"False-BlockRed", "False-BlockRed"}, {"1;"}},
        {"fewer multipliers in a row", {"False-BlockRed,False-BlockRed"}, {"1;"}},
    };
    for (const Case& k : cases) {
        Start(Mode_6X6);
        ProgressData data;
        data.gridData = k.grid;
        data.multiplayers = k.mult;
        std::string why;
        // The same data is tried twice, first by the check alone and then through a real rebuild,
        // so the check and the generator cannot come to disagree. Where the grid starts with
        // False-BlockRed, a restore that stopped halfway would leave cell (0, 0) taken, and the
        // loop below would catch it.
        EXPECT_FALSE(Tessel::BoardGenerator::IsRestorable(data, 6, why)) << k.what;
        Restore(data);
        ASSERT_EQ(board().allRows.size(), 6u) << k.what;
        for (int c = 0; c < 6; ++c) EXPECT_TRUE(Cell(0, c).isAvailable) << k.what;
        EXPECT_EQ(Cell(0, 1).multiplier, 1) << k.what;
    }
    // No rows at all is a separate case from damaged rows: the board is still built at the full
    // size of the running mode, which is 6 × 6 after the loop.
    ProgressData empty;
    Restore(empty);
    EXPECT_EQ(board().allRows.size(), 6u) << "an empty saved board restores nothing";
}

TEST_F(Board, HolesAreDistinctAndOutliveACountOfZero) {
    // The count is set before Start because the holes are already marked when Start returns.
    SandboxScript::holes = 2;
    Start(Mode_6X6);
    std::vector<std::pair<int, int>> holes;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            if (Cell(r, c).isHole) holes.emplace_back(r, c);
    // Counting marked cells proves the holes distinct, since two holes on one cell would be found
    // once. It also guards the indexing of holes[0] and holes[1] below.
    ASSERT_EQ(holes.size(), 2u);
    rt.Step(1);
    const Block& hole = Cell(holes[0].first, holes[0].second);
    EXPECT_EQ(hole.multiplier, 0);
    EXPECT_FALSE(hole.isAvailable);
    EXPECT_FALSE(hole.isFilled) << "holes count as empty unless the window says otherwise";
    // A count of zero does not clear holes chosen earlier. The new game marks the same two cells
    // again, so a caller that wants a board without holes cannot rely on zero alone.
    SandboxScript::holes = 0;
    Start(Mode_6X6);
    EXPECT_TRUE(Cell(holes[0].first, holes[0].second).isHole) << "the previous game's holes";
    EXPECT_TRUE(Cell(holes[1].first, holes[1].second).isHole);
    SandboxScript::asBlock = true;
    // The switch is picked up on the next frame, not at the moment it is set, so a frame must pass
    // before isFilled is read.
    rt.Step(1);
    EXPECT_TRUE(Cell(holes[0].first, holes[0].second).isFilled);
}

TEST_F(Board, ALineThroughABombFreesItsCell) {
    Start(Mode_6X6);
    Cell(1, 3).PlaceBomb(7);
    EXPECT_TRUE(Cell(1, 3).isBomb);
    EXPECT_FALSE(Cell(1, 3).isAvailable);
    EXPECT_TRUE(Cell(1, 3).isFilled);
    EXPECT_EQ(board().GetAllBombInfo().size(), 1u);
    // Five blocks are enough to complete the row, because the bomb's cell already counts as
    // filled.
    Place(Row(1, 6, {3}));
    Settle(1.0);
    EXPECT_FALSE(Cell(1, 3).isBomb);
    EXPECT_TRUE(Cell(1, 3).isAvailable);
    EXPECT_TRUE(Cell(1, 3).thisCollider->enabled()) << "shapes may land on it again";
    // Placing a block is the real proof that the cell is usable again, beyond its flags and
    // collider.
    Place({{1, 3}});
    EXPECT_FALSE(Cell(1, 3).isAvailable);
}

TEST_F(Board, TheCellGridSitsWhereTheSizeFormulasPutIt) {
    // The size formulas count b + s a cell, the pitch b + s + 1: the grid starts at the box's
    // top-left corner and reaches N - 1 units past it on the right and at the bottom.
    for (GameMode mode : {Mode_6X6, Mode_8X8, Mode_9X9, Mode_12X12}) {
        SCOPED_TRACE(GameModeName(mode));
        Start(mode);
        Tessel::BoardGenerator& gen = *board().boardGenerator;
        const int n = static_cast<int>(board().allRows.size());
        const float b = ui().currentModeSettings.blockSize;
        // Distance from the middle of the box to the centre of an outermost cell: half the
        // computed width less half a block. The last cell lies n - 1 further out, one unit for
        // each step between cells, so 8 units on the 9 × 9 board.
        const float half = gen.GetGridSizeWithoutBorder(b, n) / 2 - b / 2;
        // Positions are turned into the generator's own coordinates, so the canvas's place and
        // scale do not enter the comparison. There y grows upwards, which is why row 0 has the
        // positive value.
        auto at = [&](int r, int c) { return gen.rectTransform()->InverseTransformPoint(Cell(r, c).transform()->position()); };
        EXPECT_NEAR(at(0, 0).x, -half, 0.01f);
        EXPECT_NEAR(at(0, 0).y, half, 0.01f);
        EXPECT_NEAR(at(n - 1, n - 1).x, half + (n - 1), 0.01f);
        EXPECT_NEAR(at(n - 1, n - 1).y, -half - (n - 1), 0.01f);
    }
}

TEST_F(Board, AClearFlashesTheTileWhiteAtAFifthAndBringsItsTintBack) {
    Start(Mode_6X6);
    engine::Image* tile = Cell(2, 0).CellImage();
    // The tint is copied before the clear, as the flash overwrites the colour on the image itself.
    const engine::Color tint = tile->color;
    Place(Row(2, 6));
    rt.Step(1);
    EXPECT_EQ(tile->color, engine::Color::white().WithAlpha(0.2f));
    Settle(1.5);
    EXPECT_NEAR(tile->color.r, tint.r, 1e-4f);
    EXPECT_NEAR(tile->color.g, tint.g, 1e-4f);
    EXPECT_NEAR(tile->color.b, tint.b, 1e-4f);
    // Alpha is compared with full opacity and not with the stored tint, since the clear must end
    // with a fully visible tile.
    EXPECT_NEAR(tile->color.a, 1.0f, 1e-4f);
}

TEST_F(Board, ABombLeavesItsCellsPicturesAndBadgesAsTheyWere) {
    Start(Mode_6X6);
    Block& free = Cell(1, 3);
    const engine::SpriteRef tileSprite = free.CellImage()->sprite;
    free.PlaceBomb(7);
    rt.Step(1);
    EXPECT_EQ(free.CellImage()->sprite, tileSprite);
    EXPECT_FALSE(free.blockImage->enabled());
    EXPECT_TRUE(free.imgBlockFree->activeSelf()) << "the free cell's multiplier stays";
    EXPECT_EQ(free.assignedSpriteTag, free.defaultSpriteTag);

    // A saved bomb comes back on a cell restored as taken with its tile tag, and keeps that.
    ProgressData data;
    data.gridData = {"True-TileA,False-TileA"};
    data.multiplayers = {"1;3"};
    // Named twice, it is still one bomb, counting from the later count.
    data.allBombInfo = {Tessel::BombInfo{0, 1, 9}, Tessel::BombInfo{0, 1, 4}};
    Restore(data);
    rt.Step(1);
    // Looked up after Restore, because the cells were rebuilt and the earlier reference named free
    // belongs to the old board.
    Block& restored = Cell(0, 1);
    ASSERT_TRUE(restored.isBomb);
    // Counts the bomb objects under the cell, since isBomb and the counter alone would look the
    // same if a second bomb lay beneath the first.
    EXPECT_EQ(restored.blockImage->gameObject()->GetComponentsInChildren<Tessel::Bomb>(true).size(), 1u);
    EXPECT_EQ(restored.thisBomb->remainingCounter, 4);
    EXPECT_TRUE(restored.blockImage->enabled());
    EXPECT_TRUE(restored.imgBlockWithBlock->activeSelf());
    EXPECT_EQ(restored.assignedSpriteTag, "TileA");

    // A line through it takes the bomb itself away.
    Place(Row(0, 6, {1}));
    Settle(1.0);
    EXPECT_FALSE(restored.isBomb);
    EXPECT_EQ(restored.blockImage->gameObject()->GetComponentInChildren<Tessel::Bomb>(true), nullptr);
}

TEST_F(Board, FreezeShowsTheFrozenBlockOnFilledCells) {
    Start(Mode_6X6);
    Place({{0, 0}, {5, 5}});
    board().FreezeAllBlocks();
    EXPECT_EQ(Cell(0, 0).blockImage->sprite, board().freezeImg);
    EXPECT_TRUE(Cell(0, 0).blockImage->enabled());
    EXPECT_FALSE(Cell(0, 1).blockImage->enabled());
}

TEST_F(Board, ResetDestroysTheCellsAndTheIndexesReadAsNone) {
    Start(Mode_6X6);
    ui().ResetGame();
    rt.Step(1);
    ASSERT_FALSE(board().allRows.empty());
    // The row lists keep their size after a reset, but their entries read as null. Code that walks
    // allRows between a reset and the next board must test each entry, not just whether the list
    // is empty.
    EXPECT_FALSE(board().allRows[0][0]) << "the old indexes point at destroyed cells";
    EXPECT_EQ(rt.scene().Find("block-00"), nullptr);
}

}  // namespace
