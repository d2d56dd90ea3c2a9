#pragma once
// Position, rotation and scale of a scene object relative to its parent.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform&) = default;

    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p) {
        if (p == localPosition_) return;
        localPosition_ = p;
        MarkDirty();
    }
    /// Euler angles in degrees.
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 e) {
        if (e == localEuler_) return;
        localEuler_ = e;
        MarkDirty();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        if (s == localScale_) return;
        localScale_ = s;
        MarkDirty();
    }

    /// World position.
    Vector3 position() const;
    void SetPosition(Vector3 world);
    /// World rotation about the screen axis, in degrees (sum of the chain's z angles).
    float worldRotationZ() const;
    /// Sets the world rotation about the screen axis, keeping x and y angles.
    void SetWorldRotationZ(float degrees);
    /// Product of the chain's scales (exact while rotations are about the screen axis).
    Vector3 lossyScale() const;

    /// True for a RectTransform (an interface element's layout box).
    bool IsRect() const { return isRect_; }

    /// Takes over another transform's spatial values (used when copying objects).
    virtual void CopyFrom(const Transform& o) {
        localPosition_ = o.localPosition_;
        localEuler_ = o.localEuler_;
        localScale_ = o.localScale_;
        MarkDirty();
    }

    Matrix4x4 localMatrix() const { return Matrix4x4::TRS(localPosition(), localEuler_, localScale_); }
    /// Cached; recomputed after this object or an ancestor moved.
    const Matrix4x4& localToWorldMatrix() const;
    const Matrix4x4& worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().MultiplyPoint(world); }
    /// Forgets the cached matrices of this object and everything below it.
    void MarkDirty();

    /// The parent's transform, or null at the root.
    Transform* parent() const;
    void SetParent(Transform* p, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int i) const;
    /// A descendant by slash-separated path of names ("Panel/Button"), active or not.
    Transform* Find(const std::string& path) const;

protected:
    Vector3 localPosition_{};
    Vector3 localEuler_{};
    Vector3 localScale_{1, 1, 1};

protected:
    bool isRect_ = false;

protected:
    /// A RectTransform's box, kept until this object or an ancestor changes (MarkDirty).
    mutable bool rectDirty_ = true;

private:
    mutable Matrix4x4 world_;
    mutable Matrix4x4 inverse_;
    mutable bool worldDirty_ = true;
    mutable bool inverseDirty_ = true;
};

}  // namespace engine
