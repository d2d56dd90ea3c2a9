#pragma once
// Tints an interface image.
#include "engine/ui/Graphic.h"
#include "utils/tween/TSColorTween.h"

namespace Tessel::UITween {

class TSImageColor : public TSColorTween<TSImageColor, engine::Image> {};

}  // namespace Tessel::UITween
