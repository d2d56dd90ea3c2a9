/*
 * Turns one press into the next step after a finished level. A horizontal scale of 0 on the active
 * object means it is still unseen, so the press goes to the progress bar; otherwise it goes to the
 * die.
 */
#include "mechanics/LevelCompletePanel.h"

#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "core/ScoreManager.h"
#include "engine/ui/Graphic.h"
#include "mechanics/DiceRoll.h"
#include "mechanics/ProgressBar.h"
#include "shapes/BlockShapesController.h"
#include "utils/InputManager.h"

namespace Tessel {

bool LevelCompletePanel::WaitingForTap() const {
    return gameObject()->activeInHierarchy() && gameObject()->transform()->localScale().x == 0;
}

void LevelCompletePanel::LetPressesThrough() {
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = gameObject()->transform()->localScale().x != 0;
}

void LevelCompletePanel::OnNextLevelButtonPressed() {
    if (!gameObject()->activeInHierarchy()) return;
    if (WaitingForTap()) {
        ScoreManager* score = game.score.get();
        ProgressBar* bar = score ? score->progressBarScript.get() : nullptr;
        if (bar) bar->OnButtonPressed();
        return;
    }
    if (!InputManager::canInput(0.25f, true)) return;
    // The touch gate was passed just above, so this calls RollNow; Roll would ask the gate again.
    if (dice) dice->RollNow();
}

}  // namespace Tessel
