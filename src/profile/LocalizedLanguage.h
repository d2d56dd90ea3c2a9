#pragma once
// One language the game can be played in, as the designers list it in "LocalizationSettings".
#include <string>

#include <nlohmann/json.hpp>

namespace Tessel::Localization {

struct LocalizedLanguage {
    /// The language's English name; the device's system language is matched against it.
    std::string languageName;
    bool isLanguageEnabled = true;
    /// The language's own name for itself, shown on its button ("Deutsch").
    std::string langaugeDisplayName;
    /// The language's identity ("de"); stored under "currentLang".
    std::string languageCode;
    /// Sprite name of the language's flag (decoration only).
    std::string languageFlag;
    /// Path of the language file under the assets folder ("lang/de.xml"); "" when it has none.
    std::string localizedTextFile;
    /// What goes between groups of three digits in numbers shown to the player ("N0"):
    /// "," in English, "." in German, a narrow no-break space in French.
    std::string groupSeparator = ",";

    /// True for an entry that exists (the placeholder "EN" language counts too).
    bool IsValid() const { return !languageCode.empty(); }
};

/// Reads one entry; every field is optional and keeps its constructor value when absent.
void from_json(const nlohmann::json& j, LocalizedLanguage& l);

}  // namespace Tessel::Localization
