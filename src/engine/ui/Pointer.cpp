#include "engine/ui/Pointer.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {

namespace {

Static<std::vector<EventSystem*>> gSystems;

/// Turns the frame's pointer events into handler calls on interface elements.
class PointerDispatcher : public Subsystem {
public:
    void PreUpdate() override;
    void OnSceneUnloaded() override { pointers_.clear(); }
    /// Drops every press in progress. A handler may switch the dispatcher off while one of
    /// these records is in use, so they go at the start of the next dispatch, not now.
    void Forget() { forgetPending_ = true; }

private:
    struct PointerState {
        PointerEventData data;
        bool pressed = false;
    };
    void Down(PointerState& p, EventSystem& es);
    void Move(PointerState& p, EventSystem& es);
    void Up(PointerState& p);
    void Hover(PointerState& p, GameObject* hit);
    std::map<int, PointerState> pointers_;
    bool forgetPending_ = false;
};

/// The nearest object from `go` upward with an active, enabled component of interface H.
template <class H>
GameObject* HandlerObject(GameObject* go) {
    for (GameObject* g = go; g; g = g->parent())
        for (auto& c : g->components())
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return g;
    return nullptr;
}

/// Calls `fn` on every active, enabled H component of `go`; false when there was none.
template <class H>
bool Execute(GameObject* go, const std::function<void(H&)>& fn) {
    if (!go || !go->IsAlive()) return false;
    std::vector<Ref<Component>> targets;
    for (auto& c : go->components())
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    for (auto& t : targets)
        if (Component* c = t.get(); c && c->isActiveAndEnabled()) fn(*dynamic_cast<H*>(c));
    return !targets.empty();
}

Vector2 ScreenPoint(const InputEvent& e) {
    const float h = static_cast<float>(Runtime::Current()->screenHeight());
    return {e.x, h - e.y};
}

}  // namespace

EventSystem* EventSystem::current() {
    for (EventSystem* es : gSystems.get())
        if (es->isActiveAndEnabled()) return es;
    return nullptr;
}

void EventSystem::OnEnable() {
    gSystems->push_back(this);
    if (Runtime* rt = Runtime::Current()) rt->Get<PointerDispatcher>();
}

void EventSystem::OnDisable() {
    auto& v = gSystems.get();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    // Switched off: a press in progress is forgotten, so nothing arrives half-way later.
    if (Runtime* rt = Runtime::Current()) rt->Get<PointerDispatcher>().Forget();
}

GameObject* EventSystem::RaycastTop(Vector2 screen) {
    Scene* scene = Scene::Current();
    if (!scene) return nullptr;
    // Draw order is hierarchy order with canvases ordered by sortingOrder: the last hit wins.
    std::vector<GameObject*> roots;
    for (auto& r : scene->roots()) roots.push_back(r.get());
    std::stable_sort(roots.begin(), roots.end(), [](GameObject* a, GameObject* b) {
        auto* ca = a->GetComponent<Canvas>();
        auto* cb = b->GetComponent<Canvas>();
        return (ca ? ca->sortingOrder : 0) < (cb ? cb->sortingOrder : 0);
    });
    GameObject* top = nullptr;
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        if (!g->activeInHierarchy() || g->destroyPending()) return;
        if (auto* cg = g->GetComponent<CanvasGroup>(); cg && !cg->blocksRaycasts) return;
        for (auto& c : g->components()) {
            auto* gr = detail::As<Graphic>(c.get());
            if (gr && gr->raycastTarget && gr->isActiveAndEnabled() && gr->ContainsScreenPoint(screen)) {
                top = g;
                break;
            }
        }
        for (auto& ch : g->children()) walk(ch.get());
    };
    for (GameObject* r : roots) walk(r);
    return top;
}

void PointerDispatcher::PreUpdate() {
    Runtime* rt = Runtime::Current();
    if (forgetPending_) {
        pointers_.clear();
        forgetPending_ = false;
    }
    EventSystem* es = EventSystem::current();
    if (!es) return;
    for (const InputEvent& e : rt->frameInput()) {
        using T = InputEvent::Type;
        if (e.type != T::PointerDown && e.type != T::PointerMove && e.type != T::PointerUp) continue;
        // The dispatcher may be switched off by a handler during this loop.
        if (!EventSystem::current()) return;
        PointerState& p = pointers_[e.pointerId];
        const Vector2 pos = ScreenPoint(e);
        p.data.delta = pos - p.data.position;
        p.data.position = pos;
        p.data.pointerId = e.pointerId;
        if (e.type == T::PointerDown) {
            if (p.pressed) Up(p);
            Down(p, *es);
        } else if (e.type == T::PointerMove) {
            Move(p, *es);
        } else if (p.pressed) {
            Up(p);
        } else {
            Hover(p, EventSystem::RaycastTop(pos));
        }
    }
}

void PointerDispatcher::Hover(PointerState& p, GameObject* hit) {
    GameObject* old = p.data.pointerEnter.get();
    if (old == hit) return;
    // Exit the old chain and enter the new one, leaving common ancestors alone.
    for (GameObject* g = old; g; g = g->parent()) {
        if (hit && hit->IsChildOf(g)) break;
        Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
    }
    p.data.pointerEnter = hit;
    for (GameObject* g = hit; g; g = g->parent()) {
        if (old && old->IsChildOf(g)) break;
        Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
    }
}

void PointerDispatcher::Down(PointerState& p, EventSystem& es) {
    PointerEventData& d = p.data;
    GameObject* hit = EventSystem::RaycastTop(d.position);
    Hover(p, hit);
    d.pointerCurrentRaycast = hit;
    d.pressPosition = d.position;
    d.delta = {};
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    d.rawPointerPress = hit;
    p.pressed = true;

    GameObject* press = HandlerObject<IPointerDownHandler>(hit);
    if (press) Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    else press = HandlerObject<IPointerClickHandler>(hit);
    d.pointerPress = press;
    d.clickTime = Time::unscaledTime;

    GameObject* drag = HandlerObject<IDragHandler>(hit);
    d.pointerDrag = drag;
    if (drag) Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
    (void)es;
}

void PointerDispatcher::Move(PointerState& p, EventSystem& es) {
    PointerEventData& d = p.data;
    GameObject* hit = EventSystem::RaycastTop(d.position);
    d.pointerCurrentRaycast = hit;
    Hover(p, hit);
    if (!p.pressed) return;
    GameObject* drag = d.pointerDrag.get();
    if (!drag) return;
    if (!d.dragging) {
        const float moved = (d.position - d.pressPosition).Magnitude();
        if (d.useDragThreshold && moved < static_cast<float>(es.pixelDragThreshold)) return;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        // A drag taken by another object ends the press of the first.
        if (GameObject* press = d.pointerPress.get(); press && press != drag) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            d.pointerPress = nullptr;
        }
    }
    if (d.dragging && d.pointerDrag) Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void PointerDispatcher::Up(PointerState& p) {
    PointerEventData& d = p.data;
    GameObject* hit = EventSystem::RaycastTop(d.position);
    d.pointerCurrentRaycast = hit;
    p.pressed = false;
    if (GameObject* press = d.pointerPress.get()) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        // A click needs the release over the same element that took the press.
        if (d.eligibleForClick && !d.dragging && HandlerObject<IPointerClickHandler>(hit) == press)
            Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.dragging) {
        if (GameObject* drag = d.pointerDrag.get()) Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.rawPointerPress = nullptr;
    // A touch leaves the screen: nothing is hovered any more. The mouse keeps hovering.
    Hover(p, p.data.pointerId == 0 ? hit : nullptr);
}

}  // namespace engine
