/*
 * Computes world-space values from the chain of parents, which is read through the owning
 * GameObject. The world matrix and its inverse are cached and rebuilt only when read after a
 * change; setters call MarkDirty, which spreads down to the children. World setters convert into
 * the parent's space and go through the local setters, so the caches are invalidated in one place.
 */
#include "engine/Transform.h"

#include <sstream>

#include "engine/GameObject.h"

namespace engine {

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        const GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
        // The recursion cleans dirty ancestors first, which is the rule MarkDirty's early stop
        // relies on.
        world_ = p ? p->transform()->localToWorldMatrix() * localMatrix() : localMatrix();
        worldDirty_ = false;
    }
    return world_;
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
    if (worldDirty_ || inverseDirty_) {
        inverse_ = localToWorldMatrix().InverseAffine();
        inverseDirty_ = false;
    }
    return inverse_;
}

void Transform::MarkDirty() {
    // A dirty node's descendants are dirty too (reading one cleans its ancestors first), so
    // the walk stops at the first dirty one.
    if (worldDirty_ && inverseDirty_ && rectDirty_) return;
    worldDirty_ = inverseDirty_ = rectDirty_ = true;
    if (const GameObject* g = gameObject())
        for (auto& ch : g->children()) ch->transform()->MarkDirty();
}

Vector3 Transform::position() const {
    const Matrix4x4& m = localToWorldMatrix();
    return {m.at(0, 3), m.at(1, 3), m.at(2, 3)};
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    // With an unrotated, unscaled parent at x = 10, world x = 12 becomes local x = 2.
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

float Transform::worldRotationZ() const {
    float z = 0;
    // The sum isn't wrapped: 270 under 180 gives 450.
    for (const GameObject* g = gameObject(); g; g = g->parent()) z += g->transform()->localEuler_.z;
    return z;
}

void Transform::SetWorldRotationZ(float degrees) {
    Transform* p = parent();
    // Under a parent at 30 degrees, asking for 90 stores a local angle of 60.
    SetLocalEulerAngles({localEuler_.x, localEuler_.y, degrees - (p ? p->worldRotationZ() : 0.0f)});
}

Vector3 Transform::lossyScale() const {
    Vector3 s{1, 1, 1};
    for (const GameObject* g = gameObject(); g; g = g->parent()) s = s.Scale(g->transform()->localScale_);
    return s;
}

Transform* Transform::parent() const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    // The GameObject holds the hierarchy, so this transform must already be attached to one. A
    // null p passes a null parent.
    gameObject()->SetParent(p ? p->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return gameObject()->childCount(); }

Transform* Transform::GetChild(int i) const { return gameObject()->GetChild(i)->transform(); }

Transform* Transform::Find(const std::string& path) const {
    GameObject* g = gameObject()->Find(path);
    return g ? g->transform() : nullptr;
}

}  // namespace engine
