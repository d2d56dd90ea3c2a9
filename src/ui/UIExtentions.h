#pragma once
// Opening and closing screens: the one way screens are shown and hidden, so that the screen
// stack always knows what is open; and the two steps every screen button shares.
#include <string>

#include "engine/Coroutine.h"

namespace engine {
class GameObject;
}

namespace Tessel {

class UIFeedback;

class UIExtentions {
public:
    /// Shows `target` in front of its siblings and, when `addToStack`, records it as open.
    static void Activate(engine::GameObject* target, bool addToStack = true);
    /// Plays its "Close" animation when it has one and hides it 0.3 s later; else hides it at once.
    static void Deactivate(engine::GameObject* target);
    /// The gate every screen button asks first (`canInput(0.25, true)`); when it lets the press
    /// through, the press effect plays on `feedback` (none plays nothing). False: ignore the press.
    static bool AcceptPress(UIFeedback* feedback);
    /// Waits 0.2 s, then has the system browser open `url`; an empty address goes nowhere.
    static engine::Coroutine OpenURLAfterDelay(std::string url);
};

}  // namespace Tessel
