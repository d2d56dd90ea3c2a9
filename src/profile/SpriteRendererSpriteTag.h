#pragma once
// A world sprite that takes its sprite from the current theme and follows theme changes while enabled.
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"

namespace Tessel {

class SpriteRendererSpriteTag : public engine::Component {
public:
    /// Theme sprite tag to apply.
    std::string spriteTag;

    SpriteRendererSpriteTag() = default;
    /// Copies the tag only: the copy finds its own target and subscribes when it is enabled.
    SpriteRendererSpriteTag(const SpriteRendererSpriteTag& o) : engine::Component(o), spriteTag(o.spriteTag) {}

    /// Finds the SpriteRenderer on this object and applies the tag when themes are ready.
    void Awake() override;
    /// Follows both theme events and applies the tag when themes are ready.
    void OnEnable() override;
    /// Stops following the theme.
    void OnDisable() override;
    /// Applies the tag now (does nothing while themes are off).
    void ApplyTag();

private:
    engine::Ref<engine::SpriteRenderer> target_;
    engine::Connections connections_;
};

}  // namespace Tessel
