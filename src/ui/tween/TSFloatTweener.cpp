/*
 * Carries one number through the three-component tween interface, in x with zeros elsewhere.
 */
#include "ui/tween/TSFloatTweener.h"

#include "ui/tween/TweenLerp.h"

namespace Tessel::UITween {

void TSFloatTweener::SetValues(float start, float end) {
    from = start;
    to = end;
}

engine::Vector3 TSFloatTweener::GetValue(float t) const { return {Lerp(from, to, t), 0, 0}; }

}  // namespace Tessel::UITween
