// Whether a move is left: dimming, the pocket hint, the game over and the level end.
#include <gtest/gtest.h>

#include "core/GameProgressTracker.h"
#include "shapes/ShapesScene.h"

namespace {

using namespace engine;
using Tessel::BlockShape;

// Sets up boards where chosen shapes fit or are stuck, then checks what the tray does about it.
// SetUp starts a 9×9 game and empties the tray, so no dealt shape sways the answer; a test then
// leaves chosen cells free and puts in named shapes. CheckBlockShapeCanPlaced gives the answer and
// sets the dimming at once, while UpdateShapeContainers leads to the hint, the game over or the
// level end, which show only as the clock is advanced. Game overs are collected in overs by a
// subscription held by the fixture.
struct Feasible : shapes_test::ShapesScene, ::testing::Test {
    std::vector<GameMode> overs;
    Connection listening = Tessel::GamePlayUI::OnGameOverEvent.Subscribe([this](GameMode m) { overs.push_back(m); });

    void SetUp() override {
        mode(Mode_9X9).addBombs = false;
        mode(Mode_9X9).allowRescueGame = false;
        mode(Mode_9X9).saveProgress = false;
        Start(Mode_9X9);
        ClearTray();
    }
    float Alpha(BlockShape* s) { return s->GetComponent<CanvasGroup>()->alpha; }
};

TEST_F(Feasible, BoardSizesAndTheLastFreeCell) {
    BlockShape* square = Put(0, "Shape_Square3");
    EXPECT_TRUE(checker().CheckShapeCanbePlaced(square)) << "an empty board takes every shape";
    FillAllBut({{4, 4}});
    BlockShape* single = Put(1, "Shape_Single");
    EXPECT_TRUE(checker().CheckShapeCanbePlaced(single));
    // The same square fitted the empty board above, so its answer has to follow the board as it is
    // now.
    EXPECT_FALSE(checker().CheckShapeCanbePlaced(square));
    EXPECT_FALSE(checker().CheckShapeCanbePlaced(Put(2, "Shape_I2_H")));
}

TEST_F(Feasible, AnLThatOnlyFitsTurnedIsStuckUnlessTurningIsAllowed) {
    // Free: an L of three cells opening to the bottom-right, at the top-left corner.
    FillAllBut({{0, 0}, {0, 1}, {1, 0}});
    BlockShape* corner = Put(0, "Shape_Corner3", 180);
    // Passes if either half is false. With the pocket free the check may still answer true, so the
    // alpha on the next line is what proves the shape stuck.
    EXPECT_FALSE(supply().CheckBlockShapeCanPlaced() && Alpha(corner) == 1.0f);
    EXPECT_FLOAT_EQ(Alpha(corner), 0.5f);
    // Changes the rules of the running game; the alpha follows only once the check runs again.
    ui().currentModeSettings.allowRotation = true;
    supply().CheckBlockShapeCanPlaced();
    EXPECT_FLOAT_EQ(Alpha(corner), 1.0f);
}

TEST_F(Feasible, OneStuckShapeAndAFreePocketPointsTheHandAtThePocket) {
    FillAllBut({{4, 4}});
    Put(1, "Shape_Square2");
    EXPECT_TRUE(supply().CheckBlockShapeCanPlaced()) << "it can still go into the pocket";
    supply().UpdateShapeContainers();
    // The hint is delayed: after 2.0 s the hand is still hidden, after 3.6 s in all it shows.
    rt.Advance(2.0);
    EXPECT_TRUE(overs.empty());
    EXPECT_FALSE(supply().hand->activeSelf());
    rt.Advance(1.6);
    ASSERT_TRUE(supply().hand->activeSelf());
    const Vector2 a = supply().hand->rectTransform()->anchoredPosition();
    rt.Advance(1.5);
    const Vector2 b = supply().hand->rectTransform()->anchoredPosition();
    EXPECT_NE(a, b) << "the hand travels";
    rt.Advance(4.0);
    EXPECT_TRUE(supply().hand->activeSelf()) << "and keeps pointing";
    supply().StopAllHints();
    EXPECT_FALSE(supply().hand->activeSelf());
    // Longer than the 3.6 s the first hint needed, so a hint that was only hidden and not stopped
    // would show again.
    rt.Advance(5.0);
    EXPECT_FALSE(supply().hand->activeSelf());
}

TEST_F(Feasible, TwoStuckShapesOrAStuckPocketEndTheGame) {
    struct Case {
        const char* what;
        bool parked;
    };
    // Each case starts a fresh game, because the one before it has ended. Only the cell (4, 4) is
    // free, so neither a square of four nor a line of two fits.
    for (Case c : {Case{"two stuck tray shapes", false}, Case{"a stuck parked shape and a stuck tray shape", true}}) {
        overs.clear();
        Start(Mode_9X9);
        ClearTray();
        FillAllBut({{4, 4}});
        Put(0, "Shape_Square2");
        Put(1, "Shape_I2_H");
        if (c.parked) {
            PutPocket("Shape_I2_H");
            // Empties slot 1, leaving one stuck tray shape beside the parked one; with both left
            // in the tray this would repeat the first case.
            Put(1, "");
        }
        EXPECT_FALSE(supply().CheckBlockShapeCanPlaced()) << c.what;
        supply().UpdateShapeContainers();
        // The reason is set before the event: it is read at 0.6 s, the event is counted at 2.2 s.
        rt.Advance(0.6);
        EXPECT_EQ(ui().currentGameOverReason, Tessel::GRID_FILLED);
        rt.Advance(1.6);
        EXPECT_EQ(overs.size(), 1u) << c.what;
    }
}

TEST_F(Feasible, ReachingTheTargetEndsTheLevelWhetherOrNotShapesFit) {
    // Not stuck means an empty board, where the square fits. Stuck leaves one cell, which without
    // the reached target would be a board on its way to the hint or the game over.
    for (bool stuck : {false, true}) {
        Start(Mode_9X9);
        ClearTray();
        if (stuck) FillAllBut({{4, 4}});
        Put(0, "Shape_Square2");
        ui().scoreManager->Score = ui().scoreManager->neededScore();
        supply().UpdateShapeContainers();
        rt.Advance(0.6);
        EXPECT_TRUE(supply().IsLevelEnding());
        rt.Step(2);
        EXPECT_EQ(Slot(0), nullptr) << "the tray is cleared at the level's end";
        rt.Advance(2.0);
        EXPECT_TRUE(overs.empty());
        // Read afresh on each round, since the round before has already raised the stored level by
        // one.
        const int level = Tessel::ProfileManager::Instance()->GetCurrentLevel(Mode_9X9);
        supply().Pressed();
        rt.Step(2);
        EXPECT_EQ(Tessel::ProfileManager::Instance()->GetCurrentLevel(Mode_9X9), level + 1);
    }
}

TEST_F(Feasible, ContainerAndPocketOperationsOnEmptySlotsDoNothing) {
    Tessel::ShapeContainer& c = *supply().allShapeContainers[0];
    c.ChangeImage(nullptr);
    c.ToBaseImage();
    c.ResetRotation();
    c.Reset();
    EXPECT_FALSE(c.blockShape);
    // A taken flag with no shape behind it: Reset has to free the pocket even when there is
    // nothing to remove.
    pocket().isFree = false;
    pocket().Reset();
    EXPECT_TRUE(pocket().isFree);
    pocket().CanPlace(true);
    EXPECT_TRUE(pocket().glow->activeSelf());
    pocket().CanPlace(false);
    EXPECT_FALSE(pocket().glow->activeSelf());
    EXPECT_EQ(pocket().GetComponent<Image>()->sprite, pocket().regularImg);
}

TEST_F(Feasible, TurningKeepsBlocksUprightAndResetsToTheFirstOrientation) {
    BlockShape* s = Put(0, "Shape_L4", 90);
    s->ResetRotation();
    EXPECT_FLOAT_EQ(s->transform()->localEulerAngles().z, 90) << "nothing saved, nothing to reset";
    // The turn count wraps at four, so a full circle reads as not turned at all.
    for (int i = 0; i < 4; ++i) s->Rotate();
    EXPECT_EQ(s->rotated, 0);
    // The shape itself stands at 90, yet its blocks stand at 0 in the world. Adding 720 before the
    // remainder keeps negative angles in range: -90 becomes 630, then 270.
    for (int i = 0; i < s->gameObject()->childCount(); ++i)
        EXPECT_NEAR(std::fmod(s->gameObject()->GetChild(i)->transform()->worldRotationZ() + 720.0f, 360.0f), 0, 1e-3);
    // One turn away from 90 and back: the reset returns to the angle the shape was made with, not
    // to 0.
    s->Rotate();
    s->ResetRotation();
    EXPECT_EQ(s->rotated, 0);
    EXPECT_NEAR(std::fmod(s->transform()->worldRotationZ() + 720.0f, 360.0f), 90, 1e-3);
    BlockShape* single = Put(1, "Shape_Single");
    // A single block has nothing to be spread around the centre, so its offset is 0 on both axes.
    EXPECT_EQ(single->GetStartPointX(100, 1), 0);
    EXPECT_EQ(single->GetStartPointY(100, 1), 0);
    EXPECT_EQ(single->activeBlocks[0]->localPosition(), Vector3::zero());
    // A borrowed picture and back to the themed one.
    const SpriteRef themed = s->thisBlockSprite;
    s->Start();
    s->ChangeImage(Assets::Sprite("block-gray"));
    s->ToBaseImage();
    EXPECT_EQ(s->activeBlocks[0]->GetComponent<Image>()->sprite, themed);
}

}  // namespace
