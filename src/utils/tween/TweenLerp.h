#pragma once
// Interpolation for the interface tweens: unclamped, so a curve above 1 overshoots, and
// exact at both ends, so a finished tween sits on its end value.
#include "engine/Math.h"

namespace Tessel::UITween {

/// a at t = 0, b at t = 1, on the line through them elsewhere.
inline float Lerp(float a, float b, float t) {
    if (t == 1.0f) return b;
    return a + (b - a) * t;
}

/// Channel by channel.
inline engine::Color Lerp(engine::Color a, engine::Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace Tessel::UITween
