// The theme tag components: each finds its drawable, applies its tag when the themes are
// ready, and re-applies it on every theme event while it is enabled.
#include "engine/GameObject.h"
#include "profile/ImageColorTag.h"
#include "profile/ImageSpriteTag.h"
#include "profile/SpriteRendererColorTag.h"
#include "profile/SpriteRendererSpriteTag.h"
#include "profile/TextColorTag.h"
#include "profile/TextMeshColorTag.h"
#include "profile/ThemeManagerExtentions.h"

namespace Tessel {

void ImageColorTag::Awake() {
    target_ = GetComponent<engine::Image>();
    // Before the themes are ready this is skipped, and the initialised event does the first
    // colouring through the subscription made in OnEnable.
    if (ThemeManagerExtentions::ThemesReady()) ApplyTag();
}
// The callback holds a bare `this`, so the subscriptions must not outlive the component;
// connections_ owns them.
void ImageColorTag::OnEnable() { ThemeManagerExtentions::FollowTheme(connections_, [this] { ApplyTag(); }); }
// Ends both subscriptions, so enabling again does not double them. A theme change missed while
// disabled is made up for by the immediate apply in FollowTheme.
void ImageColorTag::OnDisable() { connections_.Clear(); }
void ImageColorTag::ApplyTag() {
    // Looks again when Awake found no image or the reference has since become empty. If there is
    // still none, the setter ignores the null.
    if (!target_) target_ = GetComponent<engine::Image>();
    ThemeManagerExtentions::SetColorWithThemeId(target_.get(), colorTag);
}

void ImageSpriteTag::Awake() {
    target_ = GetComponent<engine::Image>();
    if (ThemeManagerExtentions::ThemesReady()) ApplyTag();
}
// Enabling with the themes ready applies the tag at once, so the sprite is looked up again on
// every enable.
void ImageSpriteTag::OnEnable() { ThemeManagerExtentions::FollowTheme(connections_, [this] { ApplyTag(); }); }
void ImageSpriteTag::OnDisable() { connections_.Clear(); }
void ImageSpriteTag::ApplyTag() {
    if (!target_) target_ = GetComponent<engine::Image>();
    // Changes the sprite only; the image's colour is left to ImageColorTag, so both tags can sit
    // on one object.
    ThemeManagerExtentions::SetSpriteWithThemeId(target_.get(), spriteTag);
}

void TextColorTag::Awake() {
    target_ = GetComponent<engine::Text>();
    if (ThemeManagerExtentions::ThemesReady()) ApplyTag();
}
void TextColorTag::OnEnable() { ThemeManagerExtentions::FollowTheme(connections_, [this] { ApplyTag(); }); }
void TextColorTag::OnDisable() { connections_.Clear(); }
void TextColorTag::ApplyTag() {
    if (!target_) target_ = GetComponent<engine::Text>();
    // Text has no overload of its own and goes through the Graphic one, as Image does.
    ThemeManagerExtentions::SetColorWithThemeId(target_.get(), colorTag);
}

void TextMeshColorTag::Awake() {
    target_ = GetComponent<engine::TextMesh>();
    if (ThemeManagerExtentions::ThemesReady()) ApplyTag();
}
// Same cycle as the other tags: subscribe on enable, drop on disable, with the tag read afresh at
// each apply.
void TextMeshColorTag::OnEnable() { ThemeManagerExtentions::FollowTheme(connections_, [this] { ApplyTag(); }); }
void TextMeshColorTag::OnDisable() { connections_.Clear(); }
void TextMeshColorTag::ApplyTag() {
    if (!target_) target_ = GetComponent<engine::TextMesh>();
    // TextMesh needs its own overload, because the colour is set on the world-space type directly.
    ThemeManagerExtentions::SetColorWithThemeId(target_.get(), colorTag);
}

void SpriteRendererColorTag::Awake() {
    target_ = GetComponent<engine::SpriteRenderer>();
    if (ThemeManagerExtentions::ThemesReady()) ApplyTag();
}
void SpriteRendererColorTag::OnEnable() { ThemeManagerExtentions::FollowTheme(connections_, [this] { ApplyTag(); }); }
void SpriteRendererColorTag::OnDisable() { connections_.Clear(); }
void SpriteRendererColorTag::ApplyTag() {
    if (!target_) target_ = GetComponent<engine::SpriteRenderer>();
    // Sets the renderer's whole colour, alpha included, so a fade made elsewhere is overwritten at
    // the next theme event.
    ThemeManagerExtentions::SetColorWithThemeId(target_.get(), colorTag);
}

void SpriteRendererSpriteTag::Awake() {
    target_ = GetComponent<engine::SpriteRenderer>();
    if (ThemeManagerExtentions::ThemesReady()) ApplyTag();
}
void SpriteRendererSpriteTag::OnEnable() { ThemeManagerExtentions::FollowTheme(connections_, [this] { ApplyTag(); }); }
void SpriteRendererSpriteTag::OnDisable() { connections_.Clear(); }
void SpriteRendererSpriteTag::ApplyTag() {
    if (!target_) target_ = GetComponent<engine::SpriteRenderer>();
    // A theme without this sprite leaves the one now shown, which may come from the previous theme
    // rather than the design.
    ThemeManagerExtentions::SetSpriteWithThemeId(target_.get(), spriteTag);
}

}  // namespace Tessel
