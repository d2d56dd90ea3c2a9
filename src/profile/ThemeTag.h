#pragma once
// One design for every theme tag component: it finds the drawable of its kind on its object,
// applies its tag when the themes are ready, and re-applies it on every theme event while it
// is enabled. What differs between the tags is only the drawable and whether the tag names a
// colour or a sprite; each named tag is this template with those two filled in.
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"

namespace Tessel {

/// The tag field of a colour tag.
struct ThemeColorField {
    /// Theme colour tag to apply.
    std::string colorTag;
    const std::string& tag() const { return colorTag; }
    static constexpr bool kSprite = false;
};

/// The tag field of a sprite tag.
struct ThemeSpriteField {
    /// Theme sprite tag to apply.
    std::string spriteTag;
    const std::string& tag() const { return spriteTag; }
    static constexpr bool kSprite = true;
};

template <class Target, class Field>
class ThemeTag : public engine::Component, public Field {
public:
    ThemeTag() = default;
    /// Copies the tag only: the copy finds its own target and subscribes when it is enabled.
    ThemeTag(const ThemeTag& o) : engine::Component(o), Field(o) {}

    /// Finds the drawable on this object and applies the tag when themes are ready.
    void Awake() override;
    /// Follows both theme events and applies the tag when themes are ready.
    void OnEnable() override;
    /// Stops following the theme.
    void OnDisable() override;
    /// Applies the tag now (does nothing while themes are off).
    void ApplyTag();

private:
    engine::Ref<Target> target_;
    engine::Connections connections_;
};

// The six kinds the game uses, made once in ThemeTags.cpp.
extern template class ThemeTag<engine::Image, ThemeColorField>;
extern template class ThemeTag<engine::Image, ThemeSpriteField>;
extern template class ThemeTag<engine::Text, ThemeColorField>;
extern template class ThemeTag<engine::TextMesh, ThemeColorField>;
extern template class ThemeTag<engine::SpriteRenderer, ThemeColorField>;
extern template class ThemeTag<engine::SpriteRenderer, ThemeSpriteField>;

}  // namespace Tessel
