#pragma once
// The timer of the timed variant, a bar on the game screen. Setting and adding time are
// here; the per-second tick, its pause and the time-over call arrive with the timer work.
#include <algorithm>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"

namespace Tessel {

class TimeModeProgresssBar : public engine::Component {
public:
    /// Upper bound of the timer, in seconds.
    float maxTimer = 0;
    /// Seconds left.
    float remainingTime = 0;
    /// The bar, filled to remainingTime / maxTimer.
    engine::Ref<engine::Image> imgTimerBar;

    /// Sets the bound to the mode's initial time and the time left to `seconds` (clamped).
    void SetTimer(float seconds);
    /// Adds (or takes) seconds, staying within 0 … maxTimer.
    void AddTime(float seconds) {
        remainingTime = std::clamp(remainingTime + seconds, 0.0f, std::max(maxTimer, 0.0f));
        ShowFill();
    }
    /// Whole seconds left.
    int GetRemainingTimer() const { return static_cast<int>(remainingTime); }

private:
    void ShowFill() {
        if (imgTimerBar) imgTimerBar->fillAmount = maxTimer > 0 ? remainingTime / maxTimer : 0;
    }
};

}  // namespace Tessel
