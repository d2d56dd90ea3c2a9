#include "profile/ColorBlindPattern.h"

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/ui/Graphic.h"
#include "profile/ColorBlindPatterns.h"

namespace Tessel {

using namespace engine;

namespace {
/// The overlay's object name (tests and tools find it by it).
constexpr const char* kOverlayName = "ColorBlindPattern";
}  // namespace

ColorBlindPattern* ColorBlindPattern::AttachTo(GameObject* blockImage) {
    if (!blockImage) return nullptr;
    GameObject* go = GameObject::CreateUI(kOverlayName, blockImage);
    if (RectTransform* rt = go->rectTransform()) {
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
        rt->SetAnchoredPosition({0, 0});
    }
    Image* overlay = go->AddComponent<Image>();
    overlay->raycastTarget = false;
    overlay->SetEnabled(false);
    return go->AddComponent<ColorBlindPattern>();
}

void ColorBlindPattern::OnEnable() {
    on_ = ColorBlindPatterns::IsEnabled();
    changed_ = ColorBlindPatterns::OnColorBlindPatternsChanged.Subscribe([this](bool on) {
        on_ = on;
        LateUpdate();
    });
    LateUpdate();
}

void ColorBlindPattern::OnDisable() { changed_.Disconnect(); }

Image* ColorBlindPattern::Host() const {
    Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->GetComponent<Image>() : nullptr;
}

Image* ColorBlindPattern::Overlay() const { return GetComponent<Image>(); }

bool ColorBlindPattern::Showing() const {
    const Image* overlay = Overlay();
    return overlay && overlay->enabled() && overlay->sprite && gameObject()->activeInHierarchy();
}

void ColorBlindPattern::Follow(Image* host) {
    // Only a new sprite can mean a new colour: look the tag up then, not every frame.
    const Sprite* now = host ? host->sprite.get() : nullptr;
    if (now == seen_) return;
    seen_ = now;
    const std::string tag = now ? ColorBlindPatterns::TagForSprite(now->name) : "";
    if (tag == tag_) return;
    tag_ = tag;
    if (Image* overlay = Overlay()) {
        const std::string pattern = ColorBlindPatterns::PatternForTag(tag_);
        overlay->sprite = pattern.empty() ? nullptr : Assets::Sprite(pattern);
    }
}

void ColorBlindPattern::LateUpdate() {
    Image* overlay = Overlay();
    if (!overlay) return;
    // Off (the usual case) there is nothing to follow: switching the aid on calls this again.
    if (!on_) {
        if (overlay->enabled()) overlay->SetEnabled(false);
        return;
    }
    Image* host = Host();
    Follow(host);
    const bool show = on_ && host && host->enabled() && overlay->sprite != nullptr;
    // The overlay fades with its block (a shape's drag shadow, a clear's fade-out).
    if (show) overlay->color = Color(1, 1, 1, host->color.a);
    if (overlay->enabled() != show) overlay->SetEnabled(show);
}

}  // namespace Tessel
