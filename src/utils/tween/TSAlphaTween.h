#pragma once
// A stand-alone tween of the alpha of a picture or a label's colour. The other channels stay
// as they were when the tween was set up.
#include "engine/Math.h"
#include "utils/tween/TSTargetTween.h"

namespace Tessel::UITween {

template <class Self, class Target>
class TSAlphaTween : public TSTargetTween<Self, Target, float> {
public:
    /// The colour whose alpha is animated, as it was at set-up.
    engine::Color baseColor = engine::Color::white();

    TSAlphaTween() : TSTargetTween<Self, Target, float>(0.0f, 1.0f) {}

    /// Chooses the target and takes its colour as the base.
    void SetTarget(Target* t) {
        this->target = t;
        if (t) baseColor = t->color;
    }

protected:
    void Apply(Target& t, float alpha) override { t.color = baseColor.WithAlpha(alpha); }
};

}  // namespace Tessel::UITween
