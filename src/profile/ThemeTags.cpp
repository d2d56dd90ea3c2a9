// The theme tag components: each finds its drawable, applies its tag when the themes are
// ready, and re-applies it on every theme event while it is enabled.
#include "profile/ThemeTag.h"

#include "engine/GameObject.h"
#include "profile/ThemeManagerExtentions.h"

namespace Tessel {

template <class Target, class Field>
void ThemeTag<Target, Field>::Awake() {
    target_ = GetComponent<Target>();
    if (ThemeManagerExtentions::ThemesReady()) ApplyTag();
}

template <class Target, class Field>
void ThemeTag<Target, Field>::OnEnable() {
    ThemeManagerExtentions::FollowTheme(connections_, [this] { ApplyTag(); });
}

template <class Target, class Field>
void ThemeTag<Target, Field>::OnDisable() {
    connections_.Clear();
}

template <class Target, class Field>
void ThemeTag<Target, Field>::ApplyTag() {
    if (!target_) target_ = GetComponent<Target>();
    if constexpr (Field::kSprite)
        ThemeManagerExtentions::SetSpriteWithThemeId(target_.get(), this->tag());
    else
        ThemeManagerExtentions::SetColorWithThemeId(target_.get(), this->tag());
}

template class ThemeTag<engine::Image, ThemeColorField>;
template class ThemeTag<engine::Image, ThemeSpriteField>;
template class ThemeTag<engine::Text, ThemeColorField>;
template class ThemeTag<engine::TextMesh, ThemeColorField>;
template class ThemeTag<engine::SpriteRenderer, ThemeColorField>;
template class ThemeTag<engine::SpriteRenderer, ThemeSpriteField>;

}  // namespace Tessel
