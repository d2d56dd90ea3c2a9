#pragma once
// How a looping tween begins its next pass.

namespace engine::tween {

enum class LoopType {
    /// Every pass plays from the start value again.
    Restart,
    /// Passes alternate forwards and backwards (the ease plays backwards too).
    Yoyo,
    /// Every pass continues from where the last one ended, by the same change.
    Incremental,
};

}  // namespace engine::tween
