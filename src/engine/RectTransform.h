#pragma once
// The layout box of an interface element, placed by anchors in its parent's box.
//
// The parent's box spans from its rect's minimum corner; anchorMin/anchorMax are fractions
// of it. anchoredPosition is the pivot's offset from the anchor reference point, the point
// of the anchor rectangle at the pivot's fractions. The size is the anchor rectangle's size
// plus sizeDelta. offsetMin/offsetMax are the box's corners relative to the anchor corners.
#include "engine/Transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() { isRect_ = true; }
    RectTransform(const RectTransform&) = default;

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchored_; }
    Vector3 anchoredPosition3D() const { return {anchored_.x, anchored_.y, z_}; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v) { if (v != anchorMin_) { anchorMin_ = v; MarkDirty(); } }
    void SetAnchorMax(Vector2 v) { if (v != anchorMax_) { anchorMax_ = v; MarkDirty(); } }
    /// Both anchors at once.
    void SetAnchors(Vector2 min, Vector2 max) { SetAnchorMin(min); SetAnchorMax(max); }
    /// Moves the pivot without moving the box.
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v) { if (v != anchored_) { anchored_ = v; MarkDirty(); } }
    void SetAnchoredPosition3D(Vector3 v) { SetAnchoredPosition({v.x, v.y}); if (v.z != z_) { z_ = v.z; MarkDirty(); } }
    void SetSizeDelta(Vector2 v) { if (v != sizeDelta_) { sizeDelta_ = v; MarkDirty(); } }

    Vector2 offsetMin() const { return anchored_ - sizeDelta_.Scale(pivot_); }
    Vector2 offsetMax() const { return anchored_ + sizeDelta_.Scale(Vector2{1, 1} - pivot_); }
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    /// The box in its own local space (pivot at the origin).
    Rect rect() const;
    /// Resizes along one axis keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Stretches over the whole parent with zero offsets.
    void Stretch();

    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 p) override;

    void CopyFrom(const Transform& o) override;

    /// World corners: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 out[4]) const;

private:
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parentRect) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchored_{};
    float z_ = 0;
    Vector2 sizeDelta_{100, 100};
    mutable Rect rect_{};  // valid while rectDirty_ is false
};

}  // namespace engine
