#pragma once
// A transform tween of a two-dimensional value (an anchored position).
#include "utils/tween/TSTweenBehaviour.h"

namespace Tessel::UITween {

class TSVector2Tweener : public TSTweenSetters<TSVector2Tweener, TSTweenBehaviour> {
public:
    engine::Vector2 from{};
    engine::Vector2 to{};

    /// Sets the start and end values.
    void SetValues(engine::Vector2 start, engine::Vector2 end);
    /// Uses the x and y components.
    void SetValues(engine::Vector3 start, engine::Vector3 end) override { SetValues(start.xy(), end.xy()); }
    /// The value at progress `t`, with z = 0.
    engine::Vector3 GetValue(float t) const override;
    /// The start value, with z = 0.
    engine::Vector3 GetStartPoint() const override { return from; }
    /// The end value, with z = 0.
    engine::Vector3 GetEndPoint() const override { return to; }

protected:
    int Dimensions() const override { return 2; }
};

}  // namespace Tessel::UITween
