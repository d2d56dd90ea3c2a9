/*
 * Turns objects, board cells and waiting shapes into window coordinates. The command handles a
 * named object itself, adds the window size, and hands "cell" and "slot" to Tutorial() or Game(),
 * which find the right board and tray. Both share the templates for cells and shapes, since the
 * two games have separate classes with the same members. One command may ask for several things at
 * once, and the first that cannot be found fails it.
 */
#include "app/DriveLocate.h"

#include "app/Drive.h"
#include "app/ShapeDrag.h"
#include "core/Block.h"
#include "core/GamePlay.h"
#include "engine/Engine.h"
#include "engine/ui/Layout.h"
#include "shapes/BlockShape.h"
#include "tutorial/Block.h"
#include "tutorial/BlockShape.h"
#include "tutorial/BlockShapesController.h"
#include "tutorial/GamePlay.h"
#include "tutorial/ShapeContainer.h"

namespace tessel::app {

using namespace engine;
using nlohmann::json;

namespace {

// Gives null when the point cannot be mapped to the window. The caller puts that null in the reply
// and still succeeds, so a driver must check for it before aiming.
json ToWindow(Runtime& rt, Vector3 world) {
    float x = 0, y = 0;
    if (!Drive::WorldToWindow(rt, world, x, y)) return nullptr;
    return {{"x", x}, {"y", y}};
}

/// A shape's pivot and its first present block.
template <class Shape>
void DescribeShape(Runtime& rt, const Shape& shape, json& reply) {
    // The pivot need not lie on a block, so the first non-null block is given too. If the shape
    // has none, "firstBlock" is left out.
    reply["shape"] = ToWindow(rt, shape.transform()->position());
    for (const auto& t : shape.activeBlocks)
        if (t) {
            reply["firstBlock"] = ToWindow(rt, t->position());
            break;
        }
}

// Call this only when the command has "cell": indexing a const json object with a missing key is
// undefined. It is a template because the game's and the tutorial's rows have different types.
template <class Rows>
bool Cell(Runtime& rt, const Rows& rows, const json& cmd, json& reply, std::string& error) {
    const json& rc = cmd["cell"];
    if (!rc.is_array() || rc.size() != 2 || !rc[0].is_number_integer() || !rc[1].is_number_integer()) {
        error = "\"cell\" must be [row, column]";
        return false;
    }
    const int64_t r = rc[0].get<int64_t>(), c = rc[1].get<int64_t>();
    // The order of the tests matters: the row is checked before rows[r] is indexed, and the column
    // before the cell. With 9 rows, row 9 stops at the third test. A null cell counts as no cell.
    if (r < 0 || c < 0 || r >= static_cast<int64_t>(rows.size()) || c >= static_cast<int64_t>(rows[r].size()) ||
        !rows[r][c]) {
        error = "no such cell on the board";
        return false;
    }
    reply["cell"] = ToWindow(rt, rows[r][c]->transform()->position());
    return true;
}

// The tutorial must be running even if neither "cell" nor "slot" is given; with neither, the call
// succeeds and adds nothing.
bool Tutorial(Runtime& rt, const json& cmd, json& reply, std::string& error) {
    auto* gp = Tessel::Tutorial::GamePlay::Existing();
    if (!gp) {
        error = "the tutorial is not running";
        return false;
    }
    if (cmd.contains("cell") && !Cell(rt, gp->allRows, cmd, reply, error)) return false;
    if (cmd.contains("slot")) {
        auto* supply = gp->blockShapeController.get();
        const json& s = cmd["slot"];
        if (!supply || !s.is_number_integer() || s.get<int64_t>() < 0 ||
            s.get<int64_t>() >= static_cast<int64_t>(supply->allShapeContainers.size())) {
            error = "no such tutorial tray slot";
            return false;
        }
        // A slot within range can still have no container or no shape, which gets an error of its
        // own.
        auto* c = supply->allShapeContainers[s.get<size_t>()].get();
        if (!c || !c->blockShape) {
            error = "that tutorial tray slot is empty";
            return false;
        }
        DescribeShape(rt, *c->blockShape, reply);
    }
    return true;
}

// The game is looked up just for "cell"; for "slot", ShapeDrag finds the shape and writes the
// error itself.
bool Game(Runtime& rt, const json& cmd, json& reply, std::string& error) {
    if (cmd.contains("cell")) {
        auto* gp = Tessel::GamePlay::Existing();
        if (!gp) {
            error = "no game is running";
            return false;
        }
        if (!Cell(rt, gp->allRows, cmd, reply, error)) return false;
    }
    if (cmd.contains("slot")) {
        ShapeDrag::Source source;
        const json& s = cmd["slot"];
        // Comparing json with a string is simply false for a number, so no type test is needed
        // first. The limit of 64 keeps the value small enough for an int; finding the slot is left
        // to ShapeAt.
        if (s == "pocket") source.pocket = true;
        else if (s.is_number_integer() && s.get<int64_t>() >= 0 && s.get<int64_t>() < 64) source.slot = s.get<int>();
        else {
            error = "\"slot\" must be a tray slot number or \"pocket\"";
            return false;
        }
        Tessel::BlockShape* shape = ShapeDrag::ShapeAt(source, error);
        if (!shape) return false;
        DescribeShape(rt, *shape, reply);
    }
    return true;
}

}  // namespace

void AddLocateCommands(Drive& drive) {
    // {"object":NAME} its centre; {"cell":[r,c]} a board cell; {"slot":N|"pocket"} a waiting
    // shape's pivot and first block; "tutorial":true for the tutorial's board and tray.
    Runtime* rt = &drive.runtime();
    drive.AddCommand("locate", [rt](const json& cmd, json& reply, std::string& error) {
        if (cmd.contains("object")) {
            const json& name = cmd["object"];
            GameObject* go = name.is_string() ? rt->scene().Find(name.get<std::string>()) : nullptr;
            float x = 0, y = 0;
            // A name that is not a string, an unknown object and one whose centre cannot be worked
            // out all end in the same error.
            if (!go || !Drive::ObjectCentre(*rt, go, x, y)) {
                error = "no active object of that name";
                return false;
            }
            reply["object"] = {{"x", x}, {"y", y}};
        }
        reply["window"] = {{"width", rt->screenWidth()}, {"height", rt->screenHeight()}};
        // Only the boolean true picks the tutorial; 1 or "true" compares unequal and leads to the
        // normal game.
        const bool tutorial = cmd.contains("tutorial") && cmd["tutorial"] == true;
        return tutorial ? Tutorial(*rt, cmd, reply, error) : Game(*rt, cmd, reply, error);
    });
}

}  // namespace tessel::app
