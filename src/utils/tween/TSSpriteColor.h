#pragma once
// Tints a sprite drawn in the world.
#include "engine/ui/Graphic.h"
#include "utils/tween/TSColorTween.h"

namespace Tessel::UITween {

class TSSpriteColor : public TSColorTween<TSSpriteColor, engine::SpriteRenderer> {};

}  // namespace Tessel::UITween
