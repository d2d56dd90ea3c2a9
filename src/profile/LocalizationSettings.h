#pragma once
// The designers' list of languages: resource "LocalizationSettings"
// (assets/settings/LocalizationSettings.json).
#include <vector>

#include <nlohmann/json.hpp>

#include "profile/LocalizedLanguage.h"

namespace Tessel::Localization {

struct LocalizationSettings {
    bool useLocalization = true;
    std::vector<LocalizedLanguage> localizedLanguages;
    /// Index of the default language among the usable ones (enabled, with a code and a file).
    int defaultLangauge = 0;
    /// Prefer the device's system language at start, over the stored choice.
    bool localizeToSystemDetectedLanguage = false;
};

/// Reads the resource; absent fields keep their constructor values.
void from_json(const nlohmann::json& j, LocalizationSettings& s);

}  // namespace Tessel::Localization
