#pragma once
// The touch gate: briefly blocks all pointer input after an accepted button press, so that a
// second press within a quarter of a second is ignored.
#include "engine/Engine.h"
#include "engine/ui/Pointer.h"
#include "utils/Singleton.h"

namespace Tessel {

class InputManager : public Singleton<InputManager> {
public:
    /// The pointer dispatcher that is switched off while input is blocked.
    engine::Ref<engine::EventSystem> eventSystem;

    /// Finds the scene's dispatcher when none was given.
    void Awake() override;
    /// Whether input was open; when it was and `disableOnAvailable`, blocks it for `delay` seconds.
    static bool canInput(float delay = 0.25f, bool disableOnAvailable = true);
    /// Blocks input until EnableTouch.
    void DisableTouch();
    /// Blocks input for `delay` seconds (a later call wins).
    void DisableTouchForDelay(float delay = 0.25f);
    /// Opens input again.
    void EnableTouch();
    /// Whether input is open now.
    static bool IsTouchAvailable() { return isTouchAvailable; }

private:
    engine::Coroutine EnableTouchAfterDelay(float delay);
    static inline engine::Static<bool> isTouchAvailable{true};
    engine::CoroutineHandle pending_;
};

}  // namespace Tessel
