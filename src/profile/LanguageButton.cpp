/*
 * Connects one button's click to a language switch and keeps its mark in step with the manager's
 * change event. The mark moves through that event: a press only asks the manager to switch, and
 * the enabled buttons then update themselves.
 */
#include "profile/LanguageButton.h"

#include "engine/GameObject.h"
#include "profile/LocalizationManager.h"
#include "profile/UIFeedback.h"
#include "utils/InputManager.h"

namespace Tessel::Localization {

void LanguageButton::Awake() {
    if (!button) button = GetComponent<engine::Button>();
    if (button && !wired_) {
        // The click holds a Ref instead of a bare pointer, so it does nothing once the Ref no
        // longer resolves.
        button->onClick.AddListener([ref = engine::Ref<LanguageButton>(this)] {
            if (ref) ref->OnLanagueButtonPressed();
        });
        wired_ = true;
    }
}

namespace {
template <class T>
void Remap(engine::Ref<T>& ref, const engine::CloneMap& map) {
    if (!ref) return;
    auto it = map.find(ref.get());
    // A target outside the cloned objects is not in the map and keeps its old reference.
    if (it != map.end()) ref = engine::Ref<T>(dynamic_cast<T*>(it->second));
}
}  // namespace

void LanguageButton::OnCloned(const engine::CloneMap& map) {
    Remap(txtLanguageName, map);
    Remap(imgCheckMark, map);
    Remap(imgSelectedBorder, map);
    Remap(button, map);
}

void LanguageButton::OnEnable() {
    // The handler captures this, so OnDisable has to drop the subscription.
    connections_ += LocalizationManager::OnLanguageChangedEvent.Subscribe(
        [this](LocalizedLanguage language) { OnLanguageChanged(language); });
}

void LanguageButton::OnDisable() { connections_.Clear(); }

void LanguageButton::SetLanaguage(const LocalizedLanguage& language, bool isActive) {
    lang = language;
    if (txtLanguageName) txtLanguageName->SetText(lang.langaugeDisplayName);
    ShowActive(isActive);
}

void LanguageButton::OnLanagueButtonPressed() {
    if (!InputManager::canInput(0.25f, true)) return;
    InputManager::Instance()->DisableTouchForDelay(0.25f);
    PressLanguage(lang, feedback.get(), words.get());
}

void LanguageButton::PressLanguage(const LocalizedLanguage& language, UIFeedback* feedback, LocalizationManager* words) {
    if (feedback) feedback->PlayButtonPressEffect();
    // Pressing the current language still gives feedback, but reloads no file and raises no event.
    if (!words || words->currentLanaguage.languageCode == language.languageCode) return;
    words->SetLocalizedLanguage(language);
}

void LanguageButton::OnLanguageChanged(const LocalizedLanguage& language) {
    // Switching from "en" to "de" marks the "de" button and unmarks "en"; the others match neither
    // branch.
    if (language.languageCode == lang.languageCode)
        ShowActive(true);
    else if (isActiveLangauge)
        ShowActive(false);
}

void LanguageButton::ShowActive(bool active) {
    isActiveLangauge = active;
    if (imgCheckMark) imgCheckMark->SetActive(active);
    if (imgSelectedBorder) imgSelectedBorder->SetActive(active);
}

}  // namespace Tessel::Localization
