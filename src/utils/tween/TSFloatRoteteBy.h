#pragma once
// Despite its name, fades an interface image exactly as TSImageAlpha does (no creation function makes one).
#include "engine/ui/Graphic.h"
#include "utils/tween/TSAlphaTween.h"

namespace Tessel::UITween {

class TSFloatRoteteBy : public TSAlphaTween<TSFloatRoteteBy, engine::Image> {};

}  // namespace Tessel::UITween
