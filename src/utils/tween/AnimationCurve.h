#pragma once
// A designer's curve: keys joined by cubic Hermite segments, flat before the first key and
// after the last. Tweens use it as a custom ease of t in [0, 1]; it may leave [0, 1] in
// between, which makes the tween overshoot.
#include <vector>

#include "utils/tween/Keyframe.h"

namespace Tessel::UITween {

class AnimationCurve {
public:
    /// A curve without keys.
    AnimationCurve() = default;
    /// A curve through `keys` (sorted by time here).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// The straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    /// Adds a key, keeping the keys in time order.
    void AddKey(Keyframe key);
    /// The curve's value at `t` (0 for a curve without keys).
    float Evaluate(float t) const;
    /// The keys, in time order.
    const std::vector<Keyframe>& keys() const { return keys_; }
    /// Number of keys.
    int length() const { return static_cast<int>(keys_.size()); }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace Tessel::UITween
