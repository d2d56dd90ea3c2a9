#pragma once
// The eases of the interface tweens.

namespace Tessel::UITween {

class TSTweenUtility {
public:
    /// t³.
    static float EaseIn(float t);
    /// 1 − (1 − t)³.
    static float EaseOut(float t);
};

}  // namespace Tessel::UITween
