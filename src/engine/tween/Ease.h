#pragma once
// Eases: stateless maps of a tween's progress t in [0, 1] to eased progress. Every ease
// gives 0 at t = 0 and 1 at t = 1; Back and Elastic overshoot in between.
#include <functional>

namespace engine::tween {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    /// Blinks back to the start twice on its way and lands on the end.
    Flash,
};

/// The ease of every value tween that sets none: OutQuad, a quick start and a gentle stop.
/// Sequences, shakes and punches run linearly unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// A custom ease: eased progress for t in [0, 1] (an animation curve, for instance).
using EaseFunction = std::function<float(float)>;

/// Eased progress of `ease` at `t`; t is clamped to [0, 1].
float Evaluate(Ease ease, float t);

}  // namespace engine::tween
