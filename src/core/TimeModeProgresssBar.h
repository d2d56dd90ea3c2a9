#pragma once
// The timer of the timed variant, a bar on the game screen: whole seconds counted down once a
// second while it runs, time added for cleared lines, never below 0 nor above its bound; at 0
// the game ends with TIME_OVER unless the rescue or game-over screen is already showing. Only
// the time the game is in front counts: while anything covers it, the clock stands still.
#include "core/GameContext.h"
#include "core/GameMode.h"
#include "core/MatchNumber.h"
#include "engine/Engine.h"
#include "engine/ui/Graphic.h"

namespace Tessel {

class TimeModeProgresssBar : public engine::Component {
public:
    /// Upper bound of the timer, in seconds.
    float maxTimer = 0;
    /// Seconds left (the match's clock).
    MatchNumber<float> remainingTime{[](const rules::Match& m) { return m.RemainingTime(); },
                                     [](rules::Match& m, float v) { m.SetRemainingTime(v); }};
    /// The bar, filled to remainingTime / maxTimer.
    engine::Ref<engine::Image> imgTimerBar;
    /// What the screen that built the bar handed it: the screens tell when the game is covered.
    GameContext context;

    /// Listens to the game-over and pause events.
    void OnEnable() override;
    /// Stops listening; a hidden timer does not tick.
    void OnDisable() override;

    /// Starts the tick (the first one second from now) unless it already runs.
    void StartTimer();
    /// Stops the tick; the time left stays.
    void PauseTimer();
    /// Stops the tick; the time left stays.
    void StopTimer();
    /// Starts the tick again.
    void ResumeTimer();
    /// Sets the bound to the mode's initial time and the time left to `seconds` (clamped).
    void SetTimer(float seconds);
    /// Adds (or takes) seconds, staying within 0 … maxTimer.
    void AddTime(float seconds);
    /// Whole seconds left.
    int GetRemainingTimer() const { return static_cast<int>(remainingTime); }
    /// Whether the tick runs (it still stands still while the game is covered).
    bool IsRunning() const { return running_; }

    /// The bar shows the seconds left as they stand.
    void ShowFill();

private:
    engine::Coroutine Ticking();
    void Tick();
    void OnGameOver(GameMode mode);
    void OnGamePaused(GameMode mode, bool paused);

    bool running_ = false;
    engine::CoroutineHandle tick_;
    engine::Connection gameOver_;
    engine::Connection paused_;
};

}  // namespace Tessel
