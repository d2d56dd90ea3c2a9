#pragma once
// Chooses how the canvas scaler fits tall phones: screens up to 16:9-ish match the height,
// longer ones blend width and height equally so the sides are not cut off.
#include "engine/Component.h"

namespace Tessel {

class CanvasScaleHandler : public engine::Component {
public:
    /// Longer side over shorter side from which width and height are matched equally.
    static constexpr float kLongScreenRatio = 1.75f;

    /// Sets the match factor of the object's canvas scaler for the current screen.
    void Awake() override;
    /// The match factor for a `width` × `height` screen: 1 below the ratio, else 0.5.
    static float MatchFor(float width, float height);
};

}  // namespace Tessel
