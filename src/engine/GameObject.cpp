/*
 * Maintains the object tree. A parent, or the scene for root objects, owns each object through a
 * unique_ptr in an ordered list, so reordering and reparenting move that pointer rather than the
 * object. Activity changes reach the scene only when the effective state, the object's own flag
 * combined with its parent's, differs from activeInHierarchy_.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/Scene.h"

namespace engine {

GameObject* GameObject::Create(const std::string& name, GameObject* parent, bool rect) {
    Scene* s = parent ? parent->scene() : Scene::Current();
    assert(s && "no scene is running");
    return s->CreateObject(name, parent, rect);
}

GameObject::~GameObject() {
    // Children are destroyed while this object's components still exist, and the scene is told
    // only after both are gone.
    MarkDead();
    children_.clear();
    // Components go in reverse order of attachment; the transform last.
    while (!components_.empty()) components_.pop_back();
    if (scene_) scene_->NoteObjectDeleted();
}

RectTransform* GameObject::rectTransform() const {
    return transform_ && transform_->IsRect() ? static_cast<RectTransform*>(transform_) : nullptr;
}

Component* GameObject::Attach(std::unique_ptr<Component> c, Component::Cloner cloner) {
    Component* raw = c.get();
    // Owner and cloner are set before the scene is notified, so it receives a component already
    // bound to its object.
    raw->gameObject_ = this;
    raw->cloner_ = cloner;
    components_.push_back(std::move(c));
    scene_->OnComponentAttached(raw);
    return raw;
}

int GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : const_cast<std::vector<std::unique_ptr<GameObject>>&>(scene_->roots());
    const int from = GetSiblingIndex();
    if (from < 0) return;
    // The index is the place after the move: in A B C D, moving A to 2 first leaves B C D, then
    // gives B C A D. Clamping to size - 1 means the end of the shortened list, which lets
    // SetAsLastSibling pass a huge number.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto self = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

GameObject* GameObject::Find(const std::string& path) const {
    const GameObject* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const GameObject* next = nullptr;
        // The first live child with the name wins and there is no backtracking: with two children
        // named a, the path a/b looks only under the first.
        for (auto& ch : cur->children_)
            if (ch->name == part && ch->IsAlive()) {
                next = ch.get();
                break;
            }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

bool GameObject::IsChildOf(const GameObject* other) const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (g == other) return true;
    return false;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    const bool now = value && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    if (now)
        scene_->ActivateSubtree(this);
    else
        scene_->DeactivateSubtree(this);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    // A move under itself or a descendant is refused, since the branch would then own itself.
    if (newParent == parent_ || newParent == this || (newParent && newParent->IsChildOf(this))) {
        if (newParent == parent_) SetAsLastSibling();
        return;
    }
    // World values are read before relinking, because they depend on the current ancestors.
    const Vector3 worldPos = transform_->position();
    const float worldRot = transform_->worldRotationZ();
    const Vector3 worldScale = transform_->lossyScale();

    auto& from = parent_ ? parent_->children_ : const_cast<std::vector<std::unique_ptr<GameObject>>&>(scene_->roots());
    auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
    if (it == from.end()) return;
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    parent_ = newParent;
    auto& to = parent_ ? parent_->children_ : const_cast<std::vector<std::unique_ptr<GameObject>>&>(scene_->roots());
    to.push_back(std::move(self));
    transform_->MarkDirty();

    if (worldPositionStays) {
        transform_->SetPosition(worldPos);
        transform_->SetWorldRotationZ(worldRot);
        Vector3 ps = parent_ ? parent_->transform_->lossyScale() : Vector3{1, 1, 1};
        // World scale 2 under a parent scaled 4 becomes local 0.5; a zero parent scale keeps the
        // world value instead of dividing by it.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_->SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now != activeInHierarchy_) {
        if (now)
            scene_->ActivateSubtree(this);
        else
            scene_->DeactivateSubtree(this);
    }
}

}  // namespace engine
