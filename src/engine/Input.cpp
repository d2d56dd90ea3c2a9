/*
 * Folds a frame's pointer and back-key events into one shared state, which the getters then read.
 * BeginFrame has to run once per frame before them, because it retires the previous frame's
 * touches and flags before applying new events in order. Pointer 0 feeds both the mouse fields and
 * the touch list, other pointers only the list.
 */
#include "engine/Input.h"

#include <algorithm>

namespace engine {

namespace {
struct State {
    std::vector<Touch> touches;
    Vector2 mouse;
    bool mouseHeld = false, mouseDown = false, mouseUp = false, back = false;
};
State gState;

// Flips y: with a height of 1920, an event at y 100 becomes 1820.
Vector2 ToScreen(const InputEvent& e, int screenHeight) { return {e.x, static_cast<float>(screenHeight) - e.y}; }
}  // namespace

void Input::Reset() { gState = State{}; }

void Input::BeginFrame(const std::vector<InputEvent>& events, int screenHeight) {
    State& s = gState;
    // Drop touches that ended last frame; the rest become stationary until they move.
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                   [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
                    s.touches.end());
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // These flags last one frame; mouseHeld and the mouse position carry over until an event
    // changes them.
    s.mouseDown = s.mouseUp = s.back = false;
    for (const InputEvent& e : events) {
        using T = InputEvent::Type;
        if (e.type == T::BackKey) {
            s.back = true;
            continue;
        }
        if (e.type != T::PointerDown && e.type != T::PointerMove && e.type != T::PointerUp) continue;
        const Vector2 p = ToScreen(e, screenHeight);
        if (e.pointerId == 0) {
            s.mouse = p;
            if (e.type == T::PointerDown) s.mouseHeld = s.mouseDown = true;
            if (e.type == T::PointerUp) {
                s.mouseHeld = false;
                s.mouseUp = true;
            }
        }
        auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == e.pointerId; });
        if (e.type == T::PointerDown) {
            // Reusing the entry of a known finger keeps each fingerId in the list once.
            if (it == s.touches.end()) s.touches.push_back(Touch{e.pointerId, p, {}, TouchPhase::Began});
            else *it = Touch{e.pointerId, p, {}, TouchPhase::Began};
        } else if (it != s.touches.end()) {
            // Deltas add up over the frame: moves from x 10 to 14 to 20 give 10.
            it->deltaPosition += p - it->position;
            it->position = p;
            if (e.type == T::PointerUp) it->phase = TouchPhase::Ended;
            else if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
        }
    }
}

int Input::touchCount() { return static_cast<int>(gState.touches.size()); }
Touch Input::GetTouch(int index) {
    // The default Touch has finger 0 and phase Began, so it looks like a real one; callers should
    // check touchCount first.
    if (index < 0 || index >= touchCount()) return {};
    return gState.touches[static_cast<size_t>(index)];
}
Vector2 Input::mousePosition() { return gState.mouse; }
bool Input::GetMouseButton(int) { return gState.mouseHeld; }
bool Input::GetMouseButtonDown(int) { return gState.mouseDown; }
bool Input::GetMouseButtonUp(int) { return gState.mouseUp; }
bool Input::backKeyDown() { return gState.back; }

}  // namespace engine
