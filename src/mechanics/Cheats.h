#pragma once
// A debug key: F adds 10,000 gems. Present only in debug builds.
#ifndef NDEBUG
#include <functional>

#include "engine/Component.h"

class Cheats : public engine::Component {
public:
    static constexpr int kGems = 10000;

    /// Whether the F key is held now. The engine delivers no letter keys, so the program that
    /// owns the keyboard sets this; unset, nothing ever goes down.
    static inline std::function<bool()> fKeyHeld;

    /// Adds the gems in the frame the key goes down.
    void Update() override;
    /// Takes the key's state for this frame; the gems come when it went down (held now, not before).
    void KeyState(bool held);

private:
    bool wasHeld_ = false;
};
#endif
