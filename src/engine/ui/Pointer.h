#pragma once
// Pointer events delivered to interface elements, and the dispatcher that delivers them.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class GameObject;

/// What a pointer handler learns about the pointer.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;       ///< screen pixels, origin bottom-left
    Vector2 pressPosition;  ///< where the press began
    Vector2 delta;          ///< movement since the last event
    /// The object under the pointer now (the topmost raycast target), or none.
    Ref<GameObject> pointerCurrentRaycast;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;     ///< the object that took the press
    Ref<GameObject> rawPointerPress;  ///< the object first hit by the press
    Ref<GameObject> pointerDrag;      ///< the object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    float clickTime = 0;
    int clickCount = 0;
};

struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
struct IInitializePotentialDragHandler { virtual ~IInitializePotentialDragHandler() = default; virtual void OnInitializePotentialDrag(PointerEventData& e) = 0; };
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };

/// The scene's pointer dispatcher. Switched off (disabled), it delivers nothing.
class EventSystem : public Component {
public:
    /// Pixels a press must move before it becomes a drag.
    int pixelDragThreshold = 10;
    /// The enabled dispatcher of the running scene, or null.
    static EventSystem* current();
    void OnEnable() override;
    void OnDisable() override;
    /// The topmost raycast target under a screen point, or null.
    static GameObject* RaycastTop(Vector2 screen);
};

}  // namespace engine
