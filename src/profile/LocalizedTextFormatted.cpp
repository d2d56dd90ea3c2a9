#include "profile/LocalizedTextFormatted.h"

#include "profile/LocalizationExtentions.h"

namespace Tessel::Localization {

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
