/*
 * Holds the two ends of a one-number tween and returns the interpolated number in x.
 */
#include "utils/tween/TSFloatTweener.h"

#include "utils/tween/TweenLerp.h"

namespace Tessel::UITween {

void TSFloatTweener::SetValues(float start, float end) {
    from = start;
    to = end;
}

engine::Vector3 TSFloatTweener::GetValue(float t) const { return {Lerp(from, to, t), 0, 0}; }

}  // namespace Tessel::UITween
