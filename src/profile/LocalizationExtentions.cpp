/*
 * Puts tagged texts and grouped numbers into labels. The setters skip a null label and otherwise
 * take the text from LocalizationManager, passing it through FormatText when values are given.
 * FormatNumber without a separator asks the manager for the current language's one.
 */
#include "profile/LocalizationExtentions.h"

#include <fmt/format.h>

#include "profile/LocalizationManager.h"

namespace Tessel::Localization {

void LocalizationExtentions::SetTextWithTag(engine::Text* txt, const std::string& tag) {
    if (txt) txt->SetText(LocalizationManager::GetTextWithTag(tag));
}

void LocalizationExtentions::SetTextWithTag(engine::TextMesh* txt, const std::string& tag) {
    if (txt) txt->text = LocalizationManager::GetTextWithTag(tag);
}

void LocalizationExtentions::SetFormattedTextWithTag(engine::Text* txt, const std::string& tag, const std::string& value1,
                                                     const std::string& value2) {
    if (txt) txt->SetText(GetFormattedTextWithTag(tag, value1, value2));
}

void LocalizationExtentions::SetFormattedTextWithTag(engine::TextMesh* txt, const std::string& tag,
                                                     const std::string& value1, const std::string& value2) {
    if (txt) txt->text = GetFormattedTextWithTag(tag, value1, value2);
}

std::string LocalizationExtentions::GetFormattedTextWithTag(const std::string& tag, const std::string& value1,
                                                            const std::string& value2) {
    return FormatText(LocalizationManager::GetTextWithTag(tag), value1, value2);
}

std::string LocalizationExtentions::FormatText(const std::string& text, const std::string& value1,
                                               const std::string& value2) {
    // With no values the text bypasses the formatter, so doubled braces stay doubled.
    if (value1.empty() && value2.empty()) return text;
    // The texts are translators' data: a stray brace or a {1} where one value is given must
    // not take the screen down, so such a text is shown as written.
    try {
        if (!value1.empty() && !value2.empty()) return fmt::format(fmt::runtime(text), value1, value2);
        // A single value always lands in {0}: "Win {0}" with an empty `value1` and `value2` "5"
        // gives "Win 5".
        return fmt::format(fmt::runtime(text), value1.empty() ? value2 : value1);
    } catch (const fmt::format_error&) {
        return text;
    }
}

std::string LocalizationExtentions::FormatNumber(int64_t value) {
    return FormatNumber(value, LocalizationManager::GetGroupSeparator());
}

std::string LocalizationExtentions::FormatNumber(int64_t value, const std::string& separator) {
    // Working on the decimal string avoids negating the value, which would overflow for the
    // smallest int64_t.
    const std::string digits = fmt::format("{}", value);
    const size_t start = digits[0] == '-' ? 1 : 0;
    std::string out = digits.substr(0, start);
    const size_t count = digits.size() - start;
    for (size_t i = 0; i < count; ++i) {
        // A separator goes in wherever the digits still to come are a multiple of three, but not
        // before the first. For 1234567 that is at i = 1 (6 left) and i = 4 (3 left), giving
        // 1,234,567; the minus sign is not counted, so -1234 gives -1,234.
        if (i > 0 && (count - i) % 3 == 0) out += separator;
        out += digits[start + i];
    }
    return out;
}

}  // namespace Tessel::Localization
