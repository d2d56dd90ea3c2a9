/*
 * Holds the theme in force and answers colour and sprite look-ups by tag. Awake loads the
 * catalogue and, when themes are on, Initialise picks an entry from the stored name or the
 * catalogue's default; with themes off only the default theme is loaded. SetTheme later replaces
 * the current theme, stores its name and tells listeners. A look-up tries the current theme,
 * reports a missing tag, then tries a default theme that is loaded on first need.
 */
#include "profile/ThemeManager.h"

#include <cstdio>

#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "profile/ProfileManager.h"

namespace Tessel {

void ThemeManager::Awake() {
    if (!uiThemeSettings) uiThemeSettings = engine::Resources::Load<UIThemeSettings>(kSettingsResource);
    if (!uiThemeSettings || !uiThemeSettings->useUIThemes) {
        // Themes off (or no readable catalogue): tagged elements keep their designed look and
        // only direct look-ups, such as block sprites, read the default theme.
        if (!uiThemeSettings) std::fprintf(stderr, "themes: no theme catalogue; using %s only\n", kDefaultThemeResource);
        currentUITheme = engine::Resources::Load<UITheme>(kDefaultThemeResource);
        // currentThemeName stays empty on this path, which is what the selection screen checks
        // before it builds its list.
        uiThemeSettings.reset();
        return;
    }
    UIThemeEnabled = true;
    Initialise();
}

void ThemeManager::Initialise() {
    // A second run would replace the player's choice of theme and raise the start-up event again.
    if (hasInitialised) return;
    if (!uiThemeSettings) uiThemeSettings = engine::Resources::Load<UIThemeSettings>(kSettingsResource);
    const bool stored = engine::Prefs::HasKey(kCurrentThemeKey);
    const ThemeConfig* entry = nullptr;
    if (stored) {
        const std::string name = engine::Prefs::GetString(kCurrentThemeKey);
        entry = FindEntry(name);
        if (!entry || !entry->uiTheme) {
            // Keep the stored name: it is rewritten only when the player picks a theme.
            ProfileManager::ReportUnreadable(kCurrentThemeKey, "the name of a theme in the catalogue");
            entry = nullptr;
        }
    }
    if (!entry) {
        entry = DefaultEntry();
        // The default is stored only when there was no name at all, so a name that could not be
        // matched survives for a later start.
        if (entry && !stored) engine::Prefs::SetString(kCurrentThemeKey, entry->themeName);
        if (!entry && uiThemeSettings)
            std::fprintf(stderr, "themes: the catalogue has no default theme number %d\n", uiThemeSettings->defaultTheme);
    }
    if (entry) {
        currentThemeName = entry->themeName;
        currentUITheme = entry->uiTheme;
    }
    // The entry points into the catalogue, so its name and theme have to be copied out before the
    // catalogue is released here.
    uiThemeSettings.reset();
    hasInitialised = true;
    // Raised even when no entry was found; the name is then empty.
    OnThemeInitializedEvent.Raise(currentThemeName);
}

// Does not check the unlock flag; a caller has to do that first, as ThemeButton does.
void ThemeManager::SetTheme(const ThemeConfig& themeSetting) {
    if (!themeSetting.uiTheme) {
        // Applying it would leave no theme at all and store a name that cannot be restored.
        std::fprintf(stderr, "themes: \"%s\" has no theme to apply; the current theme stays\n",
                     themeSetting.themeName.c_str());
        return;
    }
    // Theme, name and preference are all updated before the event, so a listener that asks this
    // manager for colours gets those of the new theme.
    currentUITheme = themeSetting.uiTheme;
    currentThemeName = themeSetting.themeName;
    engine::Prefs::SetString(kCurrentThemeKey, currentThemeName);
    OnThemeChangedEvent.Raise(currentThemeName);
}

engine::Color ThemeManager::GetThemeColorWithTag(const std::string& colorTag) {
    if (currentUITheme)
        if (const ColorThemeTag* t = currentUITheme->FindColor(colorTag)) return t->tagColor;
    // Reached when the tag is missing and also when there is no current theme at all.
    ReportMissing("colour", colorTag);
    if (const UITheme* fallback = FallbackTheme())
        if (const ColorThemeTag* t = fallback->FindColor(colorTag)) return t->tagColor;
    return engine::Color::white();
}

engine::SpriteRef ThemeManager::GetThemeSpriteWithTag(const std::string& spriteTag) {
    // A tag that exists ends the search even if its sprite comes back null; only a missing tag
    // leads on to the default theme.
    if (currentUITheme)
        if (const SpriteThemeTag* t = currentUITheme->FindSprite(spriteTag)) return t->Sprite();
    ReportMissing("sprite", spriteTag);
    if (const UITheme* fallback = FallbackTheme())
        if (const SpriteThemeTag* t = fallback->FindSprite(spriteTag)) return t->Sprite();
    return nullptr;
}

std::shared_ptr<const UIThemeSettings> ThemeManager::GetThemeSettings() {
    // Loaded by name because the uiThemeSettings member is emptied once start-up is over.
    return engine::Resources::Load<UIThemeSettings>(kSettingsResource);
}

std::vector<ThemeConfig> ThemeManager::GetThemeConfigs() {
    auto settings = GetThemeSettings();
    return settings ? settings->allThemeConfigs : std::vector<ThemeConfig>{};
}

// Returns a copy, so the result stays valid whatever happens to the catalogue.
std::optional<ThemeConfig> ThemeManager::FindThemeConfig(const std::string& themeName) {
    auto settings = GetThemeSettings();
    if (!settings) return std::nullopt;
    for (const ThemeConfig& c : settings->allThemeConfigs)
        if (c.themeName == themeName) return c;
    return std::nullopt;
}

// The pointer leads into uiThemeSettings and must not be kept after that is released.
const ThemeConfig* ThemeManager::FindEntry(const std::string& themeName) const {
    if (!uiThemeSettings) return nullptr;
    for (const ThemeConfig& c : uiThemeSettings->allThemeConfigs)
        if (c.themeName == themeName) return &c;
    return nullptr;
}

// defaultTheme counts eligible entries only, from 0. If the catalogue holds a priced theme, a free
// one, a disabled one and another free one, number 0 gives the second entry and number 1 the
// fourth. Number 2 or a negative number gives null.
const ThemeConfig* ThemeManager::DefaultEntry() const {
    if (!uiThemeSettings) return nullptr;
    int count = 0;
    for (const ThemeConfig& c : uiThemeSettings->allThemeConfigs) {
        if (!c.IsDefaultEligible()) continue;
        if (count == uiThemeSettings->defaultTheme) return &c;
        ++count;
    }
    return nullptr;
}

const UITheme* ThemeManager::FallbackTheme() {
    if (!fallbackLoaded_) {
        // Set before loading, so a default theme that fails to load is tried once and not on each
        // missing tag.
        fallbackLoaded_ = true;
        fallbackTheme_ = engine::Resources::Load<UITheme>(kDefaultThemeResource);
    }
    return fallbackTheme_.get();
}

void ThemeManager::ReportMissing(const char* kind, const std::string& tag) {
    // A missing tag is a data error; say so once rather than on every redraw. Tags come from
    // saved games too, so a store full of made-up tags must not grow this list without end.
    constexpr size_t kMostReported = 64;
    if (reported_.size() >= kMostReported) return;
    // The kind is part of the key, so a colour and a sprite with the same tag are reported
    // separately. The list is kept across theme changes: a tag missing from two themes is reported
    // for the first only.
    if (!reported_.insert(std::string(kind) + ":" + tag).second) return;
    std::fprintf(stderr, "themes: theme \"%s\" has no %s tag \"%s\"\n",
                 currentUITheme ? currentUITheme->name.c_str() : "(none)", kind, tag.c_str());
    // True right after the 64th report, so this closing note is printed once; later calls return
    // at the size check above.
    if (reported_.size() == kMostReported)
        std::fprintf(stderr, "themes: further missing tags are not reported\n");
}

}  // namespace Tessel
