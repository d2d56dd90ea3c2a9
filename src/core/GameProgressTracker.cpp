#include "core/GameProgressTracker.h"

#include "core/GamePlayUI.h"

namespace Tessel {

void GameProgressTracker::ClearProgressData() {
    currentProgressData.reset();
    if (GamePlayUI* ui = GamePlayUI::Existing()) DeleteProgress(ui->currentGameMode);
}

}  // namespace Tessel
