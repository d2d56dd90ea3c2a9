/*
 * Turns the frame's platform input into class-level lifecycle events, remembering the last
 * background state and whether quitting was announced, so repeats raise nothing.
 */
#include "engine/Application.h"

namespace engine {

void Application::Watch() {
    if (Runtime* rt = Runtime::Current()) rt->Get<Application>();
}

bool Application::InBackground() {
    Runtime* rt = Runtime::Current();
    return rt && rt->inBackground;
}

void Application::Quit() {
    if (Runtime* rt = Runtime::Current()) rt->Get<Application>().RaiseQuit();
}

void Application::RaiseQuit() {
    if (quit_) return;
    // Set before raising, so a listener that calls Quit again returns at once instead of
    // recursing.
    quit_ = true;
    OnApplicationQuit.Raise();
}

void Application::PreUpdate() {
    Runtime* rt = Runtime::Current();
    if (!rt) return;
    for (const InputEvent& e : rt->frameInput()) {
        using Type = InputEvent::Type;
        const bool goes = e.type == Type::WentToBackground;
        // Only changes count: a platform may report the same state twice.
        if ((goes || e.type == Type::CameToForeground) && goes != background_) {
            // Stored first, so the state is already current while listeners run.
            background_ = goes;
            OnApplicationPause.Raise(goes);
        } else if (e.type == Type::Quit) {
            RaiseQuit();
        }
    }
}

}  // namespace engine
