#include "core/TimeModeProgresssBar.h"

#include <algorithm>

#include "core/GamePlayUI.h"
#include "core/IGameScreens.h"
#include "engine/tween/Tween.h"

namespace Tessel {

using namespace engine;

namespace {
constexpr double kTickSeconds = 1.0;
/// Frame times summed in floats fall a hair short of a whole second; that is not a frame more.
constexpr double kFrameSlack = 1e-6;

/// The player can play only while nothing covers the board, so only that time is counted.
bool GameCovered(const GameContext& context) { return context.screens && context.screens->IsGameCovered(); }
}  // namespace

void TimeModeProgresssBar::OnEnable() {
    Ref<TimeModeProgresssBar> self(this);
    gameOver_ = GamePlayUI::OnGameOverEvent.Subscribe([self](GameMode mode) {
        if (self) self->OnGameOver(mode);
    });
    paused_ = GamePlayUI::OnGamePausedEvent.Subscribe([self](GameMode mode, bool paused) {
        if (self) self->OnGamePaused(mode, paused);
    });
}

void TimeModeProgresssBar::OnDisable() {
    gameOver_.Disconnect();
    paused_.Disconnect();
    StopTimer();  // the engine ends the tick with the object; the flag follows
}

void TimeModeProgresssBar::OnGameOver(GameMode) { StopTimer(); }

void TimeModeProgresssBar::OnGamePaused(GameMode, bool paused) {
    if (paused)
        PauseTimer();
    else
        StartTimer();
}

void TimeModeProgresssBar::StartTimer() {
    if (running_) return;
    // Set before the coroutine starts, because the loop in Ticking tests it.
    running_ = true;
    tick_ = StartCoroutine(Ticking());
    if (!tick_) running_ = false;  // refused while the bar is hidden
}

void TimeModeProgresssBar::PauseTimer() { StopTimer(); }

// Leaves remainingTime alone, so a later start continues from it, with a full second's wait before
// the next tick.
void TimeModeProgresssBar::StopTimer() {
    if (!running_) return;
    running_ = false;
    StopCoroutine(tick_);
    tick_ = {};
}

void TimeModeProgresssBar::ResumeTimer() { StartTimer(); }

Coroutine TimeModeProgresssBar::Ticking() {
    while (running_) {
        // A second counts only the frames the game was in front: under a pop-up, a dialogue or
        // an advert the clock stands still (and so cannot run out), and when the cover goes it
        // goes on with the part of the second it had, neither a second lost nor one given.
        double counted = 0;
        while (counted < kTickSeconds - kFrameSlack) {
            co_await NextFrame();
            if (!GameCovered(context)) counted += Time::deltaTime;
        }
        if (running_) Tick();
    }
}

void TimeModeProgresssBar::Tick() {
    if (GamePlayUI* ui = context.session.get())
        if (rules::Match* match = ui->MatchForMove()) match->Tick();
    if (imgTimerBar) {
        tween::Kill(imgTimerBar.get());
        tween::FillAmount(imgTimerBar.get(), maxTimer > 0 ? static_cast<float>(remainingTime) / maxTimer : 0, 1.0f)
            .SetEase(tween::Ease::Linear);
    }
    if (remainingTime > 0) return;
    StopTimer();
    if (context.screens && context.screens->EndOfGameShowing()) return;
    if (GamePlayUI* ui = context.session.get()) ui->TryRescueGame(TIME_OVER);
}

void TimeModeProgresssBar::SetTimer(float seconds) {
    GamePlayUI* ui = context.session.get();
    maxTimer = ui ? ui->timeModeInitialTimer() : 0;
    if (ui) ui->MatchForMove();  // the clock's bound as the mode has it now
    remainingTime = seconds;  // the match keeps it within 0 and the bound
    ShowFill();
}

void TimeModeProgresssBar::AddTime(float seconds) {
    if (GamePlayUI* ui = context.session.get()) ui->MatchForMove();
    remainingTime += seconds;
    ShowFill();
}

void TimeModeProgresssBar::ShowFill() {
    if (!imgTimerBar) return;
    tween::Kill(imgTimerBar.get());
    imgTimerBar->fillAmount = maxTimer > 0 ? static_cast<float>(remainingTime) / maxTimer : 0;
}

}  // namespace Tessel
