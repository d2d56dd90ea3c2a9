/*
 * Turns each mode button into a game start with its own board size through one shared path, and
 * closes the window on the way. A press the feedback gate refuses changes nothing.
 */
#include "ui/SelectMode.h"

#include "profile/UIFeedback.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"
#include "utils/InputManager.h"

namespace Tessel {

namespace {
bool Accept(const AppServices& services) { return UIExtentions::AcceptPress(services.feedback.get()); }
}  // namespace

void SelectMode::StartMode(GameMode mode) {
    if (!Accept(services)) return;
    // Checked before the window closes: without a controller no game can start, so the window
    // stays open.
    UIController* ui = screens.get();
    if (!ui) return;
    // The game opens over the home screen; this window goes with it.
    UIExtentions::Deactivate(gameObject());
    ui->LoadGamePlay(mode);
}

void SelectMode::OnClassicModeButtonPressed() { StartMode(Mode_6X6); }
void SelectMode::OnTimeModeButtonPressed() { StartMode(Mode_8X8); }
void SelectMode::OnBlastModeButtonPressed() { StartMode(Mode_9X9); }
void SelectMode::OnAdvanceModeButtonPressed() { StartMode(Mode_12X12); }

void SelectMode::OnCloseButtonPressed() {
    if (!Accept(services)) return;
    // Closing does not depend on the touch block: without an input manager the screen still goes.
    if (InputManager* input = InputManager::Instance()) input->DisableTouchForDelay(0.25f);
    UIExtentions::Deactivate(gameObject());
}

}  // namespace Tessel
