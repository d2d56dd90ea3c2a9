#pragma once
// One key of an animation curve: a value at a time, with the slopes on either side.

namespace Tessel::UITween {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   ///< slope arriving at the key
    float outTangent = 0;  ///< slope leaving the key
};

}  // namespace Tessel::UITween
