#pragma once
// A stand-alone tween of the whole colour (alpha included) of a picture or a label.
#include <utility>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/tween/TSTweenSetters.h"
#include "ui/tween/TweenLerp.h"

namespace Tessel::UITween {

template <class Self, class Target>
class TSColorTween : public TSTweenSetters<Self> {
public:
    engine::Ref<Target> target;
    engine::Color from = engine::Color::white();
    engine::Color to = engine::Color::white();

    /// Chooses the animated target.
    void SetTarget(Target* t) { target = t; }
    /// Sets the start and end values.
    void SetValues(engine::Color start, engine::Color end) {
        from = start;
        to = end;
    }
    /// The colour at progress `t`, unclamped.
    engine::Color GetValue(float t) const { return Lerp(from, to, t); }
    /// Whether `o` is this tween's target.
    bool Animates(const engine::Object* o) const override { return o && o == target.get(); }
    /// A copy animates its own object's target, not the original's.
    void OnCloned(const engine::CloneMap& map) override {
        TSTweenSetters<Self>::OnCloned(map);
        if (auto it = map.find(target.get()); it != map.end()) target = dynamic_cast<Target*>(it->second);
    }

protected:
    void ApplyEased(float eased) override {
        if (Target* t = target.get()) t->color = GetValue(eased);
    }
    void SwapEnds() override { std::swap(from, to); }
};

}  // namespace Tessel::UITween
