#pragma once
// Moves a canvas's content clear of a notch or status bar: when the screen's safe area stops
// short of the top, the object's rectangle takes the designer's offsets.
#include "engine/Math.h"
#include "engine/Component.h"

namespace Tessel {

class CanvasSafeAreaHandler : public engine::Component {
public:
    engine::Vector2 offsetMin{0, 0};
    engine::Vector2 offsetMax{0, 0};

    /// Applies the offsets when the top inset is greater than 0.
    void Awake() override;
    /// Pixels between the top of a `screenHeight` screen and the top of its safe area, for a
    /// safe area measured from the bottom-left corner.
    static float TopInset(float screenHeight, const engine::Rect& safeAreaFromBottom);
};

}  // namespace Tessel
