#include "ui/PauseGame.h"

#include "core/GamePlayUI.h"
#include "profile/UIFeedback.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"
#include "utils/InputManager.h"

namespace Tessel {

namespace {
bool AcceptPress() {
    if (!InputManager::canInput(0.25f, true)) return false;
    if (UIFeedback* feedback = UIFeedback::Instance()) feedback->PlayButtonPressEffect();
    return true;
}
}  // namespace

void PauseGame::OnEnable() {
    if (GamePlayUI* session = GamePlayUI::Existing()) session->PauseGame();
}

void PauseGame::OnDisable() {
    if (GamePlayUI* session = GamePlayUI::Existing()) session->ResumeGame();
}

void PauseGame::OnResumeButtonPressed() {
    if (AcceptPress()) UIExtentions::Deactivate(gameObject());
}

void PauseGame::OnCloseButtonPressed() {
    if (AcceptPress()) UIExtentions::Deactivate(gameObject());
}

void PauseGame::OnRestartButtonPressed() {
    if (!AcceptPress()) return;
    if (GamePlayUI* session = GamePlayUI::Existing()) session->RestartGame();
    UIExtentions::Deactivate(gameObject());
}

void PauseGame::OnHomeButtonPressed() {
    if (!AcceptPress()) return;
    if (UIController* ui = UIController::Instance()) ui->OpenHomeScreenFromPauseGame();
}

}  // namespace Tessel
