#pragma once
// The pixel area a drawing operation is limited to.
#include <cmath>

#include "engine/Math.h"

namespace art {

/// A pixel rectangle [x0, x1) x [y0, y1); drawing is limited to it for speed.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 1 << 20, y1 = 1 << 20;
    /// The pixels touched by a rectangle grown by `margin` on each side.
    static PixelBox Around(engine::Rect r, float margin = 2.0f) {
        return {static_cast<int>(std::floor(r.x - margin)), static_cast<int>(std::floor(r.y - margin)),
                static_cast<int>(std::ceil(r.x + r.width + margin)), static_cast<int>(std::ceil(r.y + r.height + margin))};
    }
    /// The pixels within `radius` (plus margin) of a centre.
    static PixelBox Around(engine::Vector2 c, float radius, float margin = 2.0f) {
        return Around(engine::Rect{c.x - radius, c.y - radius, radius * 2, radius * 2}, margin);
    }
};

}  // namespace art
