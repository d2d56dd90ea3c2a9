#pragma once
// A stand-alone tween of one value of one target (an opacity group's alpha, an image's fill,
// a picture's colour): the target, the two ends, the value at a progress, and a copy that
// animates its own object's target. A tween says only how its value reaches the target.
#include <utility>

#include "engine/Component.h"
#include "engine/Object.h"
#include "utils/tween/TSTweenSetters.h"
#include "utils/tween/TweenLerp.h"

namespace Tessel::UITween {

template <class Self, class Target, class Value>
class TSTargetTween : public TSTweenSetters<Self> {
public:
    engine::Ref<Target> target;
    Value from;
    Value to;

    TSTargetTween(Value start, Value end) : from(start), to(end) {}

    /// Chooses the animated target.
    void SetTarget(Target* t) { target = t; }
    /// Sets the start and end values.
    void SetValues(Value start, Value end) {
        from = start;
        to = end;
    }
    /// The value at progress `t`, unclamped.
    Value GetValue(float t) const { return Lerp(from, to, t); }
    /// Whether `o` is this tween's target.
    bool Animates(const engine::Object* o) const override { return o && o == target.get(); }
    /// A copy animates its own object's target, not the original's.
    void OnCloned(const engine::CloneMap& map) override {
        TSTweenSetters<Self>::OnCloned(map);
        if (auto it = map.find(target.get()); it != map.end()) target = dynamic_cast<Target*>(it->second);
    }

protected:
    /// Puts `value` on the living target.
    virtual void Apply(Target& t, Value value) = 0;
    void ApplyEased(float eased) override {
        if (Target* t = target.get()) Apply(*t, GetValue(eased));
    }
    void SwapEnds() override { std::swap(from, to); }
};

}  // namespace Tessel::UITween
