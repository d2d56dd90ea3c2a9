#include "profile/LocalizedTextFormatted.h"

#include "engine/GameObject.h"
#include "profile/LocalizationExtentions.h"
#include "profile/LocalizationManager.h"

namespace Tessel::Localization {

void LocalizedTextFormatted::Awake() {
    text_ = GetComponent<engine::Text>();
    textMesh_ = GetComponent<engine::TextMesh>();
    if (txtTag.empty()) SetEnabled(false);
}

void LocalizedTextFormatted::OnEnable() {
    connections_ += LocalizationManager::OnLocalizationInitializedEvent.Subscribe(
        [this](LocalizedLanguage lang, bool supported) { OnInitialized(lang, supported); });
    connections_ += LocalizationManager::OnLanguageChangedEvent.Subscribe([this](LocalizedLanguage) { Apply(); });
    Apply();
}

void LocalizedTextFormatted::OnDisable() { connections_.Clear(); }

void LocalizedTextFormatted::OnInitialized(const LocalizedLanguage&, bool supported) {
    if (supported) Apply();
}

void LocalizedTextFormatted::Apply() {
    // Unlike LocalizedText this applies whether or not a file is loaded: the label is filled
    // from code-given values, and has no designed wording of its own to keep.
    if (txtTag.empty()) return;
    if (text_) LocalizationExtentions::SetFormattedTextWithTag(text_.get(), txtTag, formattedValue1, formattedValue2);
    if (textMesh_) LocalizationExtentions::SetFormattedTextWithTag(textMesh_.get(), txtTag, formattedValue1, formattedValue2);
}

void LocalizedTextFormatted::SetValues(const std::string& value1, const std::string& value2) {
    formattedValue1 = value1;
    formattedValue2 = value2;
    Apply();
}

}  // namespace Tessel::Localization
