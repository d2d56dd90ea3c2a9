#pragma once
// The drive protocol's tutorial: "tutorial" (and the "tutorial" member of "state") tells the
// step, the cells open to a shape and whether the completion pop-up shows; "tutorial.drag"
// drags the tutorial tray's shape through the real pointer path.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Runtime;
}

namespace tessel::app {

class Drive;

/// {"active", "step", "gap": [[row, column], ...], "popup"}; "active" false and nothing else
/// while the tutorial screen is closed.
nlohmann::json TutorialState();

/// Drags the shape of tutorial tray slot `slot` and releases it with its first present block
/// over cell (row, column); `placed` tells whether it stayed on the board. False with `error`
/// when the drag cannot be made.
bool DragTutorialShape(engine::Runtime& rt, int slot, int row, int column, bool& placed, std::string& error);

/// Adds to `drive` the commands "tutorial" and "tutorial.drag" and the state member "tutorial".
void AddTutorialCommands(Drive& drive);

}  // namespace tessel::app
