#pragma once
// An interface image that takes its colour from the current theme and follows theme changes while enabled.
#include "profile/ThemeTag.h"

namespace Tessel {

class ImageColorTag : public ThemeTag<engine::Image, ThemeColorField> {};

}  // namespace Tessel
