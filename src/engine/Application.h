#pragma once
// The application's lifecycle as the game hears it: going to the background and coming back
// (on desktop, minimising or hiding the window and restoring it), and quitting. The platform
// delivers these as input events; this subsystem turns each change into a class-level event
// raised at the start of the frame, before any Update.
#include "engine/Event.h"
#include "engine/Runtime.h"

namespace engine {

class Application : public Subsystem {
public:
    /// True when the application goes to the background, false when it comes back.
    static inline Event<bool> OnApplicationPause;
    /// The application is about to end (the window closed or the game quit).
    static inline Event<> OnApplicationQuit;

    /// Makes sure the running runtime reports the lifecycle; listeners call it once when they start.
    static void Watch();
    /// True while the application is in the background.
    static bool InBackground();
    /// Raises OnApplicationQuit for the running runtime, once a run however it ends (the window
    /// closed, a signal, the drive's quit or the end of its commands).
    static void Quit();

    /// Raises the events for this frame's lifecycle input.
    void PreUpdate() override;

private:
    void RaiseQuit();
    bool background_ = false;
    bool quit_ = false;
};

}  // namespace engine
