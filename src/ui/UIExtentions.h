#pragma once
// Opening and closing screens: the one way screens are shown and hidden, so that the screen
// stack always knows what is open.
namespace engine {
class GameObject;
}

namespace Tessel {

class UIExtentions {
public:
    /// Shows `target` in front of its siblings and, when `addToStack`, records it as open.
    static void Activate(engine::GameObject* target, bool addToStack = true);
    /// Plays its "Close" animation when it has one and hides it 0.3 s later; else hides it at once.
    static void Deactivate(engine::GameObject* target);
};

}  // namespace Tessel
