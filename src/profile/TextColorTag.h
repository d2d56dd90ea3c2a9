#pragma once
// An interface text that takes its colour from the current theme and follows theme changes while enabled.
#include "profile/ThemeTag.h"

namespace Tessel {

class TextColorTag : public ThemeTag<engine::Text, ThemeColorField> {};

}  // namespace Tessel
