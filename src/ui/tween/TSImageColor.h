#pragma once
// Tints an interface image.
#include "engine/ui/Graphic.h"
#include "ui/tween/TSColorTween.h"

namespace Tessel::UITween {

class TSImageColor : public TSColorTween<TSImageColor, engine::Image> {};

}  // namespace Tessel::UITween
