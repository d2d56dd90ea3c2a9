// The game session on the real scene: how a game ends (rescue offer or game over, after the
// wait), the one rescue, pausing, restarting, and the multiplier pictures of the cells.
#include <gtest/gtest.h>

#include "core/Bomb.h"
#include "core/GameProgressTracker.h"
#include "core/TimeModeProgresssBar.h"
#include "mechanics/BlockUIUpdater.h"
#include "mechanics/CubeShining.h"
#include "profile/ProfileManager.h"
#include "scenarios/CoreScene.h"
#include "utils/InputManager.h"

using Tessel::GamePlayUI;

namespace {

struct Session : core_test::CoreScene, ::testing::Test {
    // Declared before the subscription because members are built in order and destroyed in
    // reverse: the list exists before the handler can push into it and outlives the connection
    // object.
    std::vector<GameMode> overs;
    engine::Connection listening = GamePlayUI::OnGameOverEvent.Subscribe([this](GameMode m) { overs.push_back(m); });
};

TEST_F(Session, WithoutRescueTheGameEndsAfterTheWaitAndTheSaveIsGone) {
    Start(Mode_6X6);
    const std::string key = Tessel::ProfileManager::GameProgressKey(Mode_6X6);
    // The content is irrelevant here, since the checks below ask only whether the key exists.
    engine::Prefs::SetString(key, "{}");
    ui().currentModeSettings.allowRescueGame = false;
    ui().TryRescueGame(Tessel::GRID_FILLED);
    // The two advances bracket the wait: at 1.4 s nothing has ended and the save is still there,
    // and at 1.6 s both the event and the removal have happened.
    rt.Advance(1.4);
    EXPECT_TRUE(overs.empty());
    EXPECT_TRUE(engine::Prefs::HasKey(key));
    rt.Advance(0.2);
    EXPECT_EQ(overs, std::vector<GameMode>{Mode_6X6});
    EXPECT_FALSE(engine::Prefs::HasKey(key));
}

TEST_F(Session, OneRescuePerGame) {
    Start(Mode_6X6);
    EXPECT_TRUE(ui().CanRescueGame());
    ui().TryRescueGame(Tessel::BOMB_BLAST);
    // Longer than the 1.6 s that suffices for a game over elsewhere in these tests, so an empty
    // list means the offer replaced the ending and did not merely delay it.
    rt.Advance(2.0);
    EXPECT_TRUE(overs.empty()) << "the rescue is offered instead";
    EXPECT_EQ(ui().currentGameOverReason, Tessel::BOMB_BLAST);
    // Accepting the offer is what uses up the rescue, so the next cause, although a different one,
    // goes straight to the game over.
    ui().OnRescueSuccessful();
    EXPECT_FALSE(ui().CanRescueGame());
    ui().TryRescueGame(Tessel::GRID_FILLED);
    rt.Advance(1.6);
    EXPECT_EQ(overs.size(), 1u) << "the second cause ends the game";

    // The earlier game over stays in the list, so a count still at 1 after the wait shows that no
    // second event was raised.
    ui().rate = true;  // a review prompt is showing: no game-over screen
    ui().TryRescueGame(Tessel::GRID_FILLED);
    rt.Advance(1.6);
    EXPECT_EQ(overs.size(), 1u);
    ui().rate = false;

    ui().ResetGame();
    EXPECT_TRUE(ui().CanRescueGame()) << "a new game has its rescue again";
    EXPECT_EQ(ui().totalLinesCompleted, 0);
}

TEST_F(Session, BombRescueTakesOnlyTheBombsAboutToGoOff) {
    Start(Mode_6X6);
    struct Bomb {
        int r, c, counter;
        bool stays;
    };
    // Counters 4 and 5 sit on either side of the limit: 0 and 4 are removed, 5 and 9 stay. The
    // entries are in row order, so GetAllBombInfo's index matches this table's.
    const Bomb bombs[] = {{0, 0, 0, false}, {2, 2, 4, false}, {4, 4, 5, true}, {5, 1, 9, true}};
    for (const Bomb& b : bombs) {
        Tessel::Block& cell = Cell(b.r, b.c);
        cell.PlaceBomb(b.counter);
        cell.thisBomb = cell.gameObject()->AddComponent<Tessel::Bomb>();  // the bomb object's counter
        cell.thisBomb->SetCounter(b.counter);
    }
    auto info = board().GetAllBombInfo();
    ASSERT_EQ(info.size(), 4u);
    EXPECT_EQ(info[1].remainCounter, 4);
    EXPECT_EQ(info[3].rowId, 5) << "row by row from the top";
    // Set directly instead of through TryRescueGame, so the bomb rescue runs at once without going
    // through the offer.
    ui().currentGameOverReason = Tessel::BOMB_BLAST;
    ui().OnRescueSuccessful();
    for (const Bomb& b : bombs) {
        EXPECT_EQ(Cell(b.r, b.c).isBomb, b.stays) << b.counter;
        // A removed bomb frees its cell for placing, while a kept one goes on occupying it.
        EXPECT_EQ(Cell(b.r, b.c).isAvailable, !b.stays) << b.counter;
    }
    EXPECT_EQ(ui().totalLinesCompleted, 0) << "moves are left: no lines are cleared";
}

TEST_F(Session, PauseButtonIsGatedAndTimedModesNeedFiveSeconds) {
    Start(Mode_8X8);
    std::vector<bool> paused;
    auto c = GamePlayUI::OnGamePausedEvent.Subscribe([&](GameMode, bool p) { paused.push_back(p); });
    // Just under the five seconds a timed mode needs. The press still closes input for a moment,
    // but the list checked at the end holds no entry for it, only the pair from the direct
    // PauseGame and ResumeGame calls.
    ui().timeModeProgresssBar->SetTimer(4.9f);
    ui().OnPauseButtonPressed();
    EXPECT_FALSE(Tessel::InputManager::IsTouchAvailable()) << "an accepted press closes input briefly";
    rt.Advance(0.3);
    EXPECT_TRUE(Tessel::InputManager::IsTouchAvailable());
    ui().PauseGame();
    ui().ResumeGame();
    EXPECT_EQ(paused, (std::vector<bool>{true, false}));
}

TEST_F(Session, RestartStartsTheSameModeEmpty) {
    Start(Mode_12X12);
    engine::Prefs::SetString(Tessel::ProfileManager::GameProgressKey(Mode_12X12), "{}");
    // Column 0 is left out so the row does not complete and clear itself; cell (3, 5) is therefore
    // still filled when the restart has to empty it.
    Place(Row(3, 12, {0}));
    std::vector<GameMode> started;
    // Subscribed after the first Start, so only the start caused by RestartGame is recorded.
    auto c = GamePlayUI::OnGameStartedEvent.Subscribe([&](GameMode m) { started.push_back(m); });
    ui().RestartGame();
    rt.Step(1);
    EXPECT_EQ(started, std::vector<GameMode>{Mode_12X12});
    EXPECT_FALSE(engine::Prefs::HasKey(Tessel::ProfileManager::GameProgressKey(Mode_12X12)));
    EXPECT_TRUE(Cell(3, 5).isAvailable);
    EXPECT_EQ(board().allRows.size(), 12u);
}

TEST_F(Session, MultiplierPicturesFollowTheThemeAndHoles) {
    Start(Mode_6X6);
    auto* painter = rt.scene().Find("BoardGrid")->GetComponent<BlockUIUpdater>();
    ASSERT_TRUE(painter);
    std::vector<engine::SpriteRef> light, dark;
    for (int i = 0; i < 7; ++i) {
        light.push_back(std::make_shared<engine::Sprite>());
        // Each picture gets its own size, light from 30 and dark from 50, so the native size
        // checked below also tells which one was applied: light[2] is 32 × 32.
        light.back()->rect = {0, 0, 30.0f + i, 30.0f + i};
        dark.push_back(std::make_shared<engine::Sprite>());
        dark.back()->rect = {0, 0, 50.0f + i, 50.0f + i};
    }
    painter->lightImages = light;
    painter->darkImages = dark;
    Tessel::Block& cell = Cell(1, 1);
    auto* freeImage = cell.imgBlockFree->GetComponent<engine::Image>();
    auto* blockImage = cell.imgBlockWithBlock->GetComponent<engine::Image>();
    // A multiplier m takes the picture at index m - 1, so 3 gives index 2 in both sets.
    painter->ChangeUIMuiltiyer(&cell, 3);
    EXPECT_EQ(freeImage->sprite, light[2]) << "the dark theme \"Theme-0\" takes the light pictures";
    EXPECT_EQ(blockImage->sprite, dark[2]);
    EXPECT_EQ(freeImage->rectTransform()->sizeDelta(), (engine::Vector2{32, 32})) << "native size";
    // Multiplier 0 takes the last picture, index 6, on the free image only, and its anchors span
    // the whole parent instead of keeping a native size.
    painter->ChangeUIMuiltiyer(&cell, 0);
    EXPECT_EQ(freeImage->sprite, light[6]);
    EXPECT_EQ(freeImage->rectTransform()->anchorMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(freeImage->rectTransform()->anchorMax(), (engine::Vector2{1, 1}));
    EXPECT_EQ(blockImage->sprite, dark[2]) << "unchanged for a cell without a multiplier";

    // The cell repaints itself 0.1 s after it is made, and after its dots.
    cell.multiplier = 5;
    // The block image still shows dark[2] from the direct calls above, so seeing dark[4], index 5
    // - 1, proves that the cell passed on its own new multiplier.
    cell.MultiplayerChanged();
    EXPECT_EQ(blockImage->sprite, dark[4]);
}

TEST_F(Session, CubeShineTurnsHalfADegreeAFrame) {
    Start(Mode_9X9);  // the shine turns on the game screen
    auto* shine = rt.scene().FindObjectOfType<CubeShining>();
    ASSERT_TRUE(shine && shine->shine1);
    // Read after Start because the shine may already have turned during the frames that took; only
    // the difference over the next ten counts: 10 × -0.5 = -5 degrees.
    const float before = shine->shine1->transform()->localEulerAngles().z;
    rt.Step(10);
    EXPECT_NEAR(shine->shine1->transform()->localEulerAngles().z - before, -5.0f, 1e-3f);
    EXPECT_FLOAT_EQ(shine->time, 2.0f);
}

}  // namespace
