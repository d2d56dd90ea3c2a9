#pragma once
// Fits the game's design column to any window: windows narrower than the design match its
// width (everything fits across, the extra height is shared out by the anchors); wider ones
// match its height and keep the column at the design aspect, centred, with the backgrounds
// filling the sides (letterboxing).
#include "engine/Component.h"
#include "engine/Math.h"

namespace Tessel {

class CanvasScaleHandler : public engine::Component {
public:
    /// Sets the object's canvas scaler for the current screen.
    void Awake() override;
    /// Follows a window that changes size.
    void Update() override;
    /// The match factor for a `width` × `height` screen and a design of `reference` units:
    /// 0 (width) when the screen is narrower than the design, else 1 (height).
    static float MatchFor(float width, float height, engine::Vector2 reference = {1080, 1920});

private:
    void Apply();
    int width_ = 0, height_ = 0;
};

}  // namespace Tessel
