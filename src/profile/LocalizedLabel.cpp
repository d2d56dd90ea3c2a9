/*
 * Keeps a scene label in step with the current language: Awake looks up the text components,
 * enabling subscribes to both language events, and the handlers lead to the subclass's Apply.
 */
#include "profile/LocalizedLabel.h"

#include "engine/GameObject.h"
#include "profile/LocalizationManager.h"

namespace Tessel::Localization {

void LocalizedLabel::Awake() {
    text_ = GetComponent<engine::Text>();
    textMesh_ = GetComponent<engine::TextMesh>();
    if (txtTag.empty()) SetEnabled(false);
}

void LocalizedLabel::OnEnable() {
    connections_ += LocalizationManager::OnLocalizationInitializedEvent.Subscribe(
        [this](LocalizedLanguage lang, bool supported) { OnInitialized(lang, supported); });
    connections_ += LocalizationManager::OnLanguageChangedEvent.Subscribe([this](LocalizedLanguage) { Apply(); });
    // Catches up on changes raised while the component was disabled and unsubscribed.
    Apply();
}

void LocalizedLabel::OnDisable() { connections_.Clear(); }

void LocalizedLabel::OnInitialized(const LocalizedLanguage&, bool supported) {
    if (supported) Apply();
}

}  // namespace Tessel::Localization
