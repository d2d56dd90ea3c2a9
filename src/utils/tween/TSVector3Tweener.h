#pragma once
// A transform tween of a three-dimensional value (a position, Euler angles or a scale).
#include "utils/tween/TSTweenBehaviour.h"

namespace Tessel::UITween {

class TSVector3Tweener : public TSTweenSetters<TSVector3Tweener, TSTweenBehaviour> {
public:
    engine::Vector3 from{};
    engine::Vector3 to{};

    /// Sets the start and end values.
    void SetValues(engine::Vector3 start, engine::Vector3 end) override;
    /// The value at progress `t`, unclamped.
    engine::Vector3 GetValue(float t) const override;
    /// The start value.
    engine::Vector3 GetStartPoint() const override { return from; }
    /// The end value.
    engine::Vector3 GetEndPoint() const override { return to; }

protected:
    int Dimensions() const override { return 3; }
};

}  // namespace Tessel::UITween
