#pragma once
// A world-space text that takes its colour from the current theme and follows theme changes while enabled.
#include "profile/ThemeTag.h"

namespace Tessel {

class TextMeshColorTag : public ThemeTag<engine::TextMesh, ThemeColorField> {};

}  // namespace Tessel
