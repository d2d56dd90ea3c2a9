#pragma once
// A pulsing decoration: grows to 1.2 and back over two seconds, for as long as it is active.
#include "engine/Component.h"
#include "engine/tween/Sequence.h"

class ScalingScript : public engine::Component {
public:
    static constexpr float kPeakScale = 1.2f;
    static constexpr float kHalfPeriod = 1.0f;

    /// Starts the pulse.
    void OnEnable() override;
    /// Stops it and puts the scale back.
    void OnDisable() override;

private:
    engine::tween::Sequence pulse_;
};
