#pragma once
// Tints an interface label.
#include "engine/ui/Graphic.h"
#include "utils/tween/TSColorTween.h"

namespace Tessel::UITween {

class TSTextColor : public TSColorTween<TSTextColor, engine::Text> {};

}  // namespace Tessel::UITween
