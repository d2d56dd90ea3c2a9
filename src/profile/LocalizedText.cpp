/*
 * Keeps a label in step with the current language. While enabled it listens to both language
 * events, and each path ends in Apply, which looks the tag up again and writes the label.
 */
#include "profile/LocalizedText.h"

#include "engine/GameObject.h"
#include "profile/LocalizationExtentions.h"
#include "profile/LocalizationManager.h"

namespace Tessel::Localization {

void LocalizedText::Awake() {
    text_ = GetComponent<engine::Text>();
    textMesh_ = GetComponent<engine::TextMesh>();
    if (txtTag.empty()) SetEnabled(false);
}

void LocalizedText::OnEnable() {
    connections_ += LocalizationManager::OnLocalizationInitializedEvent.Subscribe(
        [this](LocalizedLanguage lang, bool supported) { OnInitialized(lang, supported); });
    connections_ += LocalizationManager::OnLanguageChangedEvent.Subscribe([this](LocalizedLanguage) { Apply(); });
    // Catches up with a language loaded before this component subscribed, for which no event may
    // follow.
    Apply();
}

void LocalizedText::OnDisable() { connections_.Clear(); }

void LocalizedText::OnInitialized(const LocalizedLanguage&, bool supported) {
    if (supported) Apply();
}

void LocalizedText::Apply() {
    LocalizationManager* m = LocalizationManager::Existing();
    // Until a language file is loaded the label keeps its designed wording.
    if (!m || !m->hasLanguageChanged || txtTag.empty()) return;
    if (text_) LocalizationExtentions::SetTextWithTag(text_.get(), txtTag);
    if (textMesh_) LocalizationExtentions::SetTextWithTag(textMesh_.get(), txtTag);
}

void LocalizedText::SetTag(const std::string& tag) {
    txtTag = tag;
    // Awake switches a component without a tag off, so one that gets its tag later must be enabled
    // here to follow language changes.
    if (!txtTag.empty() && !enabled()) SetEnabled(true);
    Apply();
}

}  // namespace Tessel::Localization
