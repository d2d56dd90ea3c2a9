#pragma once
// A scene text that shows its tag's text formatted with one or two values ("Day {0}") in the
// current language, and follows every change.
#include <string>

#include "profile/LocalizedLabel.h"

namespace Tessel::Localization {

class LocalizedTextFormatted : public LocalizedLabel {
public:
    std::string formattedValue1;
    std::string formattedValue2;

    LocalizedTextFormatted() = default;
    /// Copies the tag and values only: the copy finds its own label and subscribes when enabled.
    LocalizedTextFormatted(const LocalizedTextFormatted& o)
        : LocalizedLabel(o), formattedValue1(o.formattedValue1), formattedValue2(o.formattedValue2) {}

    /// Shows the tag's text formatted with the two values.
    void Apply() override;
    /// Changes the values and shows the text.
    void SetValues(const std::string& value1, const std::string& value2 = "");
};

}  // namespace Tessel::Localization
