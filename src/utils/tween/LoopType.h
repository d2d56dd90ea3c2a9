#pragma once
// How a looping interface tween begins its next pass.

namespace Tessel::UITween {

enum class LoopType {
    /// Back and forth: start and end swap after every pass.
    PingPong = 0,
    /// Every pass plays from the start value again.
    Loop = 1,
};

}  // namespace Tessel::UITween
