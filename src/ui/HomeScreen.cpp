/*
 * Turns each press on the home screen into a request to load one fixed game mode. A handler passes
 * the shared press gate first and stops there when refused; the campaign and 6 × 6 handlers then
 * report an analytics event before loading.
 */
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
bool Accept(const AppServices& services) { return UIExtentions::AcceptPress(services.feedback.get()); }

void Load(UIController* ui, GameMode mode) {
    // Without a controller the accepted press has still sounded, but no game loads.
    if (ui) ui->LoadGamePlay(mode);
}

}  // namespace

void HomeScreen::Awake() {
    auto settings = engine::Resources::Load<GamePlaySettings>("GamePlaySettings");
    // Settings that fail to load leave the button visible; only a loaded mode_9X9 that is switched
    // off hides it.
    if (settings && !settings->mode_9X9.modeEnabled && btnBlastMode) btnBlastMode->SetActive(false);
}

void HomeScreen::OnPlayButtonPressed() {
    if (!Accept(services)) return;
    if (InputManager* input = InputManager::Instance()) input->DisableTouchForDelay(0.25f);
    GAManager::NewProgressionEvent(GAProgressionStatus::Start, kPlayEvent);
    Load(screens.get(), MetaGame);
}

void HomeScreen::On6X6ModeButtonPressed() {
    if (!Accept(services)) return;
    // Same event name as the campaign's, so the name alone does not tell the two apart.
    GAManager::NewProgressionEvent(GAProgressionStatus::Start, kPlayEvent);
    Load(screens.get(), Mode_6X6);
}

void HomeScreen::On8X8ModeButtonPressed() {
    if (Accept(services)) Load(screens.get(), Mode_8X8);
}

void HomeScreen::On9X9ModeButtonPressed() {
    if (Accept(services)) Load(screens.get(), Mode_9X9);
}

void HomeScreen::On12X12ModeButtonPressed() {
    if (Accept(services)) Load(screens.get(), Mode_12X12);
}

}  // namespace Tessel
