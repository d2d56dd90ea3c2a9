#pragma once
// Fades a sprite drawn in the world.
#include "engine/ui/Graphic.h"
#include "utils/tween/TSAlphaTween.h"

namespace Tessel::UITween {

class TSSpriteAlpha : public TSAlphaTween<TSSpriteAlpha, engine::SpriteRenderer> {};

}  // namespace Tessel::UITween
