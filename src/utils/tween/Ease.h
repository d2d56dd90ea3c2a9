#pragma once
// How an interface tween eases its progress.

namespace Tessel::UITween {

enum class Ease {
    Linear = 0,
    /// t³: slow start.
    EaseIn = 1,
    /// 1 − (1 − t)³: slow stop.
    EaseOut = 2,
    /// The tween's own animation curve.
    Custom = 3,
};

}  // namespace Tessel::UITween
