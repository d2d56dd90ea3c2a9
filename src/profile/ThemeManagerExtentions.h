#pragma once
// Theme colours and sprites applied to the engine's drawables by tag.
#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/ui/Graphic.h"

namespace Tessel {

class ThemeManagerExtentions {
public:
    /// Colours an image or a text with the theme colour of `colorTag`; does nothing while themes are off.
    static void SetColorWithThemeId(engine::Graphic* target, const std::string& colorTag);
    /// Colours a world-space text with the theme colour of `colorTag`; does nothing while themes are off.
    static void SetColorWithThemeId(engine::TextMesh* target, const std::string& colorTag);
    /// Colours a world sprite with the theme colour of `colorTag`; does nothing while themes are off.
    static void SetColorWithThemeId(engine::SpriteRenderer* target, const std::string& colorTag);
    /// Gives an image the theme sprite of `spriteTag`; keeps its own sprite when themes are off or the theme has none.
    static void SetSpriteWithThemeId(engine::Image* target, const std::string& spriteTag);
    /// Gives a world sprite the theme sprite of `spriteTag`; keeps its own sprite when themes are off or the theme has none.
    static void SetSpriteWithThemeId(engine::SpriteRenderer* target, const std::string& spriteTag);

    /// True when the theme manager has started up with themes on.
    static bool ThemesReady();
    /// For tag components: calls `apply` on every theme event while `connections` live, and once now when themes are ready.
    static void FollowTheme(engine::Connections& connections, const std::function<void()>& apply);
};

}  // namespace Tessel
