/*
 * Turns a tween's linear progress into eased progress with pure functions that keep no state.
 * Evaluate is the single entry: it clamps t, computes the simple polynomial eases in place and
 * passes the rest to one helper per family. Each family helper picks its variant with a switch
 * whose default is the in-out form, so it must be called only with eases of its own family. The
 * helpers rely on t already being in [0, 1].
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace engine::tween {

namespace {

constexpr float kBack = 1.70158f;
// A larger overshoot for the in-out form, about 2.595, because each half of that curve is drawn at
// half height.
constexpr float kBackInOut = kBack * 1.525f;
// Sine period of the one-sided elastic eases: with t scaled by 10 it makes one swing per 0.3 of t.
// The in-out form scales t by 20, which gives 0.225 per swing.
constexpr float kElastic = 2 * kPi / 3;
constexpr float kElasticInOut = 2 * kPi / 4.5f;

// Four parabolas of the same steepness, each shifted to its own low point. Since d * d equals n,
// neighbouring arcs meet at exactly 1: at t = 1 / d the first gives n / (d * d) = 1 and the second
// gives 0.25 + 0.75. Changing one constant alone opens a jump between arcs.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Joins an ease-in and its mirrored ease-out at (0.5, 0.5). With p = 2, t = 0.25 gives 0.125 and t
// = 0.75 gives 0.875.
float InOutPower(float t, float p) {
    return t < 0.5f ? std::pow(2 * t, p) / 2 : 1 - std::pow(-2 * t + 2, p) / 2;
}

float Sine(Ease e, float t) {
    switch (e) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        default: return -(std::cos(kPi * t) - 1) / 2;
    }
}

float Expo(Ease e, float t) {
    // The ends are returned exactly because the power never reaches zero: InExpo would begin at
    // 2^-10, about 0.001, and OutExpo would stop as far short of 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (e) {
        case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        default: return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    }
}

float Circ(Ease e, float t) {
    switch (e) {
        // The root's argument stays non-negative only while t is in [0, 1]; outside it the result
        // would be NaN.
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        default:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    }
}

float Elastic(Ease e, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (e) {
        case Ease::InElastic: return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * kElastic);
        case Ease::OutElastic: return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * kElastic) + 1;
        default:
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * kElasticInOut)) / 2
                            : std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * kElasticInOut) / 2 + 1;
    }
}

// The cubic minus a square dips below 0 before rising: InBack bottoms out near -0.1 at about t =
// 0.42. Callers must accept results outside [0, 1].
float Back(Ease e, float t) {
    switch (e) {
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        default: {
            if (t < 0.5f) return (4 * t * t * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2;
            const float u = 2 * t - 2;
            return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
        }
    }
}

float Bounce(Ease e, float t) {
    switch (e) {
        // An ease-in is the ease-out run backwards and upside down. The in-out form squeezes both
        // into half the range, so t = 0.25 gives (1 - OutBounce(0.5)) / 2, about 0.117.
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        default: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: case Ease::OutSine: case Ease::InOutSine: return Sine(ease, t);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint: return InOutPower(t, 5);
        case Ease::InExpo: case Ease::OutExpo: case Ease::InOutExpo: return Expo(ease, t);
        case Ease::InCirc: case Ease::OutCirc: case Ease::InOutCirc: return Circ(ease, t);
        case Ease::InElastic: case Ease::OutElastic: case Ease::InOutElastic: return Elastic(ease, t);
        case Ease::InBack: case Ease::OutBack: case Ease::InOutBack: return Back(ease, t);
        case Ease::InBounce: case Ease::OutBounce: case Ease::InOutBounce: return Bounce(ease, t);
        // Rises with t, dims to nothing at t = 2/3 and is fully on again at the end.
        case Ease::Flash: return t >= 1 ? 1 : t * (1 - std::cos(3 * kPi * t)) / 2;
    }
    // Reached only by a value that is no enumerator of Ease, which then plays linearly.
    return t;
}

}  // namespace engine::tween
