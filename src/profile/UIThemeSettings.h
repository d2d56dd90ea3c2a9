#pragma once
// The theme catalogue, loaded by the name "UIThemeSettings".
#include <vector>

#include <nlohmann/json.hpp>

#include "profile/ThemeConfig.h"

namespace Tessel {

struct UIThemeSettings {
    /// Themes on or off; off leaves every tagged element as designed.
    bool useUIThemes = true;
    /// Which default-eligible entry (counting from 0) a fresh install starts with.
    int defaultTheme = 0;
    std::vector<ThemeConfig> allThemeConfigs;
};

/// Reads the catalogue; every field is optional.
inline void from_json(const nlohmann::json& j, UIThemeSettings& s) {
    engine::data::Optional(j, "useUIThemes", s.useUIThemes);
    engine::data::Optional(j, "defaultTheme", s.defaultTheme);
    engine::data::Optional(j, "allThemeConfigs", s.allThemeConfigs);
}

}  // namespace Tessel
