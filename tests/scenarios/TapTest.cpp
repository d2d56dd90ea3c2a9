// A tap on a waiting shape (a press and a release without moving past the drag threshold)
// never puts it on the board nor parks it, in any mode, from any tray slot or the pocket,
// whatever the shape and wherever on it the finger lands. The press still lifts the shape
// above the finger; the release sends it home. With the rotate bonus armed the tap turns the
// shape a quarter turn, and the use is spent only when that shape is later placed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ShapeDrag.h"
#include "engine/Engine.h"
#include "engine/ui/Pointer.h"
#include "mechanics/BonusesScript.h"
#include "shapes/BlockShape.h"
#include "shapes/ShapeContainer.h"
#include "shapes/ShapesScene.h"

namespace {

using namespace engine;
using tessel::app::ShapeDrag;
using Tessel::BlockShape;

struct Tap : shapes_test::ShapesScene, ::testing::TestWithParam<GameMode> {
    /// The window points a finger may tap on a shape: its middle and each of its blocks.
    static std::vector<Vector2> TapPoints(const BlockShape& shape) {
        std::vector<Vector3> world{shape.transform()->position()};
        for (const auto& b : shape.activeBlocks)
            if (b) world.push_back(b->position());
        std::vector<Vector2> out;
        const Camera* cam = Camera::main();
        Runtime* rt = Runtime::Current();
        for (const Vector3& w : world) {
            const Vector3 s = cam->WorldToScreenPoint(w);
            out.push_back({s.x, static_cast<float>(rt->screenHeight()) - s.y});
        }
        return out;
    }
    /// A finger's tap of about a tenth of a second at a window point, then time for the shape
    /// to go home (and for a turn's touch block to end).
    void TapAt(Vector2 at) {
        Send(InputEvent::Type::PointerDown, at);
        rt.Step(5);
        Send(InputEvent::Type::PointerUp, at);
        rt.Advance(0.5);
    }
    void Send(InputEvent::Type type, Vector2 at) { tessel::app::ShapeDrag::SendPointer(rt, type, at.x, at.y); }
    /// Parks a shape of `name` in the pocket through a real drag from slot 0.
    BlockShape* Park(const std::string& name) {
        Put(0, name);
        EXPECT_EQ(DragToPocket(0), ShapeDrag::Outcome::Pocketed);
        rt.Advance(0.5);
        return pocket().blockShape.get();
    }
    /// Cells holding a block (a bomb's cell is filled too, and 9 x 9 games drop bombs).
    int Blocks() {
        int n = 0;
        for (auto& row : board().allRows)
            for (auto& cell : row)
                if (cell && cell->isFilled && !cell->isBomb) ++n;
        return n;
    }
    /// The shape is still waiting where it was: in its slot, or in the pocket.
    bool Waiting(const BlockShape* shape, int slot) {
        if (!shape) return false;
        if (slot < 0) return pocket().blockShape.get() == shape && !pocket().isFree;
        return supply().allShapeContainers.at(static_cast<size_t>(slot))->blockShape.get() == shape;
    }
};

const char* const kShapes[] = {"Shape_Single", "Shape_Square2", "Shape_I3_H", "Shape_I2_V", "Shape_L4"};

TEST_P(Tap, NeverPlacesNorParksAWaitingShape) {
    Start(GetParam());
    for (const char* name : kShapes) {
        for (int slot = -1; slot < 3; ++slot) {  // -1: the pocket
            SCOPED_TRACE(std::string(name) + (slot < 0 ? " in the pocket" : " in slot " + std::to_string(slot)));
            Start(GetParam());
            BlockShape* shape = slot < 0 ? Park(name) : Put(slot, name);
            ASSERT_TRUE(shape);
            const int placed = supply().totalShapesPlaced;
            const Vector3 home = shape->transform()->position();
            for (Vector2 at : TapPoints(*shape)) {
                TapAt(at);
                ASSERT_TRUE(Waiting(shape, slot)) << "tapped at (" << at.x << ", " << at.y << ")";
                EXPECT_EQ(Blocks(), 0);
                EXPECT_EQ(supply().totalShapesPlaced, placed);
                EXPECT_NEAR(shape->transform()->position().x, home.x, 1e-3f);
                EXPECT_NEAR(shape->transform()->position().y, home.y, 1e-3f);
            }
        }
    }
}

TEST_P(Tap, WithRotateArmedTurnsTheShapeAndSpendsTheUseOnlyWhenItIsPlaced) {
    const std::pair<const char*, int> shapes[] = {{"Shape_Single", 1}, {"Shape_Square2", 4}, {"Shape_I3_H", 3}};
    for (auto [name, blocks] : shapes) {
        for (int slot = -1; slot < 3; ++slot) {
            SCOPED_TRACE(std::string(name) + (slot < 0 ? " in the pocket" : " in slot " + std::to_string(slot)));
            Start(GetParam());
            BlockShape* shape = slot < 0 ? Park(name) : Put(slot, name);
            ASSERT_TRUE(shape);
            BonusesScript& bonuses = *board().bonuses;
            bonuses.playerBonuses = {3, 1, 1};
            bonuses.ActivateBonus(::Rotate);
            ASSERT_TRUE(bonuses.bonusActivated);
            for (int turn = 1; turn <= 2; ++turn) {
                TapAt(TapPoints(*shape).back());
                ASSERT_TRUE(Waiting(shape, slot)) << "turn " << turn;
                EXPECT_EQ(shape->rotated, turn);
                EXPECT_EQ(bonuses.playerBonuses[::Rotate], 3) << "a turn is not a use";
                EXPECT_EQ(Blocks(), 0);
            }
            // Half a turn: each of these lies as it did. Placed, the turn costs one use.
            ShapeDrag::Outcome out{};
            std::string error;
            ASSERT_TRUE(ShapeDrag::ToCell(rt, {.slot = slot < 0 ? 0 : slot, .pocket = slot < 0}, 2, 2, out, error)) << error;
            EXPECT_EQ(out, ShapeDrag::Outcome::Placed);
            EXPECT_EQ(Blocks(), blocks);
            EXPECT_EQ(bonuses.playerBonuses[::Rotate], 2);
            EXPECT_FALSE(bonuses.bonusActivated);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBoard, Tap, ::testing::Values(Mode_6X6, Mode_8X8, Mode_9X9, Mode_12X12, MetaGame),
                         [](const auto& info) { return GameModeName(info.param); });

}  // namespace
