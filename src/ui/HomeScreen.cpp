#include "ui/HomeScreen.h"

#include "core/GamePlaySettings.h"
#include "engine/Resources.h"
#include "profile/UIFeedback.h"
#include "services/GAManager.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"
#include "utils/InputManager.h"

namespace Tessel {

namespace {

constexpr const char* kPlayEvent = "PlayButtonPressed";

/// The gate every button here passes; an accepted press sounds.
bool Accept() { return UIExtentions::AcceptPress(UIFeedback::Instance()); }

void Load(GameMode mode) {
    if (UIController* ui = UIController::Instance()) ui->LoadGamePlay(mode);
}

}  // namespace

void HomeScreen::Awake() {
    auto settings = engine::Resources::Load<GamePlaySettings>("GamePlaySettings");
    if (settings && !settings->mode_9X9.modeEnabled && btnBlastMode) btnBlastMode->SetActive(false);
}

void HomeScreen::OnPlayButtonPressed() {
    if (!Accept()) return;
    if (InputManager* input = InputManager::Instance()) input->DisableTouchForDelay(0.25f);
    GAManager::NewProgressionEvent(GAProgressionStatus::Start, kPlayEvent);
    Load(MetaGame);
}

void HomeScreen::On6X6ModeButtonPressed() {
    if (!Accept()) return;
    GAManager::NewProgressionEvent(GAProgressionStatus::Start, kPlayEvent);
    Load(Mode_6X6);
}

void HomeScreen::On8X8ModeButtonPressed() {
    if (Accept()) Load(Mode_8X8);
}

void HomeScreen::On9X9ModeButtonPressed() {
    if (Accept()) Load(Mode_9X9);
}

void HomeScreen::On12X12ModeButtonPressed() {
    if (Accept()) Load(Mode_12X12);
}

}  // namespace Tessel
