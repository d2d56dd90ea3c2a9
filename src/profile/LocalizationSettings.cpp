#include "profile/LocalizationSettings.h"

namespace Tessel::Localization {

void from_json(const nlohmann::json& j, LocalizedLanguage& l) {
    l.languageName = j.value("languageName", l.languageName);
    l.isLanguageEnabled = j.value("isLanguageEnabled", l.isLanguageEnabled);
    l.langaugeDisplayName = j.value("langaugeDisplayName", l.langaugeDisplayName);
    l.languageCode = j.value("languageCode", l.languageCode);
    l.languageFlag = j.value("languageFlag", l.languageFlag);
    l.localizedTextFile = j.value("localizedTextFile", l.localizedTextFile);
    l.groupSeparator = j.value("groupSeparator", l.groupSeparator);
}

void from_json(const nlohmann::json& j, LocalizationSettings& s) {
    s.useLocalization = j.value("useLocalization", s.useLocalization);
    s.localizedLanguages = j.value("localizedLanguages", s.localizedLanguages);
    s.defaultLangauge = j.value("defaultLangauge", s.defaultLangauge);
    s.localizeToSystemDetectedLanguage = j.value("localizeToSystemDetectedLanguage", s.localizeToSystemDetectedLanguage);
}

}  // namespace Tessel::Localization
