// Unfinished games on the real scene and the real store: written a second after a move,
// resumed exactly after the program is closed and started again (in every mode), never
// written where the mode does not save, gone after a game over; and damaged saved text,
// which costs at most that one saved game.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/Bomb.h"
#include "core/TimeModeProgresssBar.h"
#include "scenarios/NoPopups.h"
#include "scenarios/SavedGameScene.h"
#include "shapes/BlockShape.h"
#include "shapes/BlockShapesController.h"
#include "shapes/ShapeContainer.h"
#include "ui/RescueGame.h"
#include "ui/UIController.h"

using nlohmann::json;
using Tessel::XYstruct;

namespace {

// The tests here share one pattern: Start a mode, Place cells, let the runtime advance past or
// just short of a save delay, then read the store through Saved and Stored. Close followed by Open
// stands for closing the program and starting it again on the same store, so whatever is on the
// board after that came out of the saved text. Time moves only through Advance and Step, which is
// why the waits can sit a tenth of a second either side of a deadline.
struct Saving : save_test::SavedGameScene, ::testing::Test {};

/// A few moves of a real game: single blocks, one of them completing a row (so multipliers
/// rise and the score moves), and a bomb in the modes that have them.
void PlaySomeMoves(save_test::SavedGameScene& s) {
    // Coordinates are built from the board size, so the same moves fit each mode. On a 6 × 6 board
    // the first shape takes columns 1 to 5 of row 5 and the next block fills column 0, which
    // completes the row.
    const int n = s.N();
    std::vector<XYstruct> row;
    for (int c = 1; c < n; ++c) row.emplace_back(n - 1, c);
    s.Place(row, "BlockBlue");
    s.Place({{n - 1, 0}}, "BlockGreen");  // completes the bottom row
    // The wait lets the row finish clearing and that move's save fall due before the board is
    // touched again.
    s.rt().Advance(1.5);
    s.Place({{0, 0}, {0, 1}}, "BlockRed");
    s.Place({{2, n - 1}}, "BlockYellow");
    if (s.ui().currentModeSettings.addBombs) s.board().PlaceBombAtRandomPlace();
    s.rt().Advance(1.2);
    // No time passes after this block, so its save is still waiting on return. The caller depends
    // on that to test the save made on closing.
    s.Place({{1, 2}}, "BlockPurple");
}

// The two waits bracket the delay: nothing is stored at 0.9 s, and the game is there at 1.1 s.
TEST_F(Saving, AMoveIsWrittenAboutOneSecondLaterAndAnotherStartResumesIt) {
    Start(Mode_9X9);
    ASSERT_FALSE(Saved(Mode_9X9));
    Place({{4, 4}, {4, 5}}, "BlockRed");
    rt().Advance(0.9);
    EXPECT_FALSE(Saved(Mode_9X9)) << "not before the second is up";
    rt().Advance(0.2);
    ASSERT_TRUE(Saved(Mode_9X9));
    const Tessel::ProgressData stored = Stored(Mode_9X9);
    ASSERT_EQ(stored.gridData.size(), 9u);
    // A cell is written as whether it is free, a dash and its sprite tag. The piece searched for
    // is columns 3 to 6 of row 4: the two placed cells between free neighbours that still carry
    // their tile tags.
    EXPECT_NE(stored.gridData[4].find("True-TileA,False-BlockRed,False-BlockRed,True-TileB"), std::string::npos)
        << stored.gridData[4];
    EXPECT_EQ(stored.level, 1);

    // Taken before Close, since the scene it describes is gone afterwards. No Start follows Open
    // here, so the comparison also shows that the launch alone resumes the game.
    const json before = Snapshot();
    Close();
    Open();  // the launcher starts Mode_9X9, which resumes the saved game
    EXPECT_EQ(Snapshot(), before);
    EXPECT_FALSE(Cell(4, 4).isAvailable);
    EXPECT_EQ(Cell(4, 4).assignedSpriteTag, "BlockRed");
}

// The same scene with the game mode as a test parameter, so that one test body covers the five
// modes listed in the instantiation below.
class EveryMode : public save_test::SavedGameScene, public ::testing::TestWithParam<GameMode> {};

TEST_P(EveryMode, ClosingInTheMiddleOfAGameResumesExactlyThatGame) {
    const GameMode mode = GetParam();
    scenario_test::DismissStartUpPopups(rt());  // a timed game's clock counts only the game in front
    // Level 1's target of 50 keeps these moves a game under way on every board (a 12-cell row
    // alone passes level 0's 10, and a finished level goes on to its end when reopened).
    engine::Prefs::SetInt(Tessel::ProfileManager::CurrentLevelKey(mode), 1);
    Start(mode);
    PlaySomeMoves(*this);
    // Closed 0.1 s after the last move: its save was still waiting and is written on the way out.
    rt().Advance(0.1);
    const json before = Snapshot();
    ASSERT_GT(before["score"].get<int>(), 0);
    Close();
    Open();
    Start(mode);
    EXPECT_EQ(Snapshot(), before);
    if (ui().currentModeSettings.addTimeLimits) {
        EXPECT_TRUE(ui().timeModeProgresssBar->IsRunning()) << "a resumed timed game runs on from the saved time";
        EXPECT_LT(ui().GetRemainingTimer(), static_cast<int>(ui().timeModeInitialTimer()));
    }
    EXPECT_EQ(ui().totalLinesCompleted, 0) << "lines are counted afresh";
    EXPECT_FALSE(ui().rescueDone) << "the rescue is there again";
}

// The generator names each instance after its mode, so a failure report says which mode broke
// instead of giving an index.
INSTANTIATE_TEST_SUITE_P(Modes, EveryMode, ::testing::Values(Mode_6X6, Mode_8X8, Mode_9X9, Mode_12X12, MetaGame),
                         [](const auto& info) { return GameModeName(info.param); });

TEST_F(Saving, ClosingWhileLinesAreStillClearingSavesTheBoardAsItWillBe) {
    Start(Mode_12X12);
    // Eleven cells, columns 0 to 10, leave row 5 one short, so the single block at column 11 is
    // what starts the clear.
    std::vector<XYstruct> row;
    for (int c = 0; c < 11; ++c) row.emplace_back(5, c);
    Place(row);
    Place({{5, 11}});  // the row clears cell by cell over a third of a second
    rt().Step(2);
    // Guards the premise: if the clear had already reached column 10 after two frames, closing
    // would no longer interrupt it and the test would prove nothing.
    ASSERT_FALSE(Cell(5, 10).isAvailable) << "the clear has not reached the end of the row yet";
    Close();
    Open();
    Start(Mode_12X12);
    // The interrupted clear must be saved as finished: each cell of the row is free and its
    // multiplier has gone from 1 to 2, including those the animation had not reached.
    for (int c = 0; c < 12; ++c) {
        EXPECT_TRUE(Cell(5, c).isAvailable) << c;
        EXPECT_EQ(Cell(5, c).multiplier, 2) << c;
    }
    EXPECT_EQ(ui().scoreManager->GetScore(), 12);
}

TEST_F(Saving, ClosingBeforeTheTrayIsRefilledSavesTheRefilledTray) {
    Start(Mode_6X6);
    auto* shapes = ui().gamePlay->blockShapeController.get();
    // The case needs a mode whose tray is allowed to run empty before it is refilled, so the
    // setting is checked before the shapes are removed.
    ASSERT_FALSE(ui().currentModeSettings.alwaysKeepFilled);
    for (auto& container : shapes->allShapeContainers)  // as if all three had been placed
        if (container && container->blockShape) engine::Destroy(container->blockShape->gameObject());
    rt().Step(1);
    Place({{0, 0}});  // the tray refills 0.1 s after this move; the game closes before that
    Close();
    Open();
    Start(Mode_6X6);
    const json tray = Snapshot()["tray"];
    ASSERT_EQ(tray.size(), 3u);
    // Counting three slots would not be enough, because a slot can be present without a shape in
    // it. Each must be an object with a name.
    for (const json& slot : tray) EXPECT_TRUE(slot.is_object() && slot.contains("name")) << tray;
    EXPECT_FALSE(Cell(0, 0).isAvailable);
}

// The first move is stored by the time 1.1 s have passed; the second is only 0.3 s old when the
// mode changes. The cell at (0, 0) would come back from the earlier save alone, so it is
// BlockGreen at (3, 3) that shows the waiting save was written on leaving.
TEST_F(Saving, LeavingAGameRightAfterAMoveKeepsThatMove) {
    Start(Mode_6X6);
    Place({{0, 0}});
    rt().Advance(1.1);
    Place({{3, 3}}, "BlockGreen");
    rt().Advance(0.3);
    Start(Mode_8X8);  // the way home: the board goes before the save was due
    rt().Advance(2.0);
    Start(Mode_6X6);
    EXPECT_EQ(Cell(3, 3).assignedSpriteTag, "BlockGreen");
    EXPECT_FALSE(Cell(0, 0).isAvailable);
}

TEST_F(Saving, AModeThatDoesNotSaveNeverWritesItsKey) {
    Start(Mode_6X6);
    // Switched off after Start, in the running game's settings. The test then tries each route to
    // a save in turn: a move, a used bonus, an explicit request and closing the program.
    ui().currentModeSettings.saveProgress = false;
    Place({{0, 0}});
    rt().Advance(2.0);
    ui().OnBonusUsed();
    tracker().SaveProgressExplicitly();
    rt().Advance(3.0);
    Close();
    Open();
    EXPECT_FALSE(Saved(Mode_6X6));
}

TEST_F(Saving, GameOverDeletesTheSavedGameAndTheNextStartIsNew) {
    Start(Mode_6X6);
    Place({{2, 2}});
    rt().Advance(1.1);
    ASSERT_TRUE(Saved(Mode_6X6));
    // With the rescue disallowed, TryRescueGame leads straight to the game over. Otherwise the
    // offer would come up and the saved game would be kept.
    ui().currentModeSettings.allowRescueGame = false;
    ui().TryRescueGame(Tessel::GRID_FILLED);
    rt().Advance(1.6);
    EXPECT_FALSE(Saved(Mode_6X6));
    Place({{1, 1}});  // a move during the game-over screen's entrance is not saved either
    rt().Advance(1.5);
    EXPECT_FALSE(Saved(Mode_6X6));
    // Closing is also a moment when waiting saves are written, so this checks both that the
    // deletion reached the store and that the late move at (1, 1) did not bring the game back.
    Close();
    Open();
    EXPECT_FALSE(Saved(Mode_6X6)) << "made durable, not only committed";
    Start(Mode_6X6);
    EXPECT_TRUE(Cell(2, 2).isAvailable);
    EXPECT_EQ(ui().scoreManager->GetScore(), 0);
}

TEST_F(Saving, TheOfferKeepsTheGameAndARescueIsSavedAtOnceAndTwoSecondsLater) {
    Start(Mode_6X6);
    Place({{0, 0}});
    ui().TryRescueGame(Tessel::GRID_FILLED);
    rt().Advance(1.6);
    ASSERT_TRUE(Saved(Mode_6X6)) << "the game is not over while its rescue is offered";
    EXPECT_FALSE(Stored(Mode_6X6).rescueDone);
    ui().OnRescueSuccessful();
    EXPECT_TRUE(Stored(Mode_6X6).rescueDone) << "the rescue taken is written at once";
    // The save made at once would hide the later one. With the key removed, its return between 1.9
    // s and 2.1 s can only be the delayed save.
    engine::Prefs::DeleteKey(Key(Mode_6X6));  // to see the rescue's own save come
    rt().Advance(1.9);
    EXPECT_FALSE(Saved(Mode_6X6));
    rt().Advance(0.2);
    ASSERT_TRUE(Saved(Mode_6X6));
    EXPECT_TRUE(Stored(Mode_6X6).rescueDone);
    // Ordinary moves must go on being saved after a rescue, so one more is placed and looked for
    // at the end of its row.
    Place({{5, 5}}, "BlockGreen");
    rt().Advance(1.1);
    EXPECT_NE(Stored(Mode_6X6).gridData[5].find("False-BlockGreen"), std::string::npos);
}

TEST_F(Saving, AResumedGameHasItsRescueAgain) {
    Start(Mode_6X6);
    Place({{0, 0}});
    ui().TryRescueGame(Tessel::GRID_FILLED);
    rt().Advance(1.6);
    ui().OnRescueSuccessful();
    ASSERT_TRUE(Stored(Mode_6X6).rescueDone);
    Close();
    Open();
    Start(Mode_6X6);
    EXPECT_FALSE(Cell(0, 0).isAvailable) << "the rescued game is resumed";
    EXPECT_FALSE(ui().rescueDone);
    EXPECT_TRUE(ui().CanRescueGame());
}

// A level finished and the game closed before the next-level button (0.1 s after the end
// began, its move's save still waiting): each reopening finds the level counted once; the
// first goes on to the meta screen as the button would, the next is the next level's game.
TEST_F(Saving, AFinishedLevelClosedBeforeTheNextLevelIsCountedOnceOverReopenings) {
    Start(Mode_6X6);
    for (int row : {0, 1}) {
        std::vector<XYstruct> cells;
        for (int c = 0; c < 6; ++c) cells.emplace_back(row, c);
        Place(cells);
        rt().Advance(row == 0 ? 1.1 : 0.7);  // two rows: past level 0's target of 10
    }
    auto passedFirst = [] { return engine::Prefs::GetString("PassedMetaLevels", "0").substr(0, 2); };
    ASSERT_TRUE(ui().LevelEnding());
    ASSERT_EQ(passedFirst(), "1|");
    for (int reopening = 1; reopening <= 2; ++reopening) {
        SCOPED_TRACE(reopening);
        Close();
        Open();
        Start(Mode_6X6);
        rt().Advance(3.0);
        EXPECT_EQ(passedFirst(), "1|");
        // Each opening has its own profile: the last one went with the scene it belonged to.
        Tessel::ProfileManager& profile = *Tessel::ProfileManager::Instance();
        EXPECT_EQ(profile.GetCurrentLevel(Mode_6X6), 1);
        EXPECT_EQ(profile.GetCurrentLevel(MetaGame), 1);
        EXPECT_FALSE(Saved(Mode_6X6));
        const std::vector<std::string>& stack = Tessel::UIController::Existing()->screenStack;
        EXPECT_EQ(!stack.empty() && stack.back() == "MetaScreen", reopening == 1);
        EXPECT_EQ(ui().scoreManager->GetScore(), reopening == 1 ? 18 : 0);
    }
}

TEST_F(Saving, AnEmptyRowOfASixBoardReadsAsTheGameWritesIt) {
    Start(Mode_6X6);
    Place({{3, 0}});
    // Placed directly on the cell, since this mode adds no bombs itself. The cell is saved as
    // taken, yet the bomb list stays empty.
    Cell(1, 1).PlaceBomb(6);
    rt().Advance(1.1);
    const Tessel::ProgressData d = Stored(Mode_6X6);
    ASSERT_EQ(d.multiplayers.size(), 6u);
    EXPECT_EQ(d.multiplayers[0], "1;1;1;1;1;1;");
    EXPECT_EQ(d.gridData[0], "True-TileA,True-TileA,True-TileA,True-TileB,True-TileB,True-TileB");
    EXPECT_EQ(d.gridData[1], "True-TileA,False-TileA,True-TileA,True-TileB,True-TileB,True-TileB")
        << "a bomb's cell is written as taken, with its tile tag";
    // The first 15 characters are exactly the first cell with its comma, so the rest of the row is
    // left out of the check.
    EXPECT_EQ(d.gridData[3].substr(0, 15), "False-BlockRed,");
    EXPECT_TRUE(d.allBombInfo.empty()) << "this mode has no bombs";
    EXPECT_EQ(d.totalShapesPlaced, ui().gamePlay->blockShapeController->totalShapesPlaced);
}

TEST_F(Saving, BombsAreSavedWithTheirCountersAndComeBackOnTheirCells) {
    Start(Mode_9X9);
    // Both bombs are down before the one move, so each counter drops by one: 7 to 6 and 2 to 1.
    // The checks below also rely on the list giving (2, 3) before (6, 1).
    Cell(2, 3).PlaceBomb(7);
    Cell(6, 1).PlaceBomb(2);
    Place({{0, 0}});
    rt().Advance(1.1);
    const Tessel::ProgressData d = Stored(Mode_9X9);
    ASSERT_EQ(d.allBombInfo.size(), 2u);
    EXPECT_EQ(d.allBombInfo[0].rowId, 2);
    EXPECT_EQ(d.allBombInfo[0].columnId, 3);
    EXPECT_EQ(d.allBombInfo[0].remainCounter, 6) << "the move counted it down";
    EXPECT_EQ(d.allBombInfo[1].remainCounter, 1);
    Close();
    Open();
    // These two are assertions rather than expectations because the lines after them go through
    // the bomb pointer.
    ASSERT_TRUE(Cell(2, 3).isBomb);
    ASSERT_TRUE(Cell(2, 3).thisBomb);
    EXPECT_EQ(Cell(2, 3).thisBomb->remainingCounter, 6);
    EXPECT_EQ(Cell(2, 3).thisBomb->txtCounter->text, "6");
    EXPECT_FALSE(Cell(2, 3).thisCollider->enabled()) << "shapes cannot land on a bomb";
    EXPECT_EQ(Cell(6, 1).thisBomb->remainingCounter, 1);
}

// --- Damaged saved text ------------------------------------------------------------------------

TEST_F(Saving, DamagedSavedTextCostsAtMostThatOneSavedGame) {
    const std::string six = "True-TileA,True-TileA,True-TileA,True-TileB,True-TileB,True-TileB";
    const std::string ones = "1;1;1;1;1;1;";
    // Builds a saved game with recognisable marks: row 0 as given, the other rows empty, a
    // multiplier of 2 on the first cell, score 4 and level 2. A restored game must show all of
    // these and a new game none.
    auto text = [&](const std::string& row0, int rows, const std::string& mult0 = "2;1;1;1;1;1;") {
        json grid = json::array({row0}), mults = json::array({mult0});
        for (int i = 1; i < rows; ++i) {
            grid.push_back(six);
            mults.push_back(ones);
        }
        return json{{"multiplayers", mults}, {"gridData", grid}, {"score", 4}, {"level", 2}};
    };
    // The first cell "True-TileA," is 11 characters long, so substr(11) drops it and
    // "False-BlockRed," takes its place, leaving a row of six cells with only the first taken.
    const std::string sound = text("False-BlockRed," + six.substr(11), 6).dump();
    enum Outcome { NewGame, Restored };
    struct Case {
        const char* what;
        std::string text;
        Outcome outcome;
    };
    // Eight rows on a six-row board, with eight cells in row 0. The multipliers are lengthened to
    // match, so the size is the only thing wrong. The taken BlockBlue cell lies past the edge and
    // must not be counted on the board.
    json extraRows = text("False-BlockRed," + six.substr(11) + ",False-BlockBlue,True-TileA", 8);
    extraRows["multiplayers"][0] = "2;1;1;1;1;1;3;4;";
    json unknownShapes = text("False-BlockRed," + six.substr(11), 6);
    unknownShapes["currentShapesInfo"] = json::array({{{"isAdvanceShape", false}, {"shapeName", "NoSuchShape"}, {"shapeRotation", 90}}});
    unknownShapes["pocket"] = {{"isAdvanceShape", true}, {"shapeName", "Nothing"}, {"shapeRotation", 0}};
    // Two entries claim (3, 3), with counters 5 and 1, and a third lies off the board. One bomb
    // with counter 5 must remain.
    json badBombs = text("False-BlockRed," + six.substr(11), 6);
    badBombs["allBombInfo"] = json::array({{{"rowId", 3}, {"columnId", 3}, {"remainCounter", 5}},
                                           {{"rowId", 3}, {"columnId", 3}, {"remainCounter", 1}},
                                           {{"rowId", 40}, {"columnId", -2}, {"remainCounter", 5}}});
    json fewRows = text("False-BlockRed," + six.substr(11), 2);
    // The line between the outcomes: text that cannot be read as a consistent game gives a new
    // game, while readable text that merely disagrees with the board size, the known shapes or the
    // bomb cells is restored as far as it fits.
    const Case cases[] = {
        {"truncated", sound.substr(0, sound.size() / 2), NewGame},
        {"not an object", "[\"True-TileA\"]", NewGame},
        {"binary noise", std::string("\x01\xff{\"score\":", 11), NewGame},
        {"score of the wrong kind", json{{"gridData", json::array({six})}, {"score", "4"}}.dump(), NewGame},
        {"rows of the wrong kind", json{{"gridData", 7}}.dump(), NewGame},
        {"a cell without its tag", text("False-BlockRed,True,True-TileA,True-TileB,True-TileB,True-TileB", 6).dump(), NewGame},
        {"a row without multipliers", [&] { json j = text("False-BlockRed," + six.substr(11), 6); j["multiplayers"].erase(5); return j.dump(); }(), NewGame},
        {"a multiplier that is no number", text("False-BlockRed," + six.substr(11), 6, "x;1;1;1;1;1;").dump(), NewGame},
        {"a multiplier out of range", text("False-BlockRed," + six.substr(11), 6, "9;1;1;1;1;1;").dump(), NewGame},
        {"sound", sound, Restored},
        {"extra rows and cells past the edge", extraRows.dump(), Restored},
        {"fewer rows than the board", fewRows.dump(), Restored},
        {"shapes that no longer exist", unknownShapes.dump(), Restored},
        {"bombs twice on a cell and off the board", badBombs.dump(), Restored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Prefs::SetString(Key(Mode_6X6), c.text);
        Start(Mode_6X6);
        int waiting = 0;
        for (auto& container : ui().gamePlay->blockShapeController->allShapeContainers)
            waiting += container && container->blockShape ? 1 : 0;
        EXPECT_EQ(waiting, 3) << "the player always has shapes to place (a tray whose saved shapes are gone is dealt afresh)";
        rt().Advance(0.5);
        ASSERT_EQ(board().allRows.size(), 6u);
        int taken = 0;
        for (int r = 0; r < 6; ++r) {
            ASSERT_EQ(board().allRows[static_cast<size_t>(r)].size(), 6u);
            for (int col = 0; col < 6; ++col) taken += Cell(r, col).isAvailable ? 0 : 1;
        }
        if (c.outcome == NewGame) {
            EXPECT_EQ(taken, 0) << "a new, empty board";
            EXPECT_EQ(ui().scoreManager->GetScore(), 0);
            EXPECT_EQ(engine::Prefs::GetString(Key(Mode_6X6)), c.text) << "the text stays until a save replaces it";
        } else {
            EXPECT_EQ(Cell(0, 0).assignedSpriteTag, "BlockRed");
            EXPECT_EQ(Cell(0, 0).multiplier, 2);
            EXPECT_EQ(ui().scoreManager->GetScore(), 4);
            EXPECT_EQ(ui().scoreManager->level, 2);
            // The usual restored board has one taken cell, the block at (0, 0). In the bomb case
            // the cell under the surviving bomb counts as taken too, making two. The rfind call at
            // position 0 tests whether the name starts with "bombs".
            EXPECT_EQ(taken, std::string(c.what).rfind("bombs", 0) == 0 ? 2 : 1);
            if (std::string(c.what).rfind("bombs", 0) == 0) {
                ASSERT_TRUE(Cell(3, 3).isBomb);
                EXPECT_EQ(Cell(3, 3).thisBomb->remainingCounter, 5) << "the first entry for a cell wins";
                EXPECT_EQ(board().GetAllBombInfo().size(), 1u);
            }
        }
        // Either way the game goes on and its next move is saved soundly.
        Place({FreeCell()}, "BlockGreen");
        rt().Advance(1.1);
        Tessel::ProgressData after;
        std::string error;
        EXPECT_TRUE(Tessel::ProgressData::FromJson(engine::Prefs::GetString(Key(Mode_6X6)), after, error)) << error;
        EXPECT_EQ(after.gridData.size(), 6u);
        // The game is put away and its save cleared before the next round stores its own text, so
        // no case starts from what the one before it left.
        ui().ResetGame();
        tracker().ClearProgressData();
        rt().Step(1);
    }
    // A number where the text should be.
    engine::Prefs::SetInt(Key(Mode_6X6), 5);
    Start(Mode_6X6);
    EXPECT_TRUE(Cell(0, 0).isAvailable);
    EXPECT_EQ(ui().scoreManager->GetScore(), 0);
}

// --- Killed at any moment ----------------------------------------------------------------------

TEST(SavedGameDurability, KillingTheProcessAtAnyMomentLeavesAReadableSavedGame) {
    // All eight rounds use this one folder, so a later round starts on the store exactly as the
    // previous kill left it.
    const std::string dir = save_test::MakeDataDir();
    ASSERT_FALSE(dir.empty());
    const std::string key = Tessel::ProfileManager::GameProgressKey(Mode_12X12);
    for (int round = 0; round < 8; ++round) {
        // The pipe tells the parent when the first save is done. Without it the kill could come
        // before anything was stored, and the missing key would look like a lost game.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Plays and saves as fast as it can until it is killed.
            close(ready[0]);
            // The host is created after the fork, so the child alone has the store open while it
            // plays. The parent opens it only once the child is gone.
            tessel::app::Host host(tessel::app::HostOptions{.dataDir = dir, .seed = static_cast<uint64_t>(round + 1)});
            engine::Runtime& rt = host.runtime();
            rt.Advance(0.2);
            auto* ui = Tessel::GamePlayUI::Existing();
            ui->ResetGame();
            rt.Step(1);
            ui->StartGamePlay(Mode_12X12);
            auto* tracker = Tessel::GameProgressTracker::Existing();
            for (int i = 0;; ++i) {
                Tessel::ScriptedPlacement::Result result;
                std::string error;
                // The cells step through twelve different places, (0, 0), (7, 5), (2, 10) and so
                // on, then repeat. The result is ignored on purpose: a refused placement does not
                // matter, because the save after it still gives the kill something to interrupt.
                Tessel::ScriptedPlacement::Place({{(i * 7) % 12, (i * 5) % 12}}, "BlockRed", result, error);
                tracker->SaveProgressExplicitly();
                // Writes the requested save now instead of after its delay, so that nearly each
                // frame has a write in it.
                tracker->SavePendingNow();
                // One byte, on the first pass only. If it cannot be sent the child leaves through
                // _exit, which skips the destructors and the test runner it inherited from the
                // fork.
                if (i == 0 && write(ready[1], "s", 1) != 1) _exit(1);
                rt.Step(1);
            }
        }
        // The parent must drop its own copy of the write end. Otherwise, if the child died before
        // saving, the read below would block for good instead of returning 0 and failing the
        // assertion.
        close(ready[1]);
        char signal = 0;
        ASSERT_EQ(read(ready[0], &signal, 1), 1) << "the player never saved";
        close(ready[0]);
        // The delay grows from 1 ms in round 0 to 33.9 ms in round 7, so the kills land at
        // different points of the save cycle.
        usleep(static_cast<useconds_t>(1000 + 4700 * round));  // somewhere in the middle of later saves
        // SIGKILL cannot be caught, so the child gets no chance to write a last save or close its
        // store.
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child has really ended, so the store is not opened while it could still
        // be writing, and no zombie is left behind.
        waitpid(child, &status, 0);
        auto store = engine::OpenSqlitePrefs(dir + "/prefs.sqlite3");
        std::string text;
        ASSERT_TRUE(store->GetString(key, text)) << "round " << round;
        Tessel::ProgressData d;
        std::string error;
        EXPECT_TRUE(Tessel::ProgressData::FromJson(text, d, error)) << "round " << round << ": " << error;
        EXPECT_EQ(d.gridData.size(), 12u);
    }
    // The overload taking an error code does not throw, so a failed clean-up cannot fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

}  // namespace

namespace {

// A game saved with no move left (the program closed during the game-over wait) must end when
// it is resumed, not sit there with nothing to play.
TEST(SavedGameWithoutMoves, ResumingItGoesOnToTheGameOver) {
    save_test::SavedGameScene s;
    s.StoreStuckSixGame();
    s.Close();

    s.Reopen();
    // Starting the mode resumes the stuck game from the store. No move is made, so the end has to
    // come from the check the game runs on itself.
    s.Start(Mode_6X6);
    s.rt().Advance(3.0);  // the shapes come in, the check finds nothing fits, the 1.5 s wait ends
    auto* screens = Tessel::UIController::Existing();
    ASSERT_TRUE(screens->rescueGameScreen && screens->rescueGameScreen->activeSelf()) << "the rescue is offered";
    EXPECT_TRUE(s.Saved(Mode_6X6)) << "the game is not over while the offer is up";
    // Turning the offer down is what finally ends the game, so the save that was kept a moment ago
    // must now disappear.
    screens->rescueGameScreen->GetComponent<Tessel::RescueGame>()->Decline();
    s.rt().Advance(0.5);
    EXPECT_FALSE(s.Saved(Mode_6X6)) << "the ended game's save is gone";
}

}  // namespace
