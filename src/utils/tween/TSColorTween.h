#pragma once
// A stand-alone tween of the whole colour (alpha included) of a picture or a label.
#include "engine/Math.h"
#include "utils/tween/TSTargetTween.h"

namespace Tessel::UITween {

template <class Self, class Target>
class TSColorTween : public TSTargetTween<Self, Target, engine::Color> {
public:
    TSColorTween() : TSTargetTween<Self, Target, engine::Color>(engine::Color::white(), engine::Color::white()) {}

protected:
    void Apply(Target& t, engine::Color color) override { t.color = color; }
};

}  // namespace Tessel::UITween
