#pragma once
// Components: behaviour attached to scene objects, called back by the engine.
//
// Order of callbacks: Awake when created on an active object (or on first activation),
// OnEnable each time it becomes active and enabled, Start once before its first Update,
// Update and LateUpdate every frame, OnDisable when it stops being active and enabled,
// OnDestroy when destroyed after having been awake. Activation runs parent-first;
// deactivation and destruction run children-first.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Object.h"

namespace engine {

class GameObject;
class Transform;
class RectTransform;
class Scene;

/// Original object → its copy, handed to OnCloned so components can re-point handles.
using CloneMap = std::unordered_map<const Object*, Object*>;

/// Points a handle at the copy of what it named, when that was copied with it (OnCloned's usual step).
template <class T>
void Repoint(Ref<T>& ref, const CloneMap& map) {
    if (!ref) return;
    if (auto it = map.find(ref.get()); it != map.end()) ref = Ref<T>(dynamic_cast<T*>(it->second));
}

class Component : public Object {
public:
    Component() = default;
    /// Copies the component's own state; the engine's bookkeeping starts afresh.
    Component(const Component& o) : Object(o), enabled_(o.enabled_), drawKind_(o.drawKind_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    /// The object's RectTransform, or null when it has a plain Transform.
    RectTransform* rectTransform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    /// Enables or disables; OnEnable/OnDisable follow when the object is active.
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Lifecycle, for subclasses.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A component that keeps these two as they are marks itself on its first frame and is
    // passed over from then on: most components of a scene have no per-frame work, and
    // calling every one of them each frame was most of the cost of a frame.
    virtual void Update() { noUpdate_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// After this component was copied with its object: `map` leads from originals to copies.
    virtual void OnCloned(const CloneMap& map) {}

    /// Starts a timed sequence owned by this component; refused (empty handle) while inactive.
    CoroutineHandle StartCoroutine(Coroutine routine);
    void StopCoroutine(CoroutineHandle h);
    void StopAllCoroutines();

    /// Calls `fn` after `delay` seconds of game time, remembered under `name`.
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    /// Calls `fn` after `delay`, then every `rate` seconds, until cancelled.
    void InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    /// What the drawing walk does with this component, decided once by its class so the walk
    /// needs no type tests.
    enum class DrawKind : uint8_t { None, Image, Text, Sprite, TextMesh, Group };
    DrawKind drawKind() const { return drawKind_; }

protected:
    void SetDrawKind(DrawKind k) { drawKind_ = k; }
    /// Called by the engine as soon as the component is attached, before Awake and whatever
    /// the object's state. Single instances use it to register or step aside.
    virtual void OnAttach() {}

private:
    friend class GameObject;
    friend class Scene;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    GameObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool isTransform_ = false;
    bool noUpdate_ = false;      // Update is the empty default
    bool noLateUpdate_ = false;  // LateUpdate is the empty default
    DrawKind drawKind_ = DrawKind::None;
    int registryIndex_ = -1;
    int startIndex_ = -1, updateIndex_ = -1, lateIndex_ = -1;  // places in the scene's frame lists
};

}  // namespace engine
