#pragma once
// A stand-alone tween of an image's fill amount (a timer bar, a progress ring).
#include "engine/ui/Graphic.h"
#include "utils/tween/TSTargetTween.h"

namespace Tessel::UITween {

class TSImageFillAmount : public TSTargetTween<TSImageFillAmount, engine::Image, float> {
public:
    TSImageFillAmount() : TSTargetTween(0.0f, 1.0f) {}

protected:
    void Apply(engine::Image& i, float value) override { i.fillAmount = value; }
};

}  // namespace Tessel::UITween
