#pragma once
// A scene text that shows its tag's text in the current language and follows every change.
#include <string>

#include "profile/LocalizedLabel.h"

namespace Tessel::Localization {

class LocalizedText : public LocalizedLabel {
public:
    /// Shows the tag's text once a language file is loaded; until then the designed text stays.
    void Apply() override;
    /// Changes the tag and shows its text.
    void SetTag(const std::string& tag);
};

}  // namespace Tessel::Localization
