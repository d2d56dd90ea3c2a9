#pragma once
// A transform tween of one number: one component of a position, rotation or scale.
#include "utils/tween/TSTweenBehaviour.h"

namespace Tessel::UITween {

class TSFloatTweener : public TSTweenSetters<TSFloatTweener, TSTweenBehaviour> {
public:
    float from = 0;
    float to = 0;

    /// Sets the start and end numbers.
    void SetValues(float start, float end);
    /// Uses the x components.
    void SetValues(engine::Vector3 start, engine::Vector3 end) override { SetValues(start.x, end.x); }
    /// The number at progress `t`, in x.
    engine::Vector3 GetValue(float t) const override;
    /// The start number, in x.
    engine::Vector3 GetStartPoint() const override { return {from, 0, 0}; }
    /// The end number, in x.
    engine::Vector3 GetEndPoint() const override { return {to, 0, 0}; }

protected:
    int Dimensions() const override { return 1; }
};

}  // namespace Tessel::UITween
