/*
 * Puts theme colours and sprites on drawables by tag and keeps listeners in step with the theme.
 * Each setter drops a null target, then asks ActiveManager, whose null answer leaves the drawable
 * as it was. FollowTheme ties one callback to both theme events, and the callback is expected to
 * call a setter again with its own tag.
 */
#include "profile/ThemeManagerExtentions.h"

#include "profile/ThemeManager.h"

namespace Tessel {

namespace {

// The manager when themes are on and the tag names something; else null.
ThemeManager* ActiveManager(const std::string& tag) {
    if (tag.empty()) return nullptr;
    ThemeManager* m = ThemeManager::Instance();
    return m && m->UIThemeEnabled ? m : nullptr;
}

}  // namespace

void ThemeManagerExtentions::SetColorWithThemeId(engine::Graphic* target, const std::string& colorTag) {
    if (!target) return;
    // Assigned untested, unlike the sprites below: whatever the manager returns for an unknown tag
    // is what shows.
    if (ThemeManager* m = ActiveManager(colorTag)) target->color = m->GetThemeColorWithTag(colorTag);
}

void ThemeManagerExtentions::SetColorWithThemeId(engine::TextMesh* target, const std::string& colorTag) {
    if (!target) return;
    if (ThemeManager* m = ActiveManager(colorTag)) target->color = m->GetThemeColorWithTag(colorTag);
}

void ThemeManagerExtentions::SetColorWithThemeId(engine::SpriteRenderer* target, const std::string& colorTag) {
    if (!target) return;
    if (ThemeManager* m = ActiveManager(colorTag)) target->color = m->GetThemeColorWithTag(colorTag);
}

void ThemeManagerExtentions::SetSpriteWithThemeId(engine::Image* target, const std::string& spriteTag) {
    if (!target) return;
    if (ThemeManager* m = ActiveManager(spriteTag))
        if (engine::SpriteRef s = m->GetThemeSpriteWithTag(spriteTag)) target->sprite = std::move(s);
}

void ThemeManagerExtentions::SetSpriteWithThemeId(engine::SpriteRenderer* target, const std::string& spriteTag) {
    if (!target) return;
    if (ThemeManager* m = ActiveManager(spriteTag))
        if (engine::SpriteRef s = m->GetThemeSpriteWithTag(spriteTag)) target->sprite = std::move(s);
}

bool ThemeManagerExtentions::ThemesReady() {
    ThemeManager* m = ThemeManager::Instance();
    // Looks at hasInitialised only; the setters test UIThemeEnabled for themselves.
    return m && m->hasInitialised;
}

void ThemeManagerExtentions::FollowTheme(engine::Connections& connections, const std::function<void()>& apply) {
    // Captures `apply` by copy, since the caller's function may be gone when the event fires.
    connections += ThemeManager::OnThemeInitializedEvent.Subscribe([apply](const std::string&) { apply(); });
    connections += ThemeManager::OnThemeChangedEvent.Subscribe([apply](const std::string&) { apply(); });
    // Catches up a listener that subscribes after the initialised event has already fired.
    if (ThemesReady()) apply();
}

}  // namespace Tessel
