#include "core/TimeModeProgresssBar.h"

#include "core/GamePlayUI.h"

namespace Tessel {

void TimeModeProgresssBar::SetTimer(float seconds) {
    GamePlayUI* ui = GamePlayUI::Existing();
    maxTimer = ui ? ui->timeModeInitialTimer() : 0;
    remainingTime = std::clamp(seconds, 0.0f, std::max(maxTimer, 0.0f));
    ShowFill();
}

}  // namespace Tessel
