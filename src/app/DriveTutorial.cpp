/*
 * Reports the tutorial's progress and drags its shape with pointer events sent through the
 * runtime. Everything starts from OpenTutorial, which yields nothing while the tutorial screen is
 * closed. A drag presses on the shape, waits for it to lift, nudges it past the drag threshold,
 * then moves in steps that are aimed anew each time, and releases. The events may make the shape
 * disappear, so it is held by a Ref and tested again after them.
 */
#include "app/DriveTutorial.h"

#include "app/Drive.h"
#include "app/ShapeDrag.h"
#include "engine/Engine.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"
#include "tutorial/Block.h"
#include "tutorial/BlockShape.h"
#include "tutorial/BlockShapesController.h"
#include "tutorial/GamePlay.h"
#include "tutorial/GamePlayUI.h"
#include "tutorial/ShapeContainer.h"

namespace tessel::app {

using namespace engine;
using nlohmann::json;
namespace T = Tessel::Tutorial;

namespace {

/// Moves between the press and the release, like a quick finger.
constexpr int kMoves = 6;
/// Frames for the lift to the finger to finish before the drag.
constexpr int kLiftFrames = 6;
/// The first move, past the dispatcher's drag threshold (window pixels).
constexpr float kNudge = 24;

struct Window {
    float x = 0, y = 0;
};

// A point that cannot be mapped gives (0, 0), not whatever the failed call may have left in `w`.
Window ToWindow(Runtime& rt, Vector3 world) {
    Window w;
    if (!Drive::WorldToWindow(rt, world, w.x, w.y)) return {};
    return w;
}

void Send(Runtime& rt, InputEvent::Type type, Window at) { ShapeDrag::SendPointer(rt, type, at.x, at.y); }

// An existing but inactive screen counts as closed, so callers have a single null test.
T::GamePlayUI* OpenTutorial() {
    T::GamePlayUI* ui = T::GamePlayUI::Existing();
    return ui && ui->gameObject()->activeInHierarchy() ? ui : nullptr;
}

// Accepts a null `gp` and reports it as the tutorial not running. Whenever it returns null,
// `error` has been set.
T::BlockShape* ShapeAt(T::GamePlay* gp, int slot, std::string& error) {
    T::BlockShapesController* supply = gp ? gp->blockShapeController.get() : nullptr;
    if (!supply || !supply->gameObject()->activeInHierarchy()) {
        error = "the tutorial is not running (it opens on the first game of a fresh store)";
        return nullptr;
    }
    const int slots = static_cast<int>(supply->allShapeContainers.size());
    if (slot < 0 || slot >= slots) {
        error = "\"slot\" must be 0 to " + std::to_string(slots - 1);
        return nullptr;
    }
    T::ShapeContainer* c = supply->allShapeContainers[static_cast<size_t>(slot)].get();
    T::BlockShape* shape = c ? c->blockShape.get() : nullptr;
    if (!shape) error = "tutorial tray slot " + std::to_string(slot) + " is empty (advance: a new shape slides in)";
    return shape;
}

// False for a missing or non-integer value. Numbers beyond a million either way become -1, which
// the slot and board range tests then refuse.
bool WholeNumber(const json& cmd, const char* key, int& out) {
    auto it = cmd.find(key);
    if (it == cmd.end() || !it->is_number_integer()) return false;
    const int64_t v = it->get<int64_t>();
    out = v < -1000000 || v > 1000000 ? -1 : static_cast<int>(v);
    return true;
}

}  // namespace

json TutorialState() {
    json j;
    T::GamePlayUI* ui = OpenTutorial();
    j["active"] = ui != nullptr;
    if (!ui) return j;
    j["step"] = ui->tutorialStep;
    json gap = json::array();
    if (ui->gamePlay)
        for (const T::BlockLine& row : ui->gamePlay->allRows)
            for (const Ref<T::Block>& cell : row)
                if (cell && cell->isAvailable && cell->thisCollider && cell->thisCollider->isActiveAndEnabled())
                    gap.push_back({cell->RowId, cell->ColumnId});
    j["gap"] = std::move(gap);
    j["popup"] = ui->tutorialCompletePopup && ui->tutorialCompletePopup->activeInHierarchy();
    return j;
}

bool DragTutorialShape(Runtime& rt, int slot, int row, int column, bool& placed, std::string& error) {
    T::GamePlayUI* ui = OpenTutorial();
    T::GamePlay* gp = ui ? ui->gamePlay.get() : nullptr;
    // ShapeAt fails on a null `gp`, so once a shape is returned `gp` can be used without another
    // test.
    T::BlockShape* shape = ShapeAt(gp, slot, error);
    if (!shape) return false;
    // The row count bounds the columns too: the board is taken to be square, and each row must
    // hold at least `n` cells for the lookup below.
    const int n = static_cast<int>(gp->allRows.size());
    if (row < 0 || column < 0 || row >= n || column >= n) {
        error = "cell (" + std::to_string(row) + ", " + std::to_string(column) + ") is not on the tutorial board (rows and columns 0 to " +
                std::to_string(n - 1) + ")";
        return false;
    }
    if (!EventSystem::current()) {
        error = "input is blocked for a moment (a button press is under way); advance and try again";
        return false;
    }
    Ref<T::Block> target = gp->allRows[static_cast<size_t>(row)][static_cast<size_t>(column)];
    Ref<T::BlockShape> held(shape);
    // The press lands on the shape's own position, which must be inside the window for a pointer
    // event to reach it.
    const Window press = ToWindow(rt, shape->transform()->position());
    if (press.x < 0 || press.y < 0 || press.x >= static_cast<float>(rt.screenWidth()) ||
        press.y >= static_cast<float>(rt.screenHeight())) {
        error = "the tutorial shape is not on screen yet (it is still sliding in); advance and try again";
        return false;
    }
    Send(rt, InputEvent::Type::PointerDown, press);
    // `shouldDrag` shows that the shape took the press. If it did not, the pointer is released at
    // once, so that no press is left hanging for the next command.
    if (!held || !held->shouldDrag) {
        Send(rt, InputEvent::Type::PointerUp, press);
        error = "the press did not reach the tutorial shape (something covers it)";
        return false;
    }
    rt.Step(kLiftFrames);
    // The shape hangs above the finger: aim the finger so that the first block meets the cell.
    auto aim = [&]() -> Window {
        // The first block still present is the reference, matching the cell the caller names;
        // entries that are null are skipped.
        Transform* first = nullptr;
        if (held)
            for (const auto& t : held->activeBlocks)
                if (t && !first) first = t.get();
        if (!first || !target) return {};
        const Vector3 shapeAt = held->transform()->position();
        const Vector3 delta = target->transform()->position() - first->position();
        // `delta` is how far the first block still has to travel, and the shape must travel the
        // same way. The finger belongs `dragOffset` below the shape, hence the subtraction. With
        // the shape at y 100, an offset of 50 and a delta of 30, the finger goes to y 80.
        return ToWindow(rt, Vector3{shapeAt.x + delta.x, shapeAt.y - held->dragOffset + delta.y, 0});
    };
    // Window y grows downwards, so subtracting moves the finger up.
    Window at{press.x, press.y - kNudge};
    Send(rt, InputEvent::Type::PointerMove, at);
    // Each step covers an equal share of what is left: 1/6, then 1/5, and so on to 1/1, so the
    // last move lands on the aim exactly. A goal 60 pixels away that stays put is reached in steps
    // of 10. Aiming again each time corrects for the shape's own motion, and the loop ends early
    // if the shape is gone.
    for (int i = 1; i <= kMoves && held; ++i) {
        const Window to = aim();
        const float f = 1.0f / static_cast<float>(kMoves - i + 1);
        at = {at.x + (to.x - at.x) * f, at.y + (to.y - at.y) * f};
        Send(rt, InputEvent::Type::PointerMove, at);
    }
    Send(rt, InputEvent::Type::PointerUp, at);
    // Judged by the shape, not the board: one that is gone or inactive after the release was
    // placed, and one still active in the tray's care was not.
    placed = !held || !held->gameObject()->activeInHierarchy();
    return true;
}

void AddTutorialCommands(Drive& drive) {
    Runtime* rt = &drive.runtime();
    drive.AddCommand("tutorial", [](const json&, json& reply, std::string&) {
        // Kept in a named variable because items() only refers to the object it walks; called on a
        // temporary, it would outlive its data. The members go straight into the reply, while
        // "state" nests them under "tutorial".
        const json state = TutorialState();
        for (auto& [k, v] : state.items()) reply[k] = v;
        return true;
    });
    drive.AddCommand("tutorial.drag", [rt](const json& cmd, json& reply, std::string& error) {
        int slot = 0, row = 0, column = 0;
        // "slot" may be left out and then means 0, but a value that is not a whole number is an
        // error.
        if (cmd.contains("slot") && !WholeNumber(cmd, "slot", slot)) {
            error = "\"slot\" must be a tutorial tray slot number (0)";
            return false;
        }
        if (!WholeNumber(cmd, "row", row) || !WholeNumber(cmd, "col", column)) {
            error = "\"row\" and \"col\" must both be whole numbers (the cell under the shape's first block)";
            return false;
        }
        bool placed = false;
        if (!DragTutorialShape(*rt, slot, row, column, placed, error)) return false;
        reply["result"] = placed ? "placed" : "returned";
        return true;
    });
    drive.AddState("tutorial", [](json& st) { st["tutorial"] = TutorialState(); });
}

}  // namespace tessel::app
