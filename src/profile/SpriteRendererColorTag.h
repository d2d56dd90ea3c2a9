#pragma once
// A world sprite that takes its colour from the current theme and follows theme changes while enabled.
#include "profile/ThemeTag.h"

namespace Tessel {

class SpriteRendererColorTag : public ThemeTag<engine::SpriteRenderer, ThemeColorField> {};

}  // namespace Tessel
