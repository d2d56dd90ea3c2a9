/*
 * Drags a shape the way a finger does, by feeding pointer events to the running game. A source is
 * resolved to its shape and a target to an aim function; Hold then presses, waits for the lift and
 * moves, and Gesture adds the release and reads the outcome from what became of the shape. Each
 * event is followed by a frame, so the game moves on during a drag and shapes may vanish between
 * steps. HoldOverCell stops before the release, which is then left to its caller.
 */
#include "app/ShapeDrag.h"

#include <cmath>
#include <functional>

#include "app/Drive.h"
#include "core/Block.h"
#include "core/GamePlay.h"
#include "engine/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"
#include "shapes/BlockShape.h"
#include "shapes/BlockShapesController.h"
#include "shapes/ShapeContainer.h"
#include "shapes/ShapePocket.h"

namespace tessel::app {

using namespace engine;
using Tessel::BlockShape;

namespace {

/// Moves between the press and the release, like a quick finger.
constexpr int kMoves = 6;
/// Frames for the lift to the finger to finish before the drag.
constexpr int kLiftFrames = 6;
/// The first move, past the dispatcher's drag threshold (window pixels).
constexpr float kNudge = 24;

// A point in window pixels, y growing downwards from the top.
struct Window {
    float x = 0, y = 0;
};

// Screen points grow upwards, so y is flipped: on a screen 1920 high, 1500 becomes 420. Without a
// camera or runtime the result is (0, 0).
Window ToWindow(Vector3 world) {
    const Camera* cam = Camera::main();
    Runtime* rt = Runtime::Current();
    if (!cam || !rt) return {};
    const Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, static_cast<float>(rt->screenHeight()) - s.y};
}

void Send(Runtime& rt, InputEvent::Type type, Window at) { ShapeDrag::SendPointer(rt, type, at.x, at.y); }

// Entries may be null, so the first one present is the reference block for both aiming and
// Describe.
Transform* FirstBlock(const BlockShape& shape) {
    for (const auto& t : shape.activeBlocks)
        if (t) return t.get();
    return nullptr;
}

/// Press, nudge, `kMoves` moves towards the target `aim()` gives (asked again before each
/// move, so a target that depends on where the shape now hangs is met); `at` is where the
/// finger is left, still down.
bool Hold(Runtime& rt, BlockShape* shape, const std::function<Window()>& aim, const std::string& where, Window& at,
          std::string& error) {
    // The checks up to the press send nothing, so a failure here leaves the game as it was and can
    // be tried again.
    if (!EventSystem::current()) {
        error = "input is blocked for a moment (a turn or a button press is under way); advance and try again";
        return false;
    }
    const Window press = ToWindow(shape->transform()->position());
    if (press.x < 0 || press.y < 0 || press.x >= static_cast<float>(rt.screenWidth()) ||
        press.y >= static_cast<float>(rt.screenHeight())) {
        error = "the " + where + " shape is not on screen yet (it is still sliding in); advance and try again";
        return false;
    }
    // Stepping frames can destroy the shape; the Ref then tests false where the raw pointer would
    // dangle.
    Ref<BlockShape> held(shape);
    Send(rt, InputEvent::Type::PointerDown, press);
    // `shouldDrag` shows that the press arrived. If not, the release is still sent so that the
    // pointer is not left down.
    if (!held || !held->shouldDrag) {
        Send(rt, InputEvent::Type::PointerUp, press);
        error = "the press did not reach the " + where + " shape (something covers it)";
        return false;
    }
    rt.Step(kLiftFrames);
    at = {press.x, press.y - kNudge};
    Send(rt, InputEvent::Type::PointerMove, at);
    for (int i = 1; i <= kMoves && held; ++i) {
        const Window target = aim();
        // The fraction is one over the moves left, which gives even steps: 60 pixels to a fixed
        // target go as 1/6 of 60, 1/5 of 50 and so on, 10 each. The last fraction is 1, so the
        // finger ends exactly on the latest aim.
        const float f = 1.0f / static_cast<float>(kMoves - i + 1);
        at = {at.x + (target.x - at.x) * f, at.y + (target.y - at.y) * f};
        Send(rt, InputEvent::Type::PointerMove, at);
    }
    return true;
}

/// Hold, then the release.
bool Gesture(Runtime& rt, BlockShape* shape, const std::function<Window()>& aim, const std::string& where,
             ShapeDrag::Outcome& outcome, std::string& error) {
    Ref<BlockShape> held(shape);
    Tessel::ShapePocket* pocket = shape && shape->supply ? shape->supply->Pocket() : nullptr;
    // Noted before the drag, because a parked shape that falls back into the pocket was returned,
    // not pocketed.
    const bool wasParked = pocket && pocket->blockShape.get() == shape;
    Window at;
    if (!Hold(rt, shape, aim, where, at, error)) return false;
    Send(rt, InputEvent::Type::PointerUp, at);
    // A placed shape is known by being gone after the release's frame, so this test must come
    // before the ones that use it.
    if (!held)
        outcome = ShapeDrag::Outcome::Placed;
    else if (!wasParked && pocket && pocket->blockShape.get() == held.get())
        outcome = ShapeDrag::Outcome::Pocketed;
    else
        outcome = ShapeDrag::Outcome::Returned;
    return true;
}

std::string SourceName(const ShapeDrag::Source& source) {
    return source.pocket ? "pocket" : "slot " + std::to_string(source.slot);
}

}  // namespace

BlockShape* ShapeDrag::ShapeAt(const Source& source, std::string& error) {
    Tessel::GamePlay* gp = Tessel::GamePlay::Existing();
    Tessel::BlockShapesController* supply = gp ? gp->blockShapeController.get() : nullptr;
    // An empty board counts as no game, so callers may index `allRows` once they have a shape.
    if (!supply || gp->allRows.empty()) {
        error = "no game is running (start one first)";
        return nullptr;
    }
    if (source.pocket) {
        Tessel::ShapePocket* pocket = supply->Pocket();
        BlockShape* shape = pocket ? pocket->blockShape.get() : nullptr;
        if (!shape) error = "the pocket holds no shape";
        return shape;
    }
    // The range in the message follows the containers: with three of them it reads 0 to 2.
    const int slots = static_cast<int>(supply->allShapeContainers.size());
    if (source.slot < 0 || source.slot >= slots) {
        error = "\"slot\" must be 0 to " + std::to_string(slots - 1) + " or \"pocket\"";
        return nullptr;
    }
    Tessel::ShapeContainer* c = supply->allShapeContainers[static_cast<size_t>(source.slot)].get();
    BlockShape* shape = c ? c->blockShape.get() : nullptr;
    if (!shape) error = "tray slot " + std::to_string(source.slot) + " is empty";
    return shape;
}

namespace {
/// The shape at `source` and the aim that brings its first present block over cell (row, column).
BlockShape* AimAtCell(const ShapeDrag::Source& source, int row, int column, std::function<Window()>& aim, std::string& error) {
    BlockShape* shape = ShapeDrag::ShapeAt(source, error);
    if (!shape) return nullptr;
    Tessel::GamePlay* gp = Tessel::GamePlay::Existing();
    const int n = static_cast<int>(gp->allRows.size());
    // The row count bounds the columns too, which holds for a square board.
    if (row < 0 || column < 0 || row >= n || column >= n) {
        error = "cell (" + std::to_string(row) + ", " + std::to_string(column) + ") is not on the board (rows and columns 0 to " +
                std::to_string(n - 1) + ")";
        return nullptr;
    }
    Tessel::Block* cell = gp->allRows[static_cast<size_t>(row)][static_cast<size_t>(column)].get();
    if (!cell) {
        error = "the board is being rebuilt; advance and try again";
        return nullptr;
    }
    Ref<BlockShape> held(shape);
    // The aim outlives this function and is called between frames, so it keeps Refs, not raw
    // pointers.
    Ref<Tessel::Block> target(cell);
    // The shape hangs above the finger: aim the finger so that the first block meets the cell.
    aim = [held, target]() -> Window {
        Transform* first = held ? FirstBlock(*held) : nullptr;
        if (!first || !target) return {};
        const Vector3 shapeAt = held->transform()->position();
        const Vector3 fingerWorld = {shapeAt.x, shapeAt.y - held->dragOffset, 0};
        const Vector3 delta = target->transform()->position() - first->position();
        // The finger sits `dragOffset` below the shape and shifts by what the first block lacks.
        // With the shape at (120, 280), an offset of 150, the block at (100, 300) and the cell at
        // (160, 340), the finger goes from (120, 130) to (180, 170).
        return ToWindow(fingerWorld + Vector3{delta.x, delta.y, 0});
    };
    return shape;
}
}  // namespace

bool ShapeDrag::ToCell(Runtime& rt, const Source& source, int row, int column, Outcome& outcome, std::string& error) {
    std::function<Window()> aim;
    BlockShape* shape = AimAtCell(source, row, column, aim, error);
    // With no shape or a bad cell the gesture is never begun and `outcome` is not written.
    return shape && Gesture(rt, shape, aim, SourceName(source), outcome, error);
}

bool ShapeDrag::HoldOverCell(Runtime& rt, const Source& source, int row, int column, float& x, float& y, std::string& error) {
    std::function<Window()> aim;
    BlockShape* shape = AimAtCell(source, row, column, aim, error);
    Window at;
    if (!shape || !Hold(rt, shape, aim, SourceName(source), at, error)) return false;
    // Written only on success, while the pointer is still down; the caller needs this point to
    // move on or release.
    x = at.x;
    y = at.y;
    return true;
}

bool ShapeDrag::ToPoint(Runtime& rt, const Source& source, float x, float y, Outcome& outcome, std::string& error) {
    BlockShape* shape = ShapeAt(source, error);
    if (!shape) return false;
    float wx = 0, wy = 0;
    if (!Drive::CanvasToWindow(x, y, wx, wy)) {
        error = "the scene has no camera and canvas";
        return false;
    }
    const Window target{wx, wy};
    // Here the finger itself goes to the point, with no correction for the shape hanging above it.
    return Gesture(rt, shape, [target] { return target; }, SourceName(source), outcome, error);
}

const char* ShapeDrag::Name(Outcome outcome) {
    switch (outcome) {
        case Outcome::Placed: return "placed";
        case Outcome::Pocketed: return "pocketed";
        default: return "returned";
    }
}

nlohmann::json ShapeDrag::Describe(const BlockShape& shape) {
    nlohmann::json j;
    j["name"] = shape.gameObject()->name;
    float z = std::fmod(shape.transform()->localEulerAngles().z, 360.0f);
    if (z < 0) z += 360.0f;
    // The second modulo catches rounding: -90 becomes 270, and 359.7 rounds to 360 and so gives 0.
    j["rotation"] = std::lround(z) % 360;
    j["rotated"] = shape.rotated;
    const CanvasGroup* group = shape.GetComponent<CanvasGroup>();
    j["opacity"] = group ? group->alpha : 1.0f;
    // Offsets in the board's cell steps, as the shape now stands on screen.
    nlohmann::json blocks = nlohmann::json::array();
    const Transform* first = FirstBlock(shape);
    // The step is scaled as the shape is on screen, so a shrunken shape gives the same cell
    // offsets as a full-size one.
    const float pitch = shape.Step() * shape.transform()->lossyScale().x;
    for (const auto& t : shape.activeBlocks) {
        if (!t || !first || pitch == 0) continue;
        const Vector3 d = t->position() - first->position();
        // Row then column, with y turned downwards: at a pitch of 50, a block 50 right of and 100
        // below the first gives [2, 1].
        blocks.push_back({std::lround(-d.y / pitch), std::lround(d.x / pitch)});
    }
    j["blocks"] = std::move(blocks);
    // Where its pivot is, in canvas layout units from the top-left corner.
    if (Scene* s = Scene::Current())
        if (Canvas* canvas = s->FindObjectOfType<Canvas>()) {
            const RectTransform* ct = canvas->rectTransform();
            const Vector3 local = ct->InverseTransformPoint(shape.transform()->position());
            const Rect r = ct->rect();
            // The rect's origin need not be the corner: a pivot at local (0, 0) in a rect from
            // (-540, -960), sized 1080 by 1920, gives [540, 960]. Without a scene or canvas
            // "position" is left out.
            j["position"] = {std::lround(local.x - r.x), std::lround(r.y + r.height - local.y)};
        }
    return j;
}

void ShapeDrag::SendPointer(Runtime& rt, InputEvent::Type type, float x, float y) {
    InputEvent ev;
    ev.type = type;
    ev.x = x;
    ev.y = y;
    rt.PushInput(ev);
    // One frame an event, so the game has handled it before the caller looks at the result or
    // sends the next.
    rt.Step(1);
}

}  // namespace tessel::app
