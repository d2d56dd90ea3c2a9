#pragma once
// Fades an interface label.
#include "engine/ui/Graphic.h"
#include "utils/tween/TSAlphaTween.h"

namespace Tessel::UITween {

class TSTextAlpha : public TSAlphaTween<TSTextAlpha, engine::Text> {};

}  // namespace Tessel::UITween
