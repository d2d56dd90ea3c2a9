#pragma once
// The current colour theme: restored at start, changed by the player, asked for colours and
// sprites by tag.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Media.h"
#include "profile/ThemeConfig.h"
#include "profile/UITheme.h"
#include "profile/UIThemeSettings.h"
#include "utils/Singleton.h"

namespace Tessel {

class ThemeManager : public Singleton<ThemeManager> {
public:
    /// Preference key of the selected theme's name.
    static constexpr const char* kCurrentThemeKey = "currentThemeName";
    /// Preference key prefix of a theme's unlock flag (1 once unlocked).
    static constexpr const char* kUnlockStatusPrefix = "ThemeUnlockStatus_";
    /// The dark theme's name, which a few screens treat specially.
    static constexpr const char* kDarkThemeName = "Theme-0";
    /// Resource names of the catalogue and of the theme used while themes are off.
    static constexpr const char* kSettingsResource = "UIThemeSettings";
    static constexpr const char* kDefaultThemeResource = "UIThemes/DefaultTheme";

    /// Raised once at start-up with the current theme's name (themes on only).
    static inline engine::Event<std::string> OnThemeInitializedEvent;
    /// Raised by every SetTheme with the new theme's name.
    static inline engine::Event<std::string> OnThemeChangedEvent;

    std::string currentThemeName;
    /// The catalogue while starting up; released once the current theme is known.
    std::shared_ptr<const UIThemeSettings> uiThemeSettings;
    std::shared_ptr<const UITheme> currentUITheme;
    bool hasInitialised = false;
    /// Themes are on (copied from the catalogue's useUIThemes).
    bool UIThemeEnabled = false;

    /// Loads the catalogue and restores the stored theme (or only the default theme when themes are off).
    void Awake() override;
    /// Picks the current theme from the stored name or the catalogue's default; runs once.
    void Initialise();

    /// Makes `themeSetting` current, stores its name and raises OnThemeChangedEvent.
    void SetTheme(const ThemeConfig& themeSetting);
    /// The current theme; null only when no theme could be found at all.
    std::shared_ptr<const UITheme> GetCurrentTheme() const { return currentUITheme; }
    /// The current theme's catalogue name ("" when none).
    const std::string& GetCurrentThemeName() const { return currentThemeName; }
    /// True when the current theme is the dark "Theme-0" resource.
    bool IsDarkTheme() const { return currentUITheme && currentUITheme->name == kDarkThemeName; }

    /// The current theme's colour for a tag; a missing tag gives the default theme's colour, else white.
    engine::Color GetThemeColorWithTag(const std::string& colorTag);
    /// The current theme's sprite for a tag; a missing tag gives the default theme's sprite, else null.
    engine::SpriteRef GetThemeSpriteWithTag(const std::string& spriteTag);
    /// The same look-up as GetThemeSpriteWithTag, for cells and shapes.
    engine::SpriteRef GetBlockSpriteWithTag(const std::string& spriteTag) { return GetThemeSpriteWithTag(spriteTag); }

    /// The whole catalogue, loaded by name (cached), for the theme selection screen; null when unreadable.
    static std::shared_ptr<const UIThemeSettings> GetThemeSettings();
    /// Every catalogue entry in order (empty when the catalogue is unreadable).
    static std::vector<ThemeConfig> GetThemeConfigs();
    /// The first catalogue entry with that theme name, if any.
    static std::optional<ThemeConfig> FindThemeConfig(const std::string& themeName);

private:
    const ThemeConfig* FindEntry(const std::string& themeName) const;
    const ThemeConfig* DefaultEntry() const;
    const UITheme* FallbackTheme();
    void ReportMissing(const char* kind, const std::string& tag);

    std::shared_ptr<const UITheme> fallbackTheme_;
    bool fallbackLoaded_ = false;
    std::set<std::string> reported_;
};

}  // namespace Tessel
