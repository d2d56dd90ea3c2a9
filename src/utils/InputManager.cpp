/*
 * Opens and closes pointer input through a static flag and the scene's event dispatcher, which
 * change together. canInput accepts a press and starts a timed closing, whose coroutine reopens
 * input.
 */
#include "utils/InputManager.h"

namespace Tessel {

using namespace engine;

void InputManager::Awake() {
    if (!eventSystem)
        if (Scene* s = Scene::Current()) eventSystem = s->FindObjectOfType<EventSystem>(true);
}

bool InputManager::canInput(float delay, bool disableOnAvailable) {
    // Read before the gate closes, so the accepted press gets true and the next one false.
    const bool available = isTouchAvailable;
    if (available && disableOnAvailable)
        if (InputManager* gate = Instance()) gate->DisableTouchForDelay(delay);
    return available;
}

void InputManager::DisableTouch() {
    isTouchAvailable = false;
    if (eventSystem) eventSystem->SetEnabled(false);
}

void InputManager::DisableTouchForDelay(float delay) {
    DisableTouch();
    // Without this, calls at 0 s and 0.2 s with 0.25 s delays would reopen input at 0.25 s instead
    // of 0.45 s.
    if (pending_) StopCoroutine(pending_);
    pending_ = StartCoroutine(EnableTouchAfterDelay(delay));
    if (!pending_) EnableTouch();  // not running: never leave input shut
}

void InputManager::EnableTouch() {
    isTouchAvailable = true;
    if (eventSystem) eventSystem->SetEnabled(true);
}

Coroutine InputManager::EnableTouchAfterDelay(float delay) {
    co_await Seconds(delay);
    pending_ = {};
    EnableTouch();
}

}  // namespace Tessel
