#pragma once
// Interactive interface elements: buttons, sliders, toggles.
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UIEvent.h"

namespace engine {

/// A pressable element: a press and release over it (without a drag) clicks it.
class Button : public Component, public IPointerClickHandler, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    UIEvent<> onClick;
    /// Tinted while pressed or not interactable (on top of its own colour); none: no tint.
    Ref<Graphic> targetGraphic;
    Color pressedColor = Color(0.82f, 0.82f, 0.82f, 1);
    Color disabledColor = Color(0.7f, 0.7f, 0.7f, 0.6f);

    /// Whether it reacts: interactable, active and enabled, and every opacity group above allows it.
    bool IsInteractable() const;
    void OnPointerClick(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnCloned(const CloneMap& map) override;
    void Awake() override;
    void LateUpdate() override;

private:
    bool pressed_ = false;
};

/// A value between minValue and maxValue shown by a fill box and a handle.
class Slider : public Component, public IPointerDownHandler, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    /// Sets the value (clamped, rounded when whole) and tells the listeners when it changed.
    void SetValue(float v);
    /// Sets the value without telling anyone.
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnCloned(const CloneMap& map) override;
    void LateUpdate() override { UpdateVisuals(); }
    void UpdateVisuals();

private:
    void SetFromPointer(const PointerEventData& e);
    float value_ = 0;
};

class ToggleGroup;

/// An on/off switch; its graphic shows while on.
class Toggle : public Component, public IPointerClickHandler {
public:
    bool interactable = true;
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    /// Switches and tells the listeners when it changed.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick(PointerEventData& e) override;
    void OnCloned(const CloneMap& map) override;
    void Awake() override { PlayEffect(); }

private:
    void PlayEffect();
    bool isOn_ = true;
};

/// At most one of its toggles is on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
};

}  // namespace engine
