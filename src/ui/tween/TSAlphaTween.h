#pragma once
// A stand-alone tween of the alpha of a picture or a label's colour. The other channels stay
// as they were when the tween was set up.
#include <utility>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/tween/TSTweenSetters.h"
#include "ui/tween/TweenLerp.h"

namespace Tessel::UITween {

template <class Self, class Target>
class TSAlphaTween : public TSTweenSetters<Self> {
public:
    engine::Ref<Target> target;
    float from = 0;
    float to = 1;
    /// The colour whose alpha is animated, as it was at set-up.
    engine::Color baseColor = engine::Color::white();

    /// Chooses the target and takes its colour as the base.
    void SetTarget(Target* t) {
        target = t;
        if (t) baseColor = t->color;
    }
    /// Sets the start and end values.
    void SetValues(float start, float end) {
        from = start;
        to = end;
    }
    /// The alpha at progress `t`, unclamped.
    float GetValue(float t) const { return Lerp(from, to, t); }
    /// Whether `o` is this tween's target.
    bool Animates(const engine::Object* o) const override { return o && o == target.get(); }
    /// A copy animates its own object's target, not the original's.
    void OnCloned(const engine::CloneMap& map) override {
        TSTweenSetters<Self>::OnCloned(map);
        if (auto it = map.find(target.get()); it != map.end()) target = dynamic_cast<Target*>(it->second);
    }

protected:
    void ApplyEased(float eased) override {
        if (Target* t = target.get()) t->color = baseColor.WithAlpha(GetValue(eased));
    }
    void SwapEnds() override { std::swap(from, to); }
};

}  // namespace Tessel::UITween
