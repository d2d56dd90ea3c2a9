#pragma once
// Drags a waiting shape through the real pointer path, as a finger would: a press on the
// shape, a move past the drag threshold, a few moves across the screen and a release, either
// with the shape's first present block over a chosen cell or at a chosen point. The drive
// protocol's "drag" and the scenario tests use it.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Backends.h"

namespace engine {
class Runtime;
}

namespace Tessel {
class BlockShape;
}

namespace tessel::app {

class ShapeDrag {
public:
    /// How the release ended.
    enum class Outcome { Placed, Pocketed, Returned };
    /// Where a drag starts: a tray slot (0, 1, 2, ...) or the pocket.
    struct Source {
        int slot = 0;
        bool pocket = false;
    };

    /// The shape waiting at `source`, or null with `error` saying why.
    static Tessel::BlockShape* ShapeAt(const Source& source, std::string& error);
    /// Drags it and releases with its first present block over cell (row, column).
    static bool ToCell(engine::Runtime& rt, const Source& source, int row, int column, Outcome& outcome,
                       std::string& error);
    /// Drags it until its first present block is over cell (row, column) and keeps it held
    /// there: (x, y) is the window point where the finger would let go.
    static bool HoldOverCell(engine::Runtime& rt, const Source& source, int row, int column, float& x, float& y,
                             std::string& error);
    /// Drags it and releases at a canvas point (layout units, origin top-left).
    static bool ToPoint(engine::Runtime& rt, const Source& source, float x, float y, Outcome& outcome,
                        std::string& error);
    /// "placed", "pocketed" or "returned".
    static const char* Name(Outcome outcome);
    /// One pointer event at a window point (pixels, origin top-left), then one frame for it.
    static void SendPointer(engine::Runtime& rt, engine::InputEvent::Type type, float x, float y);

    /// A waiting shape as the drive shows it: name, rotation, rotated, opacity, blocks, position.
    static nlohmann::json Describe(const Tessel::BlockShape& shape);
};

}  // namespace tessel::app
