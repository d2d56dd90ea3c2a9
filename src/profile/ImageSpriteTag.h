#pragma once
// An interface image that takes its sprite from the current theme and follows theme changes while enabled.
#include "profile/ThemeTag.h"

namespace Tessel {

class ImageSpriteTag : public ThemeTag<engine::Image, ThemeSpriteField> {};

}  // namespace Tessel
