#include "ui/PauseGame.h"

#include "core/GamePlayUI.h"
#include "profile/UIFeedback.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"
#include "utils/InputManager.h"

namespace Tessel {

namespace {
bool AcceptPress(const AppServices& services) {
    if (!InputManager::canInput(0.25f, true)) return false;
    if (UIFeedback* feedback = services.feedback.get()) feedback->PlayButtonPressEffect();
    return true;
}
}  // namespace

void PauseGame::OnEnable() {
    if (GamePlayUI* session = game.session.get()) session->PauseGame();
}

void PauseGame::OnDisable() {
    if (GamePlayUI* session = game.session.get()) session->ResumeGame();
}

void PauseGame::OnResumeButtonPressed() {
    if (AcceptPress(services)) UIExtentions::Deactivate(gameObject());
}

void PauseGame::OnCloseButtonPressed() {
    if (AcceptPress(services)) UIExtentions::Deactivate(gameObject());
}

void PauseGame::OnRestartButtonPressed() {
    if (!AcceptPress(services)) return;
    if (GamePlayUI* session = game.session.get()) session->RestartGame();
    UIExtentions::Deactivate(gameObject());
}

void PauseGame::OnHomeButtonPressed() {
    if (!AcceptPress(services)) return;
    if (UIController* ui = screens.get()) ui->OpenHomeScreenFromPauseGame();
}

}  // namespace Tessel
