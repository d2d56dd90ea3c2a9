/*
 * Shows the score of a finished level and moves on to the next one. A press signals the shape
 * controller, then a coroutine waits two frames, closes the card and restarts play in the same
 * mode. While enabled, the card also listens for a game started elsewhere and closes itself.
 */
#include "ui/LevelCompletePanel.h"

#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "core/ScoreManager.h"
#include "profile/LocalizationExtentions.h"
#include "profile/UIFeedback.h"
#include "shapes/BlockShapesController.h"
#include "shapes/InputManager.h"
#include "ui/UIExtentions.h"

namespace Tessel {

void LevelCompletePanel::OnEnable() {
    gameStarted_ = GamePlayUI::OnGameStartedEvent.Subscribe([this](GameMode) {
        if (gameObject()->activeSelf()) UIExtentions::Deactivate(gameObject());
    });
}

void LevelCompletePanel::Show() {
    GamePlayUI* ui = GamePlayUI::Existing();
    // With no session or score manager the card still opens, keeping whatever text it had.
    if (txtScore && ui && ui->scoreManager)
        txtScore->text = Localization::LocalizationExtentions::FormatNumber(ui->scoreManager->GetScore());
    UIExtentions::Activate(gameObject(), true);
}

void LevelCompletePanel::OnNextLevelButtonPressed() {
    if (!InputManager::canInput(0.25f, true)) return;
    if (UIFeedback* fb = UIFeedback::Instance()) fb->PlayButtonPressEffect();
    GamePlay* gp = GamePlay::Existing();
    // This must come before the coroutine: it is the press the level end waits for.
    if (gp && gp->blockShapeController) gp->blockShapeController->Pressed();
    StartCoroutine(StartNextLevel());
}

engine::Coroutine LevelCompletePanel::StartNextLevel() {
    // The level end stores the next level and clears the saved game once it sees the press.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    UIExtentions::Deactivate(gameObject());
    if (GamePlayUI* ui = GamePlayUI::Existing()) {
        // Copied before the reset, so the new game's mode does not depend on what ResetGame leaves
        // behind.
        const GameMode mode = ui->currentGameMode;
        ui->ResetGame();
        ui->StartGamePlay(mode);
    }
}

}  // namespace Tessel
