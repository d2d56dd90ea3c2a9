#pragma once
// A stand-alone tween of an image's fill amount (a timer bar, a progress ring).
#include <utility>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "ui/tween/TSTweenSetters.h"
#include "ui/tween/TweenLerp.h"

namespace Tessel::UITween {

class TSImageFillAmount : public TSTweenSetters<TSImageFillAmount> {
public:
    engine::Ref<engine::Image> target;
    float from = 0;
    float to = 1;

    /// Chooses the animated target.
    void SetTarget(engine::Image* image) { target = image; }
    /// Sets the start and end values.
    void SetValues(float start, float end) {
        from = start;
        to = end;
    }
    /// The fill amount at progress `t`, unclamped.
    float GetValue(float t) const { return Lerp(from, to, t); }
    /// Whether `o` is this tween's target.
    bool Animates(const engine::Object* o) const override { return o && o == target.get(); }
    /// A copy animates its own object's target, not the original's.
    void OnCloned(const engine::CloneMap& map) override {
        TSTweenCore::OnCloned(map);
        if (auto it = map.find(target.get()); it != map.end()) target = dynamic_cast<engine::Image*>(it->second);
    }

protected:
    void ApplyEased(float eased) override {
        if (engine::Image* i = target.get()) i->fillAmount = GetValue(eased);
    }
    void SwapEnds() override { std::swap(from, to); }
};

}  // namespace Tessel::UITween
