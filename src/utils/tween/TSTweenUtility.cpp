/*
 * Cubic eases over progress 0 to 1; halfway, EaseIn gives 0.125 and EaseOut 0.875.
 */
#include "utils/tween/TSTweenUtility.h"

namespace Tessel::UITween {

float TSTweenUtility::EaseIn(float t) { return t * t * t; }

float TSTweenUtility::EaseOut(float t) {
    const float u = 1 - t;
    return 1 - u * u * u;
}

}  // namespace Tessel::UITween
