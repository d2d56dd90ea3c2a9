#pragma once
// One entry of the theme catalogue: a theme the player can pick, with its price.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Resources.h"
#include "profile/UITheme.h"

namespace Tessel {

struct ThemeConfig {
    bool isEnabled = true;
    /// The theme's identity: stored as the current theme and used in its unlock key.
    std::string themeName;
    /// A friendly name the selection screen may show instead of the identity.
    std::string title;
    /// Name of the sprite shown on the theme's button.
    std::string demoSprite;
    /// Resource name of the theme, e.g. "UIThemes/Theme-0".
    std::string uiThemeName;
    /// The theme itself; null when the entry names none or the resource failed to load.
    std::shared_ptr<const UITheme> uiTheme;
    /// 1 = unlocked from the start; anything else must be bought.
    int defaultStatus = 0;
    /// Price in gems.
    int unlockCost = 0;

    /// The demo sprite in the running game, or null.
    engine::SpriteRef DemoSprite() const { return engine::Assets::Sprite(demoSprite); }
    /// Enabled, named, with a theme and unlocked from the start: a candidate for the default.
    bool IsDefaultEligible() const { return isEnabled && !themeName.empty() && uiTheme && defaultStatus == 1; }
};

/// Reads an entry; "uiTheme" names the theme resource, which is loaded (and cached) here: a
/// theme that is missing or wrong refuses the entry with the theme file's own message.
inline void from_json(const nlohmann::json& j, ThemeConfig& c) {
    using engine::data::Optional;
    Optional(j, "isEnabled", c.isEnabled);
    Optional(j, "themeName", c.themeName);
    c.title = c.themeName;
    Optional(j, "title", c.title);
    Optional(j, "demoSprite", c.demoSprite);
    Optional(j, "uiTheme", c.uiThemeName);
    if (!c.uiThemeName.empty()) {
        std::string error;
        c.uiTheme = engine::Resources::TryLoad<UITheme>(c.uiThemeName, error);
        if (!c.uiTheme) throw engine::data::Error("uiTheme", "cannot be read: " + error);
    }
    Optional(j, "defaultStatus", c.defaultStatus);
    Optional(j, "unlockCost", c.unlockCost);
}

}  // namespace Tessel
