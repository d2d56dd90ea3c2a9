#pragma once
// Fades an interface image.
#include "engine/ui/Graphic.h"
#include "utils/tween/TSAlphaTween.h"

namespace Tessel::UITween {

class TSImageAlpha : public TSAlphaTween<TSImageAlpha, engine::Image> {};

}  // namespace Tessel::UITween
