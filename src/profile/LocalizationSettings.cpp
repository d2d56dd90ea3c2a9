/*
 * Turns the designers' JSON into language settings: the second overload reads the list, and the
 * JSON library calls the first for each entry in it.
 */
#include "profile/LocalizationSettings.h"

#include "engine/DesignerData.h"
#include "engine/Resources.h"

namespace Tessel::Localization {

void from_json(const nlohmann::json& j, LocalizedLanguage& l) {
    using engine::data::Optional;
    Optional(j, "languageName", l.languageName);
    Optional(j, "isLanguageEnabled", l.isLanguageEnabled);
    // Keys must match the data letter for letter, this spelling included; a renamed key counts as
    // absent and the field keeps its default.
    Optional(j, "langaugeDisplayName", l.langaugeDisplayName);
    Optional(j, "languageCode", l.languageCode);
    Optional(j, "languageFlag", l.languageFlag);
    // An empty path passes the check below; a refused one throws with the fields above already
    // written.
    Optional(j, "localizedTextFile", l.localizedTextFile);
    // The file is read from the assets folder and nowhere else.
    if (!l.localizedTextFile.empty() && !engine::Resources::IsAssetPath(l.localizedTextFile))
        throw engine::data::Error("localizedTextFile", "\"" + l.localizedTextFile + "\" leads outside the assets folder");
    Optional(j, "groupSeparator", l.groupSeparator);
}

void from_json(const nlohmann::json& j, LocalizationSettings& s) {
    using engine::data::Optional;
    Optional(j, "useLocalization", s.useLocalization);
    Optional(j, "localizedLanguages", s.localizedLanguages);
    Optional(j, "defaultLangauge", s.defaultLangauge);
    Optional(j, "localizeToSystemDetectedLanguage", s.localizeToSystemDetectedLanguage);
}

}  // namespace Tessel::Localization
