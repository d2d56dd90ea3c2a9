#pragma once
// Polled input state of the current frame. Screen positions are in pixels with the origin
// at the bottom-left, y up. The mouse counts as a touch while its button is held, so the
// desktop plays like a phone.
#include <vector>

#include "engine/Backends.h"
#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    /// Touches on the screen this frame, including those that ended this frame.
    static int touchCount();
    static Touch GetTouch(int index);
    static Vector2 mousePosition();
    /// Primary pointer held / pressed this frame / released this frame.
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    /// The back key (Escape on desktop) was pressed this frame.
    static bool backKeyDown();

    // Runtime side.
    static void Reset();
    /// Folds this frame's events into the state; `screenHeight` (in pixels) turns the window's
    /// top-down positions into the bottom-up screen positions the game reads.
    static void BeginFrame(const std::vector<InputEvent>& events, int screenHeight);
};

}  // namespace engine
