/*
 * Turns a tween's eased progress into a write on one property of a transform. ApplyEased asks the
 * concrete tween for its value and its number of components, and ApplyTransformValue picks the
 * property from the animation type. The helpers between them fit a value of one, two or three
 * components to a single axis or a whole vector, filling the rest from the transform's current
 * state. Anchored positions and rotations have helpers of their own, because the first need a
 * RectTransform and the second mix local and world angles.
 */
#include "utils/tween/TSTweenBehaviour.h"

#include "engine/RectTransform.h"
#include "engine/Transform.h"

namespace Tessel::UITween {

using engine::Vector2;
using engine::Vector3;

bool TSTweenBehaviour::Animates(const engine::Object* target) const { return target && target == thisTransform; }

void TSTweenBehaviour::ApplyEased(float eased) {
    // The eased progress may lie outside 0 to 1 with a custom curve, and it is passed on unclamped
    // so that the overshoot shows.
    if (thisTransform) ApplyTransformValue(thisTransform, animationType, GetValue(eased), Dimensions());
}

void TSTweenBehaviour::SwapEnds() {
    // Saved first because SetValues overwrites the start; ends 0 and 5 become 5 and 0 for the way
    // back.
    const Vector3 start = GetStartPoint();
    SetValues(GetEndPoint(), start);
}

namespace {

/// The value's component for an axis: a one-component value serves every axis.
float Component(Vector3 v, int dims, int axis) {
    // TSFloatTweener fills only x, so a z rotation of 90 arrives as (90, 0, 0) and must be read
    // from x, not from z.
    if (dims == 1) return v.x;
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

/// A whole vector from the value; missing components keep what `current` has.
Vector3 Whole(Vector3 v, int dims, Vector3 current) {
    // One number spreads over all three axes: 1.2 for LocalScale gives the uniform scale (1.2,
    // 1.2, 1.2).
    if (dims == 1) return {v.x, v.x, v.x};
    // A two-component value leaves depth alone: (3, 4) on a current (1, 2, 7) gives (3, 4, 7).
    if (dims == 2) return {v.x, v.y, current.z};
    return v;
}

// Works on its own copy of the vector, so the caller has to write the result back through a
// setter.
Vector3 WithAxis(Vector3 v, int axis, float value) {
    (axis == 0 ? v.x : (axis == 1 ? v.y : v.z)) = value;
    return v;
}

void ApplyAnchor(engine::RectTransform* rt, AnimationType type, Vector3 v, int dims) {
    if (!rt) return;  // anchored types need an interface rectangle
    switch (type) {
        case AnimationType::AnchorX:
            rt->SetAnchoredPosition({Component(v, dims, 0), rt->anchoredPosition().y});
            break;
        case AnimationType::AnchorY:
            rt->SetAnchoredPosition({rt->anchoredPosition().x, Component(v, dims, 1)});
            break;
        case AnimationType::AnchorZ:
            // Depth exists only in the 3D form of the anchored position, so x and y are read and
            // written back with it.
            rt->SetAnchoredPosition3D(WithAxis(rt->anchoredPosition3D(), 2, Component(v, dims, 2)));
            break;
        case AnimationType::AnchoredPosition:
            rt->SetAnchoredPosition(dims == 1 ? Vector2{v.x, v.x} : Vector2{v.x, v.y});
            break;
        default:
            rt->SetAnchoredPosition3D(Whole(v, dims, rt->anchoredPosition3D()));
            break;
    }
}

void ApplyRotation(engine::Transform* t, AnimationType type, Vector3 v, int dims) {
    // Local angles as they are before this write; the single-axis cases change one and put the
    // other two back.
    const Vector3 e = t->localEulerAngles();
    switch (type) {
        case AnimationType::LocalRotationToX:
        case AnimationType::RotateByX:
        case AnimationType::RotateToX: t->SetLocalEulerAngles(WithAxis(e, 0, Component(v, dims, 0))); break;
        case AnimationType::LocalRotationToY:
        case AnimationType::RotateByY:
        case AnimationType::RotateToY: t->SetLocalEulerAngles(WithAxis(e, 1, Component(v, dims, 1))); break;
        case AnimationType::LocalRotationToZ:
        case AnimationType::RotateByZ: t->SetLocalEulerAngles(WithAxis(e, 2, Component(v, dims, 2))); break;
        // The "to" rotations about the screen axis are world angles.
        case AnimationType::RotateToZ: t->SetWorldRotationZ(Component(v, dims, 2)); break;
        case AnimationType::RotateTo: {
            // The fallback z is the world angle, because w.z goes to SetWorldRotationZ: a
            // two-component (10, 20) at world z 45 keeps 45.
            const Vector3 w = Whole(v, dims, {e.x, e.y, t->worldRotationZ()});
            // Only x and y are local here; z keeps its local value until the next call sets it as
            // a world angle.
            t->SetLocalEulerAngles({w.x, w.y, e.z});
            t->SetWorldRotationZ(w.z);
            break;
        }
        default: t->SetLocalEulerAngles(Whole(v, dims, e)); break;  // LocalRotationTo, RotateBy
    }
}

}  // namespace

void ApplyTransformValue(engine::Transform* t, AnimationType type, Vector3 v, int dims) {
    using A = AnimationType;
    switch (type) {
        case A::AnchorX: case A::AnchorY: case A::AnchorZ: case A::AnchoredPosition: case A::AnchoredPosition3D:
            // The cast gives null for a plain Transform, and ApplyAnchor then leaves the object
            // unchanged.
            ApplyAnchor(dynamic_cast<engine::RectTransform*>(t), type, v, dims);
            break;
        // The other axes are read afresh on each call, so separate PositionX and PositionY tweens
        // can run on one object without undoing each other.
        case A::PositionX: t->SetPosition(WithAxis(t->position(), 0, Component(v, dims, 0))); break;
        case A::PositionY: t->SetPosition(WithAxis(t->position(), 1, Component(v, dims, 1))); break;
        case A::PositionZ: t->SetPosition(WithAxis(t->position(), 2, Component(v, dims, 2))); break;
        case A::Position: t->SetPosition(Whole(v, dims, t->position())); break;
        case A::LocalPositionX: t->SetLocalPosition(WithAxis(t->localPosition(), 0, Component(v, dims, 0))); break;
        case A::LocalPositionY: t->SetLocalPosition(WithAxis(t->localPosition(), 1, Component(v, dims, 1))); break;
        case A::LocalPositionZ: t->SetLocalPosition(WithAxis(t->localPosition(), 2, Component(v, dims, 2))); break;
        case A::LocalPosition: t->SetLocalPosition(Whole(v, dims, t->localPosition())); break;
        case A::LocalRotationTo: case A::LocalRotationToX: case A::LocalRotationToY: case A::LocalRotationToZ:
        case A::RotateByX: case A::RotateByY: case A::RotateByZ: case A::RotateToX: case A::RotateToY:
        case A::RotateToZ: case A::RotateBy: case A::RotateTo:
            ApplyRotation(t, type, v, dims);
            break;
        case A::LocalScaleX: t->SetLocalScale(WithAxis(t->localScale(), 0, Component(v, dims, 0))); break;
        case A::LocalScaleY: t->SetLocalScale(WithAxis(t->localScale(), 1, Component(v, dims, 1))); break;
        case A::LocalScaleZ: t->SetLocalScale(WithAxis(t->localScale(), 2, Component(v, dims, 2))); break;
        case A::LocalScale: t->SetLocalScale(Whole(v, dims, t->localScale())); break;
        // Nothing is written, but a tween set to one of these types still runs its clock and its
        // passes.
        case A::Alpha: case A::Color: case A::FillAmount: break;  // not a transform's
    }
}

}  // namespace Tessel::UITween
