#include "profile/LocalizedText.h"

#include "profile/LocalizationExtentions.h"
#include "profile/LocalizationManager.h"

namespace Tessel::Localization {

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
