/*
 * Turns a "drag" command into a ShapeDrag call and describes the shapes in the tray and the
 * pocket. The command names a source, a tray slot or the pocket, and a goal, a board cell or a
 * canvas point; the fields are checked here, and the drag and its outcome are left to ShapeDrag.
 * The state members reach the shapes through the live game's supply and are left out when there is
 * none.
 */
#include "app/DriveShapes.h"

#include "app/Drive.h"
#include "app/ShapeDrag.h"
#include "core/GamePlay.h"
#include "engine/Runtime.h"
#include "shapes/BlockShape.h"
#include "shapes/BlockShapesController.h"
#include "shapes/ShapeContainer.h"
#include "shapes/ShapePocket.h"

namespace tessel::app {

using nlohmann::json;

namespace {

// Null both when no game is live and when the game has no shape supply.
Tessel::BlockShapesController* Supply() {
    Tessel::GamePlay* gp = Tessel::GamePlay::Existing();
    return gp ? gp->blockShapeController.get() : nullptr;
}

// The word "pocket" sets the flag and leaves the slot number alone; any other text is an error.
bool ReadSource(const json& cmd, ShapeDrag::Source& source, std::string& error) {
    auto it = cmd.find("slot");
    if (it != cmd.end() && it->is_string() && it->get<std::string>() == "pocket") {
        source.pocket = true;
        return true;
    }
    if (it == cmd.end() || !it->is_number_integer()) {
        error = "\"slot\" must be a tray slot number (0, 1, 2) or \"pocket\"";
        return false;
    }
    const int64_t slot = it->get<int64_t>();
    // The range is tested in 64 bits before narrowing, so that a huge number cannot wrap round
    // into a real slot: 4294967296 cut to 32 bits would be 0. Such a number becomes -1 and is
    // passed on, not refused here.
    source.slot = slot < -1 || slot > 1000 ? -1 : static_cast<int>(slot);
    return true;
}

// False when the key is missing or its value is not an integer; 2.0 fails too. A value beyond a
// million either way still counts as read but becomes -1: 3000000000 gives -1, 12 gives 12.
bool WholeNumber(const json& cmd, const char* key, int& out) {
    auto it = cmd.find(key);
    if (it == cmd.end() || !it->is_number_integer()) return false;
    const int64_t v = it->get<int64_t>();
    out = v < -1000000 || v > 1000000 ? -1 : static_cast<int>(v);
    return true;
}

bool Number(const json& cmd, const char* key, double& out) {
    auto it = cmd.find(key);
    if (it == cmd.end() || !it->is_number()) return false;
    out = it->get<double>();
    return true;
}

bool Drag(engine::Runtime& rt, const json& cmd, json& reply, std::string& error) {
    ShapeDrag::Source source;
    if (!ReadSource(cmd, source, error)) return false;
    ShapeDrag::Outcome outcome = ShapeDrag::Outcome::Returned;
    int row = 0, column = 0;
    double x = 0, y = 0;
    // Either key alone chooses the cell form, so a command with "row" but no "col" fails even if
    // it also gives "x" and "y".
    const bool toCell = cmd.contains("row") || cmd.contains("col");
    if (toCell) {
        if (!WholeNumber(cmd, "row", row) || !WholeNumber(cmd, "col", column)) {
            error = "\"row\" and \"col\" must both be whole numbers";
            return false;
        }
        if (!ShapeDrag::ToCell(rt, source, row, column, outcome, error)) return false;
    } else {
        if (!Number(cmd, "x", x) || !Number(cmd, "y", y)) {
            error = "give \"row\" and \"col\" (a cell) or \"x\" and \"y\" (a point in canvas units)";
            return false;
        }
        if (!ShapeDrag::ToPoint(rt, source, static_cast<float>(x), static_cast<float>(y), outcome, error)) return false;
    }
    // A shape that goes back to its place is still a successful command; "result" tells the
    // outcome, and errors are kept for drags that could not be made.
    reply["result"] = ShapeDrag::Name(outcome);
    return true;
}

}  // namespace

void AddShapesCommands(Drive& drive) {
    engine::Runtime* rt = &drive.runtime();
    drive.AddCommand("drag", [rt](const json& c, json& r, std::string& e) { return Drag(*rt, c, r, e); });
    drive.AddState("tray", [](json& st) {
        Tessel::BlockShapesController* supply = Supply();
        if (!supply) return;
        json tray = json::array();
        for (const auto& c : supply->allShapeContainers) {
            const Tessel::BlockShape* shape = c ? c->blockShape.get() : nullptr;
            // An empty slot gives null instead of being skipped, so a position in "tray" is always
            // the slot number.
            tray.push_back(shape ? ShapeDrag::Describe(*shape) : json(nullptr));
        }
        st["tray"] = std::move(tray);
    });
    drive.AddState("pocket", [](json& st) {
        Tessel::BlockShapesController* supply = Supply();
        Tessel::ShapePocket* pocket = supply ? supply->Pocket() : nullptr;
        if (!pocket) return;
        // An empty pocket gives an object holding only "isFree"; a filled one gives the shape's
        // description with "isFree" added.
        json p = pocket->blockShape ? ShapeDrag::Describe(*pocket->blockShape) : json::object();
        p["isFree"] = pocket->isFree;
        st["pocket"] = std::move(p);
    });
}

}  // namespace tessel::app
