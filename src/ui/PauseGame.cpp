/*
 * Binds the paused state of the game to this screen being enabled. The resume and close buttons
 * only deactivate the screen, and the game resumes from OnDisable, so the handlers need no resume
 * call of their own.
 */
#include "ui/PauseGame.h"

#include "core/GamePlayUI.h"
#include "profile/UIFeedback.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"

namespace Tessel {

namespace {
bool AcceptPress(const AppServices& services) { return UIExtentions::AcceptPress(services.feedback.get()); }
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
    // The restart comes before the screen closes, so the ResumeGame in OnDisable reaches the
    // restarted game.
    if (GamePlayUI* session = game.session.get()) session->RestartGame();
    UIExtentions::Deactivate(gameObject());
}

void PauseGame::OnHomeButtonPressed() {
    if (!AcceptPress(services)) return;
    if (UIController* ui = screens.get()) ui->OpenHomeScreenFromPauseGame();
}

}  // namespace Tessel
