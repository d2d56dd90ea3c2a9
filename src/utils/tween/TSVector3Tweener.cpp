/*
 * Stores a tween's two endpoints and interpolates each component separately, so progress above 1
 * overshoots the end value.
 */
#include "utils/tween/TSVector3Tweener.h"

#include "utils/tween/TweenLerp.h"

namespace Tessel::UITween {

void TSVector3Tweener::SetValues(engine::Vector3 start, engine::Vector3 end) {
    from = start;
    to = end;
}

engine::Vector3 TSVector3Tweener::GetValue(float t) const {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), Lerp(from.z, to.z, t)};
}

}  // namespace Tessel::UITween
