#pragma once
// Scene objects: a name, an active flag, a place in the hierarchy, a transform, components.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    std::string name;

    /// Creates an object in the running scene under `parent` (root when null).
    /// `rect` gives it a RectTransform instead of a plain Transform.
    static GameObject* Create(const std::string& name, GameObject* parent = nullptr, bool rect = false);
    /// The same, with a RectTransform.
    static GameObject* CreateUI(const std::string& name, GameObject* parent = nullptr) { return Create(name, parent, true); }

    ~GameObject() override;

    Scene* scene() const { return scene_; }
    Transform* transform() const { return transform_; }
    /// Null when the object has a plain Transform.
    RectTransform* rectTransform() const;

    GameObject* parent() const { return parent_; }
    /// Moves under `newParent` (root when null), as the last child.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int i) const { return children_[static_cast<size_t>(i)].get(); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    /// A descendant by slash-separated path of names, active or not.
    GameObject* Find(const std::string& path) const;
    /// True when `other` is this object or one of its ancestors.
    bool IsChildOf(const GameObject* other) const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activates or deactivates; callbacks run on every object whose activity changes.
    void SetActive(bool value);
    /// True once Destroy was requested (the object lives until the end of the frame).
    bool destroyPending() const { return destroyPending_; }

    template <class T>
    T* AddComponent();
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

private:
    friend class Scene;
    friend class Component;
    GameObject() = default;
    Component* Attach(std::unique_ptr<Component> c, Component::Cloner cloner);
    void RefreshActive(bool parentActive);

    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    bool inBuild_ = false;  // created in an open build scope: callbacks wait for its end
};

class Graphic;
class Image;
class Text;
class CanvasGroup;

namespace detail {
/// The component as a T, or null. Images, texts and canvas groups are most of a scene's
/// components and the most asked for: their draw kind answers at once, where a failing
/// dynamic_cast walks the type tree comparing type names.
template <class T>
T* As(Component* c) {
    using K = Component::DrawKind;
    if constexpr (std::is_same_v<T, Image>)
        return c->drawKind() == K::Image ? static_cast<T*>(c) : nullptr;
    else if constexpr (std::is_same_v<T, Text>)
        return c->drawKind() == K::Text ? static_cast<T*>(c) : nullptr;
    else if constexpr (std::is_same_v<T, Graphic>)
        return c->drawKind() == K::Image || c->drawKind() == K::Text ? static_cast<T*>(c) : nullptr;
    else if constexpr (std::is_same_v<T, CanvasGroup>)
        return c->drawKind() == K::Group ? static_cast<T*>(c) : nullptr;
    else
        return dynamic_cast<T*>(c);
}

template <class T>
std::unique_ptr<Component> CloneAs(const Component& c) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(c));
    } else {
        return nullptr;
    }
}
}  // namespace detail

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    static_assert(!std::is_base_of_v<Transform, T>, "the transform comes with the object");
    return static_cast<T*>(Attach(std::make_unique<T>(), &detail::CloneAs<T>));
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = detail::As<T>(c.get()); t && c->IsAlive()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = detail::As<T>(c.get()); t && c->IsAlive()) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
        if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (auto& ch : children_)
        for (T* t : ch->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const { return gameObject_ ? gameObject_->GetComponent<T>() : nullptr; }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const { return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr; }
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}

}  // namespace engine
