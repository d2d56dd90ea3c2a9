#pragma once
// A world sprite that takes its sprite from the current theme and follows theme changes while enabled.
#include "profile/ThemeTag.h"

namespace Tessel {

class SpriteRendererSpriteTag : public ThemeTag<engine::SpriteRenderer, ThemeSpriteField> {};

}  // namespace Tessel
