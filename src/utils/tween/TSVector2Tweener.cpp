/*
 * Stores a tween's two endpoints and interpolates x and y between them without clamping, leaving z
 * at zero.
 */
#include "utils/tween/TSVector2Tweener.h"

#include "utils/tween/TweenLerp.h"

namespace Tessel::UITween {

void TSVector2Tweener::SetValues(engine::Vector2 start, engine::Vector2 end) {
    from = start;
    to = end;
}

engine::Vector3 TSVector2Tweener::GetValue(float t) const { return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), 0}; }

}  // namespace Tessel::UITween
