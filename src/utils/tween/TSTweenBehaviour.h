#pragma once
// Base of the transform tweens: a value of one, two or three components applied to the
// property of the object's transform that `animationType` names.
#include "engine/Math.h"
#include "utils/tween/TSTweenSetters.h"

namespace Tessel::UITween {

class TSTweenBehaviour : public TSTweenSetters<TSTweenBehaviour> {
public:
    /// The value at progress `t`, unclamped (a custom curve may overshoot the ends).
    virtual engine::Vector3 GetValue(float t) const = 0;
    /// Sets the start and end values (only the components this tween has are used).
    virtual void SetValues(engine::Vector3 from, engine::Vector3 to) = 0;
    /// The start value (as set, or swapped by a ping-pong pass).
    virtual engine::Vector3 GetStartPoint() const = 0;
    /// The end value.
    virtual engine::Vector3 GetEndPoint() const = 0;

    /// Whether `target` is the animated transform.
    bool Animates(const engine::Object* target) const override;

protected:
    /// How many components the value has: 1, 2 or 3.
    virtual int Dimensions() const = 0;
    void ApplyEased(float eased) override;
    void SwapEnds() override;
};

/// Sets the property that `type` names on `t` from a value of `dims` components; a
/// one-component type replaces that component and keeps the others.
void ApplyTransformValue(engine::Transform* t, AnimationType type, engine::Vector3 value, int dims);

}  // namespace Tessel::UITween
