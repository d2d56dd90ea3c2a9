#pragma once
// A stand-alone tween of an opacity group's alpha.
#include "engine/ui/Graphic.h"
#include "utils/tween/TSTargetTween.h"

namespace Tessel::UITween {

class TSCanvasGroupAlpha : public TSTargetTween<TSCanvasGroupAlpha, engine::CanvasGroup, float> {
public:
    TSCanvasGroupAlpha() : TSTargetTween(0.0f, 1.0f) {}

protected:
    void Apply(engine::CanvasGroup& g, float value) override { g.alpha = value; }
};

}  // namespace Tessel::UITween
