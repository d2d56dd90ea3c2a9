#include "ui/PauseGame.h"

#include "core/GamePlayUI.h"
#include "profile/UIFeedback.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"

namespace Tessel {

namespace {
bool AcceptPress() { return UIExtentions::AcceptPress(UIFeedback::Instance()); }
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
