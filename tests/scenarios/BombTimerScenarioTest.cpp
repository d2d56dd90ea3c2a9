// Bombs and the timer on the real scene: when bombs come and where they may go, their
// countdown and explosion, what clears them; the timer's ticks, bound, pause and time over.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "core/Bomb.h"
#include "core/GameProgressTracker.h"
#include "core/TimeModeProgresssBar.h"
#include "engine/NullVibrator.h"
#include "profile/LocalizationManager.h"
#include "profile/ProfileManager.h"
#include "services/AdsManager.h"
#include "services/LocalAdvertCard.h"
#include "scenarios/CoreScene.h"
#include "scenarios/NoPopups.h"
#include "shapes/BlockShapesController.h"
#include "ui/TipView.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"

using Tessel::GamePlayUI;
using Tessel::UIController;
using Tessel::UIExtentions;
using Tessel::XYstruct;

namespace {

// Plays bomb and timed games and steps the scene's time by set amounts, checking states just
// before and just after an event is due. Blocks go in through Place, and results are read from the
// cells' bombs, the timer bar, currentGameOverReason and the rescue screen. The list overs
// collects the modes sent with OnGameOverEvent, so an empty list after a loss means that the game
// has not finally ended. Delays follow one another: a bomb's counter flips, then the reason is
// set, and the rescue offer comes later still, so a changed Advance can push a check past the
// event it is meant to precede. Timer adds the timer bar, and the last test builds its own scenes.
struct Bombs : core_test::CoreScene, ::testing::Test {
    std::vector<GameMode> overs;
    // Members are destroyed in reverse order, so this connection goes before the list that its
    // callback writes to. Keep it declared after overs.
    engine::Connection listening = GamePlayUI::OnGameOverEvent.Subscribe([this](GameMode m) { overs.push_back(m); });

    /// A free cell that completes no line when filled (there are plenty early in a game).
    XYstruct QuietCell() {
        const int n = ui().GetBoardSize();
        for (int i = 0; i < n * n; ++i) {
            // Steps around the board so that the chosen cells do not pile up in one line. On 9 × 9
            // the first tries are (0, 0), (4, 7) and (8, 5). Nine tries visit nine different rows,
            // as 4 and 9 share no factor, and i / n then shifts the column, so all 81 cells are
            // reached.
            const int r = (i * 4) % n, c = (i * 7 + i / n) % n;
            Tessel::Block& b = Cell(r, c);
            if (!b.isAvailable) continue;
            // The cell is marked filled just long enough to ask whether its row, column or
            // sub-grid would be complete. The mark is taken back before either outcome, so the
            // search leaves the board unchanged.
            b.isFilled = true;
            const bool completes = board().IsRowCompleted(r) || board().IsColumnCompleted(c) || board().IsGridCompleted(b.GridId);
            b.isFilled = false;
            if (!completes) return {r, c};
        }
        // No quiet cell was found. The tests pass the result straight to Place, so they must leave
        // enough room on the board.
        return {-1, -1};
    }
    std::vector<Tessel::BombInfo> BombsNow() { return board().GetAllBombInfo(); }
    /// Fills every cell of the board except the listed ones, without clearing anything.
    void FillAllBut(const std::vector<XYstruct>& keep) {
        const int n = ui().GetBoardSize();
        // PlaceBlock is called on the cells directly and not through a move, so full rows stay
        // standing and no move is counted.
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                if (std::find(keep.begin(), keep.end(), XYstruct(r, c)) == keep.end()) Cell(r, c).PlaceBlock("BlockRed");
    }
};

TEST_F(Bombs, EveryFifthMoveBringsABombThatCountsDownAndGoesOff) {
    Start(Mode_9X9);
    ASSERT_TRUE(ui().currentModeSettings.addBombs);
    // These are set after Start, on the running game's settings. The count of placed shapes starts
    // from 0, so the fifth move is the one that brings the bomb, and that bomb starts at 9.
    ui().currentModeSettings.blastSettings.addBombAfterMoves = 5;
    ui().currentModeSettings.blastSettings.blastModeCounter = 9;
    ui().gamePlay->blockShapeController->totalShapesPlaced = 0;
    auto move = [&] {
        Place({QuietCell()});
        rt.Advance(0.4);  // the counter's flip is over
    };
    for (int i = 0; i < 4; ++i) move();
    EXPECT_TRUE(BombsNow().empty());
    move();
    ASSERT_EQ(BombsNow().size(), 1u) << "the fifth move";
    const Tessel::BombInfo first = BombsNow()[0];
    Tessel::Block& cell = Cell(first.rowId, first.columnId);
    EXPECT_EQ(first.remainCounter, 9) << "a bomb is not counted down by the move that brings it";
    EXPECT_EQ(cell.thisBomb->txtCounter->text, "9");
    EXPECT_TRUE(cell.isBomb);
    EXPECT_FALSE(cell.isAvailable);
    EXPECT_TRUE(cell.isFilled);
    EXPECT_FALSE(cell.thisCollider->enabled());
    move();
    EXPECT_EQ(cell.thisBomb->remainingCounter, 8);
    EXPECT_EQ(cell.thisBomb->txtCounter->text, "8");
    // Moves 7 to 13 are seven steps, taking the first bomb from 8 down to 1. The tenth move adds
    // the second bomb on the way, and it must not disturb the first one's count.
    for (int i = 7; i <= 13; ++i) move();
    EXPECT_EQ(BombsNow().size(), 2u) << "the tenth move brought the second";
    EXPECT_EQ(cell.thisBomb->remainingCounter, 1);

    // Does not use move, whose wait of 0.4 s would run past the explosion. The checks fall at 0.25
    // s and 0.35 s instead, on either side of the end of the flip.
    Place({QuietCell()});  // the fourteenth: the first bomb reaches 0
    EXPECT_EQ(cell.thisBomb->remainingCounter, 0);
    rt.Advance(0.25);
    // GRID_FILLED is the value the reason still holds from before, as the board is far from full.
    // It serves here as the sign that no blast has been reported.
    EXPECT_EQ(ui().currentGameOverReason, Tessel::GRID_FILLED) << "not before its counter has flipped";
    rt.Advance(0.1);
    EXPECT_EQ(ui().currentGameOverReason, Tessel::BOMB_BLAST);
    EXPECT_TRUE(cell.isBomb) << "an exploded bomb stays";
}

TEST_F(Bombs, TheMoveThatReachesTheTargetWinsOverABombGoingOffWithIt) {
    Start(Mode_9X9);
    // The bomb is in row 4, so clearing row 0 does not remove it. It really reaches 0 in the same
    // move that wins the level.
    Cell(4, 0).PlaceBomb(1);
    Tessel::ScoreManager& score = *ui().scoreManager;
    // One point short of the target, so whatever the row scores is enough. oldScore is set to
    // match, so that the two values agree before the move.
    score.Score = score.neededScore() - 1;
    score.oldScore = score.Score;
    Place(Row(0, 9));  // the row reaches the target; the bomb, elsewhere, counts down to 0
    EXPECT_EQ(Cell(4, 0).thisBomb->remainingCounter, 0);
    // Longer than the 1.8 s after which a bomb's ending would show the rescue offer, so a late
    // offer would be seen.
    rt.Advance(3.0);
    EXPECT_TRUE(ui().gamePlay->blockShapeController->IsLevelEnding());
    EXPECT_TRUE(overs.empty());
    // A rescue here would save the finished board, and the next level would start from it.
    EXPECT_FALSE(Tessel::UIController::Existing()->rescueGameScreen->activeInHierarchy()) << "no rescue of a won level";
}

TEST_F(Bombs, ABombNeverTakesTheLastFreeCellOfARow) {
    Start(Mode_6X6);
    // Every row has one free cell, except row 2 with two: only those two may take the bomb.
    const std::vector<XYstruct> keep = {{0, 5}, {1, 0}, {2, 1}, {2, 4}, {3, 3}, {4, 2}, {5, 0}};
    FillAllBut(keep);
    std::set<int> columns;
    // If both cells are equally likely, forty draws miss one of them with a chance of 2 in 2^40,
    // so a missing column points to the choice and not to bad luck.
    for (int i = 0; i < 40; ++i) {
        board().PlaceBombAtRandomPlace();
        auto bombs = BombsNow();
        ASSERT_EQ(bombs.size(), 1u);
        EXPECT_EQ(bombs[0].rowId, 2);
        columns.insert(bombs[0].columnId);
        Cell(bombs[0].rowId, bombs[0].columnId).ClearBombExplicitly();
        // Gives the cleared bomb time to leave its cell. Each round must begin with the same two
        // candidates and no bomb, or the count of one above would fail.
        rt.Step(20);
    }
    EXPECT_EQ(columns, (std::set<int>{1, 4})) << "each candidate is drawn";

    // Row 2 now has one free cell like the others. With no candidate left, the call must place
    // nothing rather than fall back on a forbidden cell.
    Cell(2, 4).PlaceBlock("BlockRed");  // now no row has two free cells
    board().PlaceBombAtRandomPlace();
    EXPECT_TRUE(BombsNow().empty());
}

TEST_F(Bombs, ALineThroughABombClearsItAndItsCellTakesBlocksAgain) {
    Start(Mode_6X6);
    Cell(3, 2).PlaceBomb(2);
    Tessel::Bomb* bomb = Cell(3, 2).thisBomb.get();
    ASSERT_TRUE(bomb);
    Played();
    auto* haptics = dynamic_cast<engine::NullVibrator*>(&rt.vibrator());
    ASSERT_TRUE(haptics);
    const size_t buzzesBefore = haptics->Calls().size();
    Place(Row(3, 6, {2}));  // the row is complete with the bomb in it
    // The flag and the object go at different times. isBomb is already false at 0.1 s, the
    // shrinking bomb is still there at 0.2 s, and it is gone at 0.4 s. Code that asks whether a
    // cell has a live bomb should read isBomb, not thisBomb.
    rt.Advance(0.1);        // the clear reaches the bomb's cell
    EXPECT_FALSE(Cell(3, 2).isBomb);
    rt.Advance(0.1);
    EXPECT_TRUE(Cell(3, 2).thisBomb) << "the bomb shrinks for a quarter second first";
    rt.Advance(0.2);
    EXPECT_FALSE(Cell(3, 2).thisBomb);
    EXPECT_GT(haptics->Calls().size(), buzzesBefore) << "a heavy buzz";
    EXPECT_TRUE(Cell(3, 2).thisCollider->enabled());
    rt.Advance(2.0);
    // It never counted that move nor goes off later.
    EXPECT_NE(ui().currentGameOverReason, Tessel::BOMB_BLAST);
    Place({{3, 2}});
    EXPECT_FALSE(Cell(3, 2).isAvailable);

    // A row or column bonus takes a bomb away too.
    Cell(1, 4).PlaceBomb(5);
    // Calls the clear directly, with no move and no completed line, so the bomb's removal must
    // belong to the clearing itself and not to the check for full lines.
    board().ClearColumns({4}, true);
    rt.Advance(0.6);
    EXPECT_FALSE(Cell(1, 4).isBomb);
    EXPECT_FALSE(Cell(1, 4).thisBomb);
    EXPECT_TRUE(Cell(1, 4).isAvailable);
}

TEST_F(Bombs, TheBombRescueTakesTheBombsAboutToGoOffAndKeepsTheOthers) {
    Start(Mode_9X9);
    Cell(1, 1).PlaceBomb(1);
    Cell(4, 6).PlaceBomb(6);
    Cell(7, 2).PlaceBomb(4);
    // One move takes the three counters from 1, 6 and 4 to 0, 5 and 3. The rescue must remove
    // those at 0 and 3 and keep the one at 5.
    Place({QuietCell()});  // 1 → 0: goes off
    rt.Advance(0.35);
    ASSERT_EQ(ui().currentGameOverReason, Tessel::BOMB_BLAST);
    // With the 0.35 s before it, 1.85 s have passed since the move, just after the offer is due at
    // 1.8 s.
    rt.Advance(1.5);
    EXPECT_TRUE(overs.empty()) << "the rescue is offered";
    ui().OnRescueSuccessful();
    rt.Advance(0.5);
    EXPECT_FALSE(Cell(1, 1).isBomb) << "the one at 0";
    EXPECT_TRUE(Cell(1, 1).isAvailable);
    EXPECT_FALSE(Cell(7, 2).isBomb) << "3 left";
    EXPECT_TRUE(Cell(4, 6).isBomb) << "5 left";
    rt.Advance(2.0);
    // The saved progress is checked as well as the board. If it still listed the removed bombs,
    // they would come back when the game is restored.
    auto* tracker = Tessel::GameProgressTracker::Existing();
    ASSERT_TRUE(tracker && tracker->currentProgressData);
    ASSERT_EQ(tracker->currentProgressData->allBombInfo.size(), 1u) << "saved again after the rescue";
    EXPECT_EQ(tracker->currentProgressData->allBombInfo[0].remainCounter, 5);
}

TEST_F(Bombs, CausesDuringTheWaitJoinOneEndingAndTheRescueUndoesThemAll) {
    Start(Mode_9X9);
    Cell(1, 1).PlaceBomb(1);
    Place({QuietCell()});  // 1 → 0: goes off
    rt.Advance(0.5);
    // A second cause arrives while the first is still waiting for its offer. It must not start an
    // ending of its own, nor make the rescue forget the bomb.
    ui().TryRescueGame(Tessel::GRID_FILLED);  // a move made during the wait left nothing that fits
    rt.Advance(1.4);  // the bomb's ending shows the offer 1.8 s after the move
    auto* rescueScreen = Tessel::UIController::Existing()->rescueGameScreen.get();
    ASSERT_TRUE(rescueScreen->activeInHierarchy());
    ui().OnRescueSuccessful();
    EXPECT_FALSE(Cell(1, 1).isBomb) << "the bomb that went off goes, not only the full board's lines";
    // Long enough for a separate ending begun by the second cause to finish its wait and show
    // itself.
    rt.Advance(3.0);
    EXPECT_TRUE(overs.empty()) << "the later cause ended no game right after the rescue";
}

TEST_F(Bombs, AGameLeftDuringTheWaitBeforeItsEndShowsNoEndScreenLater) {
    Start(Mode_9X9);
    ui().TryRescueGame(Tessel::GRID_FILLED);
    rt.Advance(0.5);
    // Leaves the game 0.5 s into the wait. The pending ending has to be dropped with the game, or
    // its screen would open over whatever the player went to next.
    ui().ResetGame();
    rt.Advance(2.0);
    EXPECT_FALSE(Tessel::UIController::Existing()->rescueGameScreen->activeInHierarchy());
    EXPECT_TRUE(overs.empty());
}

TEST_F(Bombs, TheFirstBombOfAGameShowsTheBombTip) {
    Start(Mode_9X9);
    // The tip starts out inactive, so the search is told to include inactive objects.
    auto* tip = rt.scene().FindObjectOfType<Tessel::TipView>(true);
    ASSERT_TRUE(tip);
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    board().PlaceBombAtRandomPlace();
    EXPECT_TRUE(tip->gameObject()->activeSelf());
    EXPECT_EQ(tip->txtTip->text, Tessel::Localization::LocalizationManager::GetTextWithTag("txtBombTip"));
    // The first tip has to be gone before the second bomb is placed; otherwise a tip still showing
    // could not be told from one shown again.
    rt.Advance(5.0);
    EXPECT_FALSE(tip->gameObject()->activeSelf()) << "gone after 4.5 s";
    board().PlaceBombAtRandomPlace();
    EXPECT_FALSE(tip->gameObject()->activeSelf()) << "once a game";
}

// --- The timer ---------------------------------------------------------------------------------

struct Timer : Bombs {
    // An open screen holds the game clock, as the last test shows, so start-up popups are closed
    // before a timed game begins. The scene is part of the base class and therefore already exists
    // when this runs.
    Timer() { scenario_test::DismissStartUpPopups(rt); }
    Tessel::TimeModeProgresssBar& bar() { return *ui().timeModeProgresssBar; }
};

TEST_F(Timer, ATimedGameStartsFullAndTicksOnceASecond) {
    Start(Mode_8X8);
    ASSERT_TRUE(ui().currentModeSettings.addTimeLimits);
    EXPECT_TRUE(bar().gameObject()->activeInHierarchy());
    EXPECT_TRUE(bar().IsRunning());
    EXPECT_EQ(bar().maxTimer, ui().timeModeInitialTimer());
    EXPECT_EQ(bar().remainingTime, bar().maxTimer);
    // The first tick falls between 0.9 s and 1.1 s, so the timer starts full and takes off its
    // first second only after a whole one has gone by.
    rt.Advance(0.9);
    EXPECT_EQ(bar().remainingTime, bar().maxTimer);
    rt.Advance(0.2);
    EXPECT_EQ(bar().remainingTime, bar().maxTimer - 1);
    rt.Advance(1.0);
    // The whole-second count has dropped twice by now, at 2.1 s. The fill is compared with a value
    // between the ticks, and the margin of 0.02 allows for easing: on a 50 s timer that is one
    // second either way.
    EXPECT_NEAR(bar().imgTimerBar->fillAmount, (bar().maxTimer - 1.5f) / bar().maxTimer, 0.02f) << "the fill drains smoothly";

    Start(Mode_6X6);
    EXPECT_FALSE(bar().gameObject()->activeInHierarchy()) << "untimed modes hide it";
    EXPECT_FALSE(bar().IsRunning());
    EXPECT_EQ(ui().GetRemainingTimer(), 0);
}

TEST_F(Timer, TimeIsCappedAndNeverNegative) {
    Start(Mode_8X8);
    // The bound is raised while the game runs, which shows that it is read from the settings at
    // each call. From there 55 + 10 is cut to 60, 60 - 100 stops at 0, and 500 is cut to 60 again.
    ui().currentModeSettings.timeSettings.initialTime = 60;
    bar().SetTimer(55);
    bar().AddTime(10);
    EXPECT_EQ(bar().remainingTime, 60);
    bar().AddTime(-100);
    EXPECT_EQ(bar().remainingTime, 0);
    bar().SetTimer(500);
    EXPECT_EQ(bar().remainingTime, 60);
    // A placement completing a line adds the mode's seconds per line.
    bar().SetTimer(20);
    const int n = ui().GetBoardSize();
    Place(Row(0, n));
    EXPECT_EQ(bar().remainingTime, 20 + ui().timeModeAddSecondsOnLineBreak());
}

TEST_F(Timer, TimeOverEndsTheGameUnlessAnEndScreenIsShowing) {
    Start(Mode_8X8);
    bar().SetTimer(1);
    rt.Advance(1.05);
    EXPECT_EQ(bar().remainingTime, 0);
    EXPECT_FALSE(bar().IsRunning());
    EXPECT_EQ(ui().currentGameOverReason, Tessel::TIME_OVER);
    rt.Advance(1.6);
    EXPECT_TRUE(overs.empty()) << "the rescue is offered";
    ui().OnRescueSuccessful();
    // The timer stood at 0, so the whole value comes from the rescue.
    EXPECT_EQ(bar().remainingTime, 15) << "a time-over rescue gives 15 s";
    auto* screens = Tessel::UIController::Instance();
    // The rescue screen has to be closed and its animation finished before the game resumes,
    // because the clock is held while a screen covers the game.
    Tessel::UIExtentions::Deactivate(screens->rescueGameScreen.get());  // the rescue screen closes
    rt.Advance(0.35);
    ui().ResumeGame();
    EXPECT_TRUE(bar().IsRunning());

    // With the game-over screen up, running out raises nothing more.
    engine::GameObject* gameOver = engine::GameObject::CreateUI("GameOver", ui().gameObject()->parent());
    screens->gameOverScreen = gameOver;
    // Set to a different reason beforehand, so that a time-over raised by mistake would overwrite
    // it and be noticed.
    ui().currentGameOverReason = Tessel::GRID_FILLED;
    bar().SetTimer(1);
    rt.Advance(1.05);
    EXPECT_EQ(bar().remainingTime, 0);
    EXPECT_FALSE(bar().IsRunning());
    EXPECT_EQ(ui().currentGameOverReason, Tessel::GRID_FILLED);
}

TEST_F(Timer, PauseStopsTheTickAndGameOverStopsItForGood) {
    Start(Mode_8X8);
    const float full = bar().remainingTime;
    ui().PauseGame();
    EXPECT_FALSE(bar().IsRunning());
    rt.Advance(3.0);
    EXPECT_EQ(bar().remainingTime, full);
    ui().ResumeGame();
    rt.Advance(1.05);
    EXPECT_EQ(bar().remainingTime, full - 1);
    // After the game is over the clock must stay stopped by itself. The same three seconds as in
    // the pause pass, this time without a resume.
    ui().OnGameOver();
    rt.Advance(3.0);
    EXPECT_EQ(bar().remainingTime, full - 1);
    EXPECT_FALSE(bar().IsRunning());
}

TEST_F(Timer, LeavingATimedGameStopsItsClockSoItsSaveSurvives) {
    Start(Mode_8X8);
    // A block is placed so that the game has progress to save; the check on the key below would
    // otherwise have nothing to find.
    Place({{0, 0}});
    rt.Advance(1.1);
    const std::string key = Tessel::ProfileManager::GameProgressKey(Mode_8X8);
    ASSERT_TRUE(engine::Prefs::HasKey(key));
    ui().ResetGame();  // home
    // Waits longer than a full timer lasts. A clock left running would reach zero in this time and
    // end the abandoned game.
    rt.Advance(ui().timeModeInitialTimer() + 5);
    EXPECT_TRUE(engine::Prefs::HasKey(key)) << "no time-over on a game that is not on the screen";
}

TEST_F(Timer, TheTimeTipsShowOncePerPlayer) {
    // Whether the tips were shown is kept in the preferences, so the key is removed to stand for a
    // player who has not seen them.
    engine::Prefs::DeleteKey(Tessel::ProfileManager::Keys::timeTip);
    Start(Mode_8X8);
    auto* tip = rt.scene().FindObjectOfType<Tessel::TipView>(true);
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tip->gameObject()->activeSelf());
    EXPECT_EQ(tip->txtTip->text, Tessel::Localization::LocalizationManager::GetTextWithTag("txtTimeTip1"));
    rt.Advance(5.1);
    // The second tip replaces the first in the same view at about five seconds. The preference is
    // already written by then, so later games stay quiet.
    EXPECT_EQ(tip->txtTip->text, Tessel::Localization::LocalizationManager::GetTextWithTag("txtTimeTip2"));
    EXPECT_EQ(engine::Prefs::GetInt(Tessel::ProfileManager::Keys::timeTip), 1);
    rt.Advance(7.5);
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    Start(Mode_8X8);
    EXPECT_FALSE(tip->gameObject()->activeSelf());
}

TEST_F(Timer, TheSecondTimeTipComesOnTimeWhateverIsOnTheScreen) {
    engine::Prefs::DeleteKey(Tessel::ProfileManager::Keys::timeTip);
    Start(Mode_8X8);
    auto* tip = rt.scene().FindObjectOfType<Tessel::TipView>(true);
    ASSERT_TRUE(tip);
    rt.Advance(1.0);
    // Leaves after one second. The check that follows is at 5.1 s in all, the same moment as in
    // the test above, so the tip's schedule must not depend on the game screen being open.
    Tessel::UIController::Existing()->OpenHomeScreenFromPauseGame();  // home, before the second tip is due
    rt.Advance(4.1);
    EXPECT_TRUE(tip->gameObject()->activeSelf());
    EXPECT_EQ(tip->txtTip->text, Tessel::Localization::LocalizationManager::GetTextWithTag("txtTimeTip2"));
    EXPECT_EQ(engine::Prefs::GetInt(Tessel::ProfileManager::Keys::timeTip), 1);
    // Lets the second tip finish, so that an active view after the next Start could only be a new
    // tip.
    rt.Advance(8.0);
    Start(Mode_8X8);
    EXPECT_FALSE(tip->gameObject()->activeSelf()) << "the next timed game tells nothing again";
}

// Whatever opens over a timed game holds its clock: the player cannot play under it, so the
// time cannot run out under it either; when it closes, the clock goes on from where it stood.
TEST(CoveredGame, TheClockStandsStillUnderEveryCoverAndGoesOnWhenItCloses) {
    using Screen = engine::Ref<engine::GameObject> UIController::*;
    // Takes a pointer to the member and not to the screen, since the table of cases is built
    // before any scene exists. The screen is looked up in the controller of the case being run.
    auto opening = [](Screen screen) {
        return [screen](UIController& ui, engine::Runtime&) { UIExtentions::Activate((ui.*screen).get()); };
    };
    auto closing = [](Screen screen) {
        return [screen](UIController& ui, engine::Runtime&) { UIExtentions::Deactivate((ui.*screen).get()); };
    };
    auto advertCard = [](engine::Runtime& rt) { return rt.scene().FindObjectOfType<LocalAdvertCard>(true); };
    struct Case {
        const char* name;
        std::function<void(UIController&, engine::Runtime&)> open, close;
    };
    const Case cases[] = {
        {"daily reward", [](UIController& ui, engine::Runtime&) { ui.ShowDailyRewardsPopup(); },
         closing(&UIController::dailyRewardScreen)},
        {"review prompt", [](UIController& ui, engine::Runtime&) { ui.ShowReviewPopup(); },
         closing(&UIController::reviewScreen)},
        {"consent", [](UIController& ui, engine::Runtime&) { ui.ShowConsentDialogue(); },
         closing(&UIController::consentScreen)},
        {"message", [](UIController& ui, engine::Runtime&) { ui.ShowMessage("Store", "Closed for a moment"); },
         closing(&UIController::commonMessageScreen)},
        {"settings", opening(&UIController::settingScreen), closing(&UIController::settingScreen)},
        {"themes", opening(&UIController::selectThemeScreen), closing(&UIController::selectThemeScreen)},
        {"pause", opening(&UIController::pauseGameScreen), closing(&UIController::pauseGameScreen)},
        {"advert", [](UIController&, engine::Runtime&) { AdsManager::Instance()->ShowRewarded(AdsManager::coins); },
         [advertCard](UIController&, engine::Runtime& rt) { advertCard(rt)->CloseEarly(); }},
        // A screen the game does not know yet, opened as every screen is.
        {"any new screen",
         [](UIController& ui, engine::Runtime&) {
             // The new object is placed beside the game screen and opened through Activate, with
             // no field of the controller naming it. The cover check therefore cannot rest on a
             // fixed list of known screens.
             engine::GameObject* notice = engine::GameObject::CreateUI("StoreNotice", ui.gameScreen->parent());
             UIExtentions::Activate(notice);
         },
         [](UIController&, engine::Runtime& rt) { UIExtentions::Deactivate(rt.scene().Find("StoreNotice")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case keeps a cover, a time-over or a rescue offer from leaking
        // into the next one.
        core_test::CoreScene s;
        scenario_test::DismissStartUpPopups(s.rt);
        s.Start(Mode_8X8);
        UIController& ui = *UIController::Existing();
        Tessel::TimeModeProgresssBar& bar = *s.ui().timeModeProgresssBar;
        bar.SetTimer(2);
        // One tick has passed, 2 to 1, and half of the next second is used up. A clock that kept
        // running would reach 0 early in the five covered seconds.
        s.rt.Advance(1.5);  // one tick, and half of the next second
        ASSERT_EQ(bar.remainingTime, 1);
        c.open(ui, s.rt);
        ASSERT_TRUE(ui.IsGameCovered());
        s.rt.Advance(5.0);
        EXPECT_EQ(bar.remainingTime, 1) << "no second goes under the cover";
        EXPECT_NE(s.ui().currentGameOverReason, Tessel::TIME_OVER) << "nor does the time run out";
        c.close(ui, s.rt);
        // With the second that follows, 1.35 s pass after closing. That is enough for the last
        // tick whether the half second already used is kept or the second begins anew.
        s.rt.Advance(0.35);  // a closing animation runs its course
        EXPECT_FALSE(ui.IsGameCovered());
        s.rt.Advance(1.0);
        EXPECT_EQ(bar.remainingTime, 0) << "the clock goes on once the cover is gone";
        EXPECT_EQ(s.ui().currentGameOverReason, Tessel::TIME_OVER);
    }
}

}  // namespace
