#pragma once
// Setting texts by tag from code, composite formatting ("{0}", "{1}") and numbers in the
// current language's way ("N0": 1,234 in English, 1.234 in German).
#include <cstdint>
#include <string>
#include <type_traits>

#include <fmt/format.h>

#include "engine/ui/Graphic.h"

namespace Tessel::Localization {

class LocalizationExtentions {
public:
    /// Sets the label's text to the tag's text in the current language.
    static void SetTextWithTag(engine::Text* txt, const std::string& tag);
    /// The same for a world-space label.
    static void SetTextWithTag(engine::TextMesh* txt, const std::string& tag);

    /// Sets the label to the tag's text formatted with the values given: both non-empty fill
    /// {0} and {1}; only one non-empty fills {0} (even when it is the second); none leaves the
    /// text as it is.
    static void SetFormattedTextWithTag(engine::Text* txt, const std::string& tag, const std::string& value1 = "",
                                        const std::string& value2 = "");
    /// The same for a world-space label.
    static void SetFormattedTextWithTag(engine::TextMesh* txt, const std::string& tag, const std::string& value1 = "",
                                        const std::string& value2 = "");
    /// Sets the label to the tag's text with the decimal form of `value1` in {0}.
    template <class T, class = std::enable_if_t<std::is_arithmetic_v<T>>>
    static void SetFormattedTextWithTag(engine::Text* txt, const std::string& tag, T value1) {
        SetFormattedTextWithTag(txt, tag, fmt::format("{}", value1));
    }

    /// The text of `tag` formatted as SetFormattedTextWithTag would show it.
    static std::string GetFormattedTextWithTag(const std::string& tag, const std::string& value1 = "",
                                               const std::string& value2 = "");
    /// Composite formatting of `text` with the non-empty values (rules as above). A text whose
    /// placeholders do not fit the values is returned as it is, never half-formatted.
    static std::string FormatText(const std::string& text, const std::string& value1, const std::string& value2);

    /// `value` with group separators and no decimals in the current language ("N0").
    static std::string FormatNumber(int64_t value);
    /// `value` with `separator` between groups of three digits.
    static std::string FormatNumber(int64_t value, const std::string& separator);
};

}  // namespace Tessel::Localization
