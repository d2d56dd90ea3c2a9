/*
 * Computes an element's box and position from its anchors, pivot, offset and size delta. Both
 * start from the parent's rect, so rect() recurses up through the rect parents and keeps its
 * result until marked dirty. The position is derived rather than stored, and setters translate
 * their input back into anchored_ and sizeDelta_, then call MarkDirty so that kept results are not
 * reused.
 */
#include "engine/RectTransform.h"

#include "engine/GameObject.h"

namespace engine {

Rect RectTransform::ParentRect() const {
    const Transform* p = parent();
    // The static_cast relies on IsRect, which the RectTransform constructor turns on.
    if (p && p->IsRect()) return static_cast<const RectTransform*>(p)->rect();
    return {};
}

// With a parent from x -100 to 100, anchors 0.25 and 0.75 and pivot 0, the anchor edges are -50
// and 50 and the reference is -50.
Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    const Vector2 amin = pr.min() + anchorMin_.Scale(pr.size());
    const Vector2 amax = pr.min() + anchorMax_.Scale(pr.size());
    return amin + (amax - amin).Scale(pivot_);
}

Rect RectTransform::rect() const {
    // Asked for by every layout, hit test and drawing of the element and of its children, each
    // time walking up to the canvas: kept until something on the way up changes.
    if (!rectDirty_) return rect_;
    const Rect pr = ParentRect();
    // A 200-wide parent, anchors 0 to 1 and a delta of -20 give a width of 180; pivot 0.5 then
    // puts x at -90.
    const Vector2 size = pr.size().Scale(anchorMax_ - anchorMin_) + sizeDelta_;
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    rectDirty_ = false;
    return rect_;
}

Vector3 RectTransform::localPosition() const {
    const Vector2 ref = AnchorReference(ParentRect());
    return {ref.x + anchored_.x, ref.y + anchored_.y, z_};
}

// Inverse of localPosition: subtracts the same reference, so the value reads back until the
// anchors, pivot or parent box change.
void RectTransform::SetLocalPosition(Vector3 p) {
    const Vector2 ref = AnchorReference(ParentRect());
    anchored_ = {p.x - ref.x, p.y - ref.y};
    z_ = p.z;
    MarkDirty();
}

void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    MarkDirty();
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Read before sizeDelta_ changes, since offsetMax() depends on it. With offsets 10 and 110 and
    // pivot 0.5, a new minimum of 30 gives size delta 80 and anchored 70, leaving the maximum at
    // 110.
    const Vector2 omax = offsetMax();
    sizeDelta_ = omax - v;
    anchored_ = v + sizeDelta_.Scale(pivot_);
    MarkDirty();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    // The opposite corner is held the same way, and must also be read first.
    const Vector2 omin = offsetMin();
    sizeDelta_ = v - omin;
    anchored_ = omin + sizeDelta_.Scale(pivot_);
    MarkDirty();
}

// Stores only the difference from the anchor span, so with spread anchors the size still follows
// later parent resizes.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect pr = ParentRect();
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
    MarkDirty();
}

// The pivot and z_ keep their values.
void RectTransform::Stretch() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    anchored_ = {0, 0};
    sizeDelta_ = {0, 0};
    MarkDirty();
}

void RectTransform::CopyFrom(const Transform& o) {
    Transform::CopyFrom(o);
    // Layout fields are copied only from another RectTransform; rect_ is left out and recomputed
    // on demand.
    if (auto* r = dynamic_cast<const RectTransform*>(&o)) {
        anchorMin_ = r->anchorMin_;
        anchorMax_ = r->anchorMax_;
        pivot_ = r->pivot_;
        anchored_ = r->anchored_;
        z_ = r->z_;
        sizeDelta_ = r->sizeDelta_;
        MarkDirty();
    }
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    // The corners are pivot-relative with z 0; the matrix places them in the world.
    const Rect r = rect();
    const Matrix4x4 m = localToWorldMatrix();
    out[0] = m.MultiplyPoint({r.x, r.y, 0});
    out[1] = m.MultiplyPoint({r.x, r.y + r.height, 0});
    out[2] = m.MultiplyPoint({r.x + r.width, r.y + r.height, 0});
    out[3] = m.MultiplyPoint({r.x + r.width, r.y, 0});
}

}  // namespace engine
