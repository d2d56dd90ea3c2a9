// Dealing, the tray, dragging and the pocket on the real scene.
#include <gtest/gtest.h>

#include "profile/ProfileManager.h"

#include <map>

#include "app/Drive.h"
#include "app/ShapeDrag.h"
#include "core/Bomb.h"
#include "core/GameOverReason.h"
#include "mechanics/BonusesScript.h"
#include "shapes/ShapesScene.h"
#include "utils/InputManager.h"

namespace {

using namespace engine;
using shapes_test::ShapeDrag;
using Tessel::BlockShape;

// Plays games through the tray by pointer input and reads the outcome from the board, the tray,
// the pocket and the match. Catalogues and mode rules are mostly set before Start, because Start
// deals the first shapes; Put then swaps in a known shape where the deal would leave the outcome
// to chance. Moves slide, sweep and refill over time, so the clock is advanced before the settled
// state is read. Placed events are counted by a subscription held by the fixture; parking a shape
// raises one too.
struct Tray : shapes_test::ShapesScene, ::testing::Test {
    int placedEvents = 0;
    Connection counting = Tessel::GamePlayUI::OnShapePlacedEvent.Subscribe([this] { ++placedEvents; });
};

// A weight of 0 or less deals no copy.
TEST_F(Tray, EveryPassThroughTheBagDealsEachTemplateByItsWeight) {
    // Only the positive weights count: 2 + 1 makes a bag of three shapes.
    Catalogue({Entry("Shape_Single", 2), Entry("Shape_Square2", 1), Entry("Shape_I3_H", 0), Entry("Shape_I3_V", -4)});
    mode(Mode_9X9).addBombs = false;
    Start(Mode_9X9);
    // Start has already filled the three slots, which uses up one whole bag, so each pass here
    // begins with a new one.
    for (int pass = 0; pass < 4; ++pass) {
        std::map<std::string, int> dealt;
        for (int i = 0; i < 3; ++i) {
            BlockShape* s = supply().GetBlockShape();
            ASSERT_TRUE(s);
            ++dealt[s->gameObject()->name];
            const float z = s->transform()->localEulerAngles().z;
            EXPECT_TRUE(z == 0 || z == 90 || z == 180 || z == 270) << z;
            // GetBlockShape makes a live object that no slot holds, so the test removes it itself.
            engine::Destroy(s->gameObject());
        }
        // Comparing whole maps also catches a template of weight 0 or less, which would add a key
        // of its own.
        EXPECT_EQ(dealt, (std::map<std::string, int>{{"Shape_Single", 2}, {"Shape_Square2", 1}})) << "pass " << pass;
    }
}

TEST_F(Tray, NothingToDealLeavesTheTrayEmpty) {
    // The only entry has no copies, so the bag stays empty even when refilled; dealing has to give
    // up with null and not wait for a shape.
    Catalogue({Entry("Shape_Single", 0)});
    Start(Mode_6X6);
    EXPECT_EQ(supply().GetBlockShape(), nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Slot(i), nullptr);
}

TEST_F(Tray, ASeededRunDealsTheSameShapes) {
    // Each call builds a host of its own, so the seed is the only thing that differs between runs.
    // The result joins name and angle of every slot, so both the choice of shape and its turn must
    // repeat.
    auto deal = [](uint64_t seed) {
        tessel::app::Host h{tessel::app::HostOptions{.seed = seed}};
        h.runtime().Advance(0.2);
        // The 9 × 9 button of the home screen.
        Tessel::GamePlayUI* game = Tessel::GamePlayUI::Existing();
        Tessel::UIExtentions::Activate(game->gameObject());
        game->StartGamePlay(Mode_9X9);
        h.runtime().Advance(1.3);
        std::string out;
        for (auto& c : Tessel::GamePlay::Existing()->blockShapeController->allShapeContainers)
            out += c->blockShape->gameObject()->name + "@" + std::to_string(c->blockShape->transform()->localEulerAngles().z) + " ";
        return out;
    };
    EXPECT_EQ(deal(11), deal(11));
    // Holds because these two seeds happen to deal different trays; a change to the order of
    // random draws could make them meet and would call for another seed.
    EXPECT_NE(deal(11), deal(12));
}

TEST_F(Tray, KeepFilledClosesUpAndRefillsTheLastSlotOtherwiseTheTrayWaits) {
    Catalogue({Entry("Shape_Single", 1)});
    for (bool keep : {false, true}) {
        mode(Mode_9X9).alwaysKeepFilled = keep;
        mode(Mode_9X9).addBombs = false;
        Start(Mode_9X9);
        // Kept as pointers: the catalogue has only one template, so names could not tell a moved
        // shape from a newly dealt one.
        BlockShape* left = Slot(0);
        BlockShape* right = Slot(2);
        EXPECT_EQ(Drag(1, 4, 4), ShapeDrag::Outcome::Placed);

        rt.Advance(1.0);
        // Slot 1 was emptied, so slot 0 stays, the shape of slot 2 moves to slot 1 and a new one
        // is dealt into slot 2.
        if (keep) {
            EXPECT_EQ(Slot(0), left);
            EXPECT_EQ(Slot(1), right) << "the right shape moved one slot left";
            ASSERT_NE(Slot(2), nullptr);
            EXPECT_NE(Slot(2), right);
        } else {
            EXPECT_EQ(Slot(1), nullptr);
            // The slots are emptied in the order 1, 0, 2. After the second placement slot 0 is
            // still empty, and only the third brings new shapes.
            EXPECT_EQ(Drag(0, 0, 0), ShapeDrag::Outcome::Placed);
            rt.Advance(0.5);
            EXPECT_EQ(Slot(0), nullptr);
            EXPECT_EQ(Drag(2, 8, 8), ShapeDrag::Outcome::Placed);
            rt.Advance(0.5);
            for (int i = 0; i < 3; ++i) EXPECT_NE(Slot(i), nullptr) << "refilled once all were placed";
        }
    }
}

// What the tray and the pocket show is what the match holds, move after move: the save and
// the check read the match.
TEST_F(Tray, TheMatchHoldsWhatTheTrayAndPocketShowThroughMovesParkingAndTurns) {
    mode(Mode_9X9).alwaysKeepFilled = true;
    mode(Mode_9X9).addBombs = false;
    mode(Mode_9X9).allowRotation = true;
    Start(Mode_9X9);
    // A fatal assertion in here leaves only the lambda, not the test, so a later call can still
    // report.
    auto same = [this](const char* when) {
        const tessel::rules::Match& match = *ui().match();
        for (int i = 0; i < 3; ++i) {
            const tessel::rules::Held& held = match.Tray()[static_cast<size_t>(i)];
            // Emptiness is compared first, as both the shape pointer and the entry index below are
            // used only for a filled slot.
            ASSERT_EQ(Slot(i) == nullptr, held.Empty()) << when << ", slot " << i;
            if (!Slot(i)) continue;
            EXPECT_EQ(Slot(i)->gameObject()->name, match.Entry(held.entry).name) << when << ", slot " << i;
            EXPECT_EQ(Slot(i)->QuarterTurns(), held.turn) << when << ", slot " << i;
        }
        const Tessel::BlockShape* parked = pocket().blockShape.get();
        ASSERT_EQ(parked == nullptr, match.Pocket().Empty()) << when;
        // For the parked shape the name is compared, not the turn.
        if (parked) {
            EXPECT_EQ(parked->gameObject()->name, match.Entry(match.Pocket().entry).name) << when;
        }
    };
    same("dealt");
    for (int move = 0; move < 3; ++move) {
        // After each move the tray closes up and slot 1 holds whatever was dealt, so a single is
        // put there again. The cells (0, 0), (1, 1) and (2, 2) complete no line.
        Put(1, "Shape_Single");
        EXPECT_EQ(Drag(1, move, move), ShapeDrag::Outcome::Placed);
        rt.Advance(1.0);
        same("after a move");
    }
    Put(0, "Shape_I2_H");
    EXPECT_EQ(DragToPocket(0), ShapeDrag::Outcome::Pocketed);
    rt.Advance(1.0);
    same("parked and closed up");
    // A tap turns a waiting shape where turning is allowed.
    const int before = ui().match()->Tray()[2].turn;
    // Screen points count y from the bottom, pointer events from the top, hence the flip: on a
    // screen 1000 high, y 300 becomes 700.
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(Slot(2)->transform()->position());
    const engine::Vector2 at{screen.x, static_cast<float>(rt.screenHeight()) - screen.y};
    ShapeDrag::SendPointer(rt, engine::InputEvent::Type::PointerDown, at.x, at.y);
    // Two frames between down and up keep the press short enough to count as a tap.
    rt.Step(2);
    ShapeDrag::SendPointer(rt, engine::InputEvent::Type::PointerUp, at.x, at.y);
    rt.Advance(0.6);
    // Quarter turns wrap, so a shape at 3 goes to 0.
    EXPECT_EQ(ui().match()->Tray()[2].turn, (before + 1) % 4);
    same("turned");
    // The save is taken after parking, closing up and turning, so it has to name the shapes as
    // they stand now.
    const auto saved = supply().GetCurrentShapesInfo();
    EXPECT_EQ(saved[2].shapeName, Slot(2)->gameObject()->name);
    EXPECT_EQ(supply().GetPocketShapeInfo().shapeName, "Shape_I2_H");
}

TEST_F(Tray, RestoringFindsTemplatesByNameAndLeavesUnknownSlotsEmpty) {
    Start(Mode_9X9);
    // Clears the running game first, so that what is found in the slots below can only come from
    // the saved data.
    ui().ResetGame();
    rt.Step(1);
    auto saved = std::make_shared<Tessel::ProgressData>();
    // Three kinds of slot: a known template at 90 degrees, an empty name, and a name no template
    // has. The last two both end up as empty slots.
    saved->currentShapesInfo = {Tessel::ShapeInfo(false, "Shape_T4", 90), Tessel::ShapeInfo(false, "", 0),
                                Tessel::ShapeInfo(false, "Shape_Gone", 0)};
    saved->pocket = Tessel::ShapeInfo(true, "Shape_Plus", 0);
    saved->totalShapesPlaced = 17;
    supply().PrepareShapeContainer(saved);
    rt.Advance(1.0);
    ASSERT_NE(Slot(0), nullptr);
    EXPECT_EQ(Slot(0)->gameObject()->name, "Shape_T4");
    EXPECT_EQ(Slot(0)->transform()->localEulerAngles().z, 90);
    EXPECT_EQ(Slot(1), nullptr);
    EXPECT_EQ(Slot(2), nullptr);
    ASSERT_TRUE(pocket().blockShape);
    EXPECT_EQ(pocket().blockShape->gameObject()->name, "Shape_Plus");
    EXPECT_TRUE(pocket().isFree) << "a restored pocket keeps its flag";
    EXPECT_EQ(supply().totalShapesPlaced, 17);
    // Saving again right after restoring: an empty slot still has its place in the list, so the
    // shapes after it keep their slot numbers.
    const auto info = supply().GetCurrentShapesInfo();
    ASSERT_EQ(info.size(), 3u);
    EXPECT_EQ(info[0].shapeName, "Shape_T4");
    EXPECT_EQ(info[1].shapeName, "");
    EXPECT_FALSE(info[1].isAdvanceShape);
    EXPECT_EQ(info[1].shapeRotation, 0);
    EXPECT_EQ(supply().GetPocketShapeInfo().shapeName, "Shape_Plus");
    EXPECT_TRUE(supply().GetPocketShapeInfo().isAdvanceShape);
}

TEST_F(Tray, ABlockOffTheBoardLeavesNoPreviewAndTheShapeGoesHome) {
    Start(Mode_9X9);
    BlockShape* line = Put(0, "Shape_I3_H");
    // The column is that of the shape's first block: from 7 the line covers 7, 8 and 9, and the
    // board ends at 8.
    EXPECT_EQ(Drag(0, 0, 7), ShapeDrag::Outcome::Returned) << "the third block hangs off the right edge";
    EXPECT_EQ(FilledCount(), 0);
    // Gives the shape time to slide home and shrink to its tray size before both are checked.
    rt.Advance(0.3);
    EXPECT_EQ(line->transform()->localPosition(), Vector3::zero());
    EXPECT_FLOAT_EQ(line->transform()->localScale().x, ui().currentModeSettings.shapeInactiveSize);
    EXPECT_EQ(placedEvents, 0);
    // Column 6 is the last that fits, covering 6, 7 and 8. It is the same shape again, so a
    // returned shape can still be dragged.
    EXPECT_EQ(Drag(0, 0, 6), ShapeDrag::Outcome::Placed);
    EXPECT_TRUE(Cell(0, 6).isFilled && Cell(0, 7).isFilled && Cell(0, 8).isFilled);
}

TEST_F(Tray, ARowAndAColumnAtOnceRaiseTheStepOnceAndScoreAsACombo) {
    mode(Mode_9X9).addBombs = false;
    // A level whose target these lines do not reach, so the level does not end under the test.
    Tessel::ProfileManager::Instance()->SetCurrentLevel(20, Mode_9X9);
    Start(Mode_9X9);
    // Row 2 and column 4 are both left waiting for their shared cell (2, 4), so a single block
    // completes the two at once.
    for (int c = 0; c < 9; ++c)
        if (c != 4) Fill({{2, c}});
    for (int r = 0; r < 9; ++r)
        if (r != 2) Fill({{r, 4}});
    Put(0, "Shape_Single");
    // Started at 3 so that the rise can be told from a reset: two lines in one placement give 4,
    // not 5.
    ui().scoreManager->stepMultiplier = 3;
    EXPECT_EQ(Drag(0, 2, 4), ShapeDrag::Outcome::Placed);
    EXPECT_EQ(ui().scoreManager->stepMultiplier, 4);
    EXPECT_GT(ui().scoreManager->GetScore(), 0);
    EXPECT_EQ(ui().totalLinesCompleted, 2);
    rt.Advance(1.0);
    Put(1, "Shape_Single");
    // Column 4 has been swept by now, so row 8 is empty but for this block and the step falls back
    // to 0.
    EXPECT_EQ(Drag(1, 8, 8), ShapeDrag::Outcome::Placed);
    EXPECT_EQ(ui().scoreManager->stepMultiplier, 0) << "a placement that completes nothing";
}

TEST_F(Tray, ThePocketParksOneShapeAsAMoveThatIsNotCounted) {
    mode(Mode_9X9).addBombs = false;
    Start(Mode_9X9);
    // Parking raises the placed event but leaves this total as it was; the two counts are not
    // interchangeable.
    const int before = supply().totalShapesPlaced;
    BlockShape* parked = Put(0, "Shape_Single");
    EXPECT_EQ(DragToPocket(0), ShapeDrag::Outcome::Pocketed);
    EXPECT_EQ(placedEvents, 1);
    EXPECT_EQ(supply().totalShapesPlaced, before);
    // The pocket takes over the very object that was dragged, not a copy of it.
    EXPECT_EQ(pocket().blockShape.get(), parked);
    EXPECT_FALSE(pocket().isFree);
    EXPECT_TRUE(parked->isInPocket);
    rt.Advance(0.5);
    EXPECT_EQ(parked->transform()->localPosition(), Vector3::zero()) << "rests at the pocket's centre";
    EXPECT_FALSE(pocket().glow->activeSelf());

    EXPECT_EQ(DragToPocket(1), ShapeDrag::Outcome::Returned) << "the pocket is taken";
    EXPECT_NE(Slot(1), nullptr);
    // Lets the refused shape get back to its slot before the next drag begins.
    rt.Advance(0.3);

    ASSERT_TRUE(pocket().blockShape);
    // Parked shapes never go back to the tray; placed, they free the pocket.
    EXPECT_EQ(DragPocket(4, 0), ShapeDrag::Outcome::Placed);
    EXPECT_TRUE(pocket().isFree);
    // The flag is free as soon as the shape is placed, but the pocket's shape is checked for being
    // gone only after one more frame.
    rt.Step(1);
    EXPECT_FALSE(pocket().blockShape);
}

TEST_F(Tray, BombsComeEveryFifthMoveAndAParkingMoveCounts) {
    mode(Mode_9X9).addBombs = true;
    mode(Mode_9X9).blastSettings.addBombAfterMoves = 5;
    Catalogue({Entry("Shape_Single", 1)});
    Start(Mode_9X9);
    // Starts the count from nothing, so that the total at the end is the number of placements made
    // here.
    supply().totalShapesPlaced = 0;
    auto bombs = [this] {
        int n = 0;
        for (auto& row : board().allRows)
            for (auto& cell : row) n += cell->isBomb;
        return n;
    };
    int cell = 0;
    for (int move = 1; move <= 4; ++move) {
        // Moves 1 to 4 use slots 0, 1, 2 and 0 again; the next line fills the slot if the tray has
        // not.
        const int slot = (move - 1) % 3;
        if (!Slot(slot)) Put(slot, "Shape_Single");
        // Fills (8, 0) to (8, 3), too few for a line, so no sweep interferes with the count of
        // bombs.
        EXPECT_EQ(Drag(slot, 8, cell++), ShapeDrag::Outcome::Placed);
        rt.Advance(0.7);
    }
    EXPECT_EQ(bombs(), 0);
    if (!Slot(0)) Put(0, "Shape_Single");
    EXPECT_EQ(DragToPocket(0), ShapeDrag::Outcome::Pocketed);
    EXPECT_EQ(bombs(), 1) << "the fifth move parked a shape";
    // Four placements and one parking: the bomb came on the fifth move although this total never
    // reached 5, so the bomb rhythm cannot rest on it alone.
    EXPECT_EQ(supply().totalShapesPlaced, 4);
}

// Bombs that come onto a line still being swept away stay, with their full count, in the game
// and on the board: whether the move that cleared the line brought them, or a later one.
TEST_F(Tray, BombsOnALineStillBeingSweptKeepTheirCount) {
    mode(Mode_9X9).addBombs = true;
    // With 1 the very move that completes the line brings a bomb as well, while the line is still
    // being swept.
    mode(Mode_9X9).blastSettings.addBombAfterMoves = 1;
    const int counter = mode(Mode_9X9).blastSettings.blastModeCounter;
    // Every row but the first keeps one free cell (in the last column), so once the first row
    // is cleared the bombs can only come onto it. Each game draws its bomb's cell afresh.
    std::vector<std::pair<int, int>> free;
    for (int r = 0; r < 9; ++r) free.push_back({r, 8});
    for (int game = 0; game < 40; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        Start(Mode_9X9);
        FillAllBut(free);
        Put(0, "Shape_Single");
        ASSERT_EQ(Drag(0, 0, 8), ShapeDrag::Outcome::Placed);
        // The first game adds seven later bombs to the one the move brought, eight in all; the
        // other games have just that one.
        if (game == 0)
            for (int i = 0; i < 7; ++i) board().PlaceBombAtRandomPlace();
        // Long enough for the sweep to end, so a bomb that the sweep took away or counted down
        // would be noticed below.
        rt.Advance(1.0);
        // The game's list of bombs and the cells themselves are both checked, since a sweep could
        // change one and leave the other.
        const std::vector<Tessel::BombInfo> bombs = board().GetAllBombInfo();
        ASSERT_EQ(bombs.size(), game == 0 ? 8u : 1u);
        for (const Tessel::BombInfo& b : bombs) {
            SCOPED_TRACE(std::to_string(b.rowId) + "," + std::to_string(b.columnId));
            EXPECT_EQ(b.rowId, 0);
            EXPECT_EQ(b.remainCounter, counter);
            EXPECT_TRUE(Cell(b.rowId, b.columnId).isBomb);
            ASSERT_TRUE(Cell(b.rowId, b.columnId).thisBomb);
            EXPECT_EQ(Cell(b.rowId, b.columnId).thisBomb->remainingCounter, counter);
        }
    }
}

TEST_F(Tray, ATapTurnsTheShapeAndHoldsAllInputForTheTurn) {
    mode(Mode_9X9).allowRotation = true;
    Start(Mode_9X9);
    BlockShape* l = Put(0, "Shape_L4");
    const Vector3 home = l->transform()->position();
    float wx = 0, wy = 0;
    // The point is taken once, so press and release land on the same spot and the movement cannot
    // pass for a drag.
    tessel::app::Drive::ObjectCentre(l->gameObject(), wx, wy);
    auto press = [&](InputEvent::Type t) { tessel::app::ShapeDrag::SendPointer(rt, t, wx, wy); };
    press(InputEvent::Type::PointerDown);
    EXPECT_EQ(l->transform()->position(), home) << "with turning on a press does not lift the shape";
    press(InputEvent::Type::PointerUp);
    // Read with no time passing after the release: input is held from the first moment of the
    // turn, and the event system is gone until it ends.
    EXPECT_FALSE(Tessel::InputManager::IsTouchAvailable());
    EXPECT_EQ(EventSystem::current(), nullptr);
    rt.Advance(0.25);
    EXPECT_TRUE(Tessel::InputManager::IsTouchAvailable());
    // One turn takes 90 off the angle: from 0 to -90, which reads as 270.
    EXPECT_FLOAT_EQ(l->transform()->localEulerAngles().z, 270);
    EXPECT_EQ(l->rotated, 0) << "only the bonus counts turns";

    press(InputEvent::Type::PointerDown);
    // Held for 0.4 s, where the tap above was released at once; the angle staying at 270 shows the
    // release was not taken as a tap.
    rt.Advance(0.4);
    press(InputEvent::Type::PointerUp);
    rt.Advance(0.3);
    EXPECT_FLOAT_EQ(l->transform()->localEulerAngles().z, 270) << "a long press turns nothing";
    EXPECT_TRUE(Tessel::InputManager::IsTouchAvailable());
}

TEST_F(Tray, TheRotateBonusTurnsOnATapAndSpendsOneUseOnATurnedShape) {
    Start(Mode_9X9);
    BonusesScript& bonuses = *board().bonuses;
    // Three uses of the rotate bonus and none of the others; the mode's own turning is not
    // switched on by this test.
    bonuses.playerBonuses = {3, 0, 0};
    bonuses.bonusActivated = true;
    bonuses.currentBonus = Rotate;
    auto tap = [&](BlockShape* s) {
        float wx = 0, wy = 0;
        tessel::app::Drive::ObjectCentre(s->gameObject(), wx, wy);
        tessel::app::Drive::TapAt(rt, wx, wy);
        rt.Advance(0.3);
    };
    BlockShape* once = Put(0, "Shape_I2_H");
    tap(once);
    EXPECT_EQ(once->rotated, 1);
    EXPECT_EQ(Drag(0, 3, 3), ShapeDrag::Outcome::Placed);
    // The second block may lie below or above the first, depending on which way the turn goes, so
    // either cell will do.
    EXPECT_TRUE(Cell(3, 3).isFilled && (Cell(4, 3).isFilled || Cell(2, 3).isFilled)) << "placed upright";
    // One use gone, 3 to 2, for a shape placed with a turn count of 1.
    EXPECT_EQ(bonuses.playerBonuses[Rotate], 2);

    BlockShape* full = Put(1, "Shape_I2_H");
    // The count runs 1, 2, 3 and back to 0, so the shape is placed as it was dealt and no use is
    // spent, however many taps it took.
    for (int i = 0; i < 4; ++i) tap(full);
    EXPECT_EQ(full->rotated, 0);
    EXPECT_EQ(Drag(1, 6, 0), ShapeDrag::Outcome::Placed);
    EXPECT_EQ(bonuses.playerBonuses[Rotate], 2) << "four turns are no turn";

    bonuses.currentBonus = Row;
    // Armed again by hand, so that finding it off after the drag shows that the drag itself
    // disarmed it.
    bonuses.bonusActivated = true;
    Put(2, "Shape_Single");
    EXPECT_EQ(Drag(2, 8, 8), ShapeDrag::Outcome::Placed);
    EXPECT_FALSE(bonuses.bonusActivated) << "dragging a shape disarms a row bonus";
}

TEST_F(Tray, ASecondButtonPressWithinAQuarterSecondIsIgnored) {
    // Asking is not free of effects: a yes starts the waiting time, so the very next call is
    // refused.
    EXPECT_TRUE(Tessel::InputManager::canInput());
    EXPECT_FALSE(Tessel::InputManager::canInput());
    rt.Advance(0.2);
    EXPECT_FALSE(Tessel::InputManager::canInput());
    // 0.3 s after the accepted press, but only 0.1 s after the last refused one: a refusal does
    // not start the wait again.
    rt.Advance(0.1);
    EXPECT_TRUE(Tessel::InputManager::canInput());
}

}  // namespace
