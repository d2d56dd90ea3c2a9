/*
 * Runs buttons, sliders and toggles from pointer events, each refusing input while it or an
 * opacity group above it is not interactable. A button keeps a pressed flag between down and up
 * and turns it into a tint late in the frame. A slider maps the pointer to a fraction of its
 * range, stores the resulting value and moves the anchors of its fill and handle to match. A
 * toggle flips its state and, when it belongs to a group, settles the other members before telling
 * its own listeners.
 */
#include "engine/ui/Controls.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Layout.h"

namespace engine {

namespace {
// Walks from the object itself up to the root; a single non-interactable group on the way vetoes
// input, whatever the groups nearer the object say.
bool GroupsAllow(const GameObject* go) {
    for (const GameObject* g = go; g; g = g->parent())
        if (auto* cg = g->GetComponent<CanvasGroup>(); cg && !cg->interactable) return false;
    return true;
}
}  // namespace

// ---------------------------------------------------------------- Button

bool Button::IsInteractable() const { return interactable && isActiveAndEnabled() && GroupsAllow(gameObject()); }

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::OnPointerDown(PointerEventData&) { pressed_ = IsInteractable(); }

void Button::OnPointerUp(PointerEventData&) { pressed_ = false; }

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

void Button::LateUpdate() {
    // Recomputed every frame, so a change in a parent group shows without an event. The disabled
    // colour wins over the pressed one.
    if (Graphic* g = targetGraphic.get())
        g->tint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : Color::white();
}

void Button::OnCloned(const CloneMap& map) { Repoint(targetGraphic, map); }

// ---------------------------------------------------------------- Slider

void Slider::SetValueWithoutNotify(float v) {
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    value_ = v;
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    const float before = value_;
    SetValueWithoutNotify(v);
    // Compares the stored result, not the request: asking for 5 on a 0 to 1 slider already at 1
    // notifies nobody.
    if (value_ != before) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero below. A descending range works: from 10 to 0, a value
    // of 2.5 gives -7.5 / -10 = 0.75.
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    // Only the anchors along the slider's axis change. At t = 0.25 a reversed fill spans 0.75 to 1
    // and its handle sits at 0.75.
    if (RectTransform* fill = fillRect.get()) {
        Vector2 mn = fill->anchorMin(), mx = fill->anchorMax();
        if (axis == 0) {
            mn.x = reversed ? 1 - t : 0;
            mx.x = reversed ? 1 : t;
        } else {
            mn.y = reversed ? 1 - t : 0;
            mx.y = reversed ? 1 : t;
        }
        fill->SetAnchors(mn, mx);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 mn = handle->anchorMin(), mx = handle->anchorMax();
        const float p = reversed ? 1 - t : t;
        if (axis == 0) mn.x = mx.x = p;
        else mn.y = mx.y = p;
        handle->SetAnchors(mn, mx);
    }
}

void Slider::SetFromPointer(const PointerEventData& e) {
    const RectTransform* rt = rectTransform();
    const Camera* cam = Camera::main();
    if (!rt || !cam) return;
    const Vector3 local = rt->InverseTransformPoint(cam->ScreenToWorldPoint({e.position.x, e.position.y, 0}));
    const Rect r = rt->rect();
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    // Measured from the rect's own edge: with r.x = -50 and width 200, local.x = 100 gives 0.75,
    // or 0.25 right to left. The minimum size keeps a collapsed rect from dividing by zero.
    float t = horizontal ? (local.x - r.x) / std::max(1e-3f, r.width) : (local.y - r.y) / std::max(1e-3f, r.height);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (interactable && GroupsAllow(gameObject())) SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (interactable && GroupsAllow(gameObject())) SetFromPointer(e);
}

void Slider::OnCloned(const CloneMap& map) {
    Repoint(fillRect, map);
    Repoint(handleRect, map);
}

// ---------------------------------------------------------------- Toggle

void Toggle::PlayEffect() {
    if (Graphic* g = graphic.get()) g->gameObject()->SetActive(isOn_);
}

// Skips the group as well: no other member is checked or switched off.
void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    PlayEffect();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    if (!on && group && !group->allowSwitchOff) {
        // The last toggle on in a group stays on.
        bool otherOn = false;
        for (Toggle* t : gameObject()->scene()->FindObjectsOfType<Toggle>())
            if (t != this && t->group == group && t->isOn_) otherOn = true;
        if (!otherOn) return;
    }
    // Must be set before the loop below: each member switched off there searches for another one
    // that is on, finds this toggle and may therefore go off. Their listeners run before this
    // toggle's own.
    isOn_ = on;
    PlayEffect();
    if (on && group) {
        for (Toggle* t : gameObject()->scene()->FindObjectsOfType<Toggle>())
            if (t != this && t->group == group && t->isOn_) t->SetIsOn(false);
    }
    onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!interactable || !isActiveAndEnabled() || !GroupsAllow(gameObject())) return;
    SetIsOn(!isOn_);
}

void Toggle::OnCloned(const CloneMap& map) {
    Repoint(graphic, map);
    Repoint(group, map);
}

}  // namespace engine
