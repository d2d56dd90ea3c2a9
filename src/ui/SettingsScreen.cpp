/*
 * Decides which rows of the settings screen are visible and routes its buttons to links or other
 * screens. Rows that depend on the app settings or languages are set once at start, while the
 * consent row is read from storage on every enable. Each button handler passes the press gate
 * first, and a refused press has no effect.
 */
#include "ui/SettingsScreen.h"

#include <algorithm>

#include "engine/Prefs.h"
#include "profile/LocalizationManager.h"
#include "profile/ProfileManager.h"
#include "profile/UIFeedback.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"

namespace Tessel {

namespace {
bool Accept(const AppServices& services) { return UIExtentions::AcceptPress(services.feedback.get()); }
}  // namespace

bool SettingsScreen::LanguageChoiceAvailable(const Localization::LocalizationManager* loc) {
    if (!loc || !loc->isLocalizationSupported) return false;
    const auto& all = loc->allLocalizedLanaguages;
    // One enabled language leaves nothing to choose: five listed with one enabled gives 1 > 1,
    // false, and with two enabled 2 > 1, true.
    return std::count_if(all.begin(), all.end(), [](const auto& l) { return l.isLanguageEnabled; }) > 1;
}

std::string SettingsScreen::VersionText() { return std::string("Version : ") + TESSEL_VERSION; }

void SettingsScreen::Start() {
    ProfileManager* profile = services.profile.get();
    // Without a profile the settings stay null, which hides the support and vibration rows instead
    // of failing.
    auto settings = profile ? profile->GetAppSettings() : nullptr;
    if (supportButton) supportButton->SetActive(settings && settings->enableSupportURL);
    if (vibrationToggleButton) vibrationToggleButton->SetActive(settings && settings->enableVibrations);
    if (selectLanguageButton) selectLanguageButton->SetActive(LanguageChoiceAvailable(services.words.get()));
    if (txtVersion) txtVersion->text = VersionText();
    // Repeating this is harmless, as it only sets the row's visibility from the stored value.
    OnEnable();
}

void SettingsScreen::OnEnable() {
    if (dataSettingsOption) dataSettingsOption->SetActive(StoredConsentRequired() != 0);
}

int SettingsScreen::StoredConsentRequired() {
    // A flag that was never stored reads as 0, so the data settings row stays hidden.
    return ProfileManager::ReadStoredInt(ProfileManager::Keys::consentRequired, ProfileManager::kFlag).value_or(0);
}

void SettingsScreen::OnCloseButtonPressed() {
    if (Accept(services)) UIExtentions::Deactivate(gameObject());
}

// Takes the address by value and moves it on, so the delayed opening does not lean on the caller's
// string.
engine::Coroutine SettingsScreen::OpenAfterDelay(std::string url) {
    return UIExtentions::OpenURLAfterDelay(std::move(url));
}

void SettingsScreen::OnSupportButtonPressed() {
    if (!Accept(services)) return;
    ProfileManager* profile = services.profile.get();
    if (profile) StartCoroutine(OpenAfterDelay(profile->GetAppSettings()->supportURL));
}

void SettingsScreen::OnPrivacyPolicyButtonPressed() {
    if (!Accept(services)) return;
    ProfileManager* profile = services.profile.get();
    if (profile) StartCoroutine(OpenAfterDelay(profile->GetAppSettings()->privacyPolicyURL));
}

void SettingsScreen::OnDataSettingsButtonPressed() {
    if (!Accept(services)) return;
    // This screen stays open, and the consent screen waits its turn if another pop-up heads the
    // queue.
    if (UIController* ui = screens.get()) ui->ShowConsentDialogue();
}

void SettingsScreen::OnSelectLanguageButtonPressed() {
    if (!Accept(services)) return;
    UIController* ui = screens.get();
    if (ui && ui->lanagueSelectionScreen) UIExtentions::Activate(ui->lanagueSelectionScreen.get());
    // Runs even when there is no language screen to open, so an accepted press closes the settings
    // either way.
    UIExtentions::Deactivate(gameObject());
}

}  // namespace Tessel
