#pragma once
// The fluent setters every interface tween offers, each returning the same tween:
//
//   TSTweenExtentions::AnchorX(rt, 0, 0.5f)->SetDelay(0.3f)->SetEase(Ease::EaseOut);
#include <functional>
#include <utility>

#include "utils/tween/TSTweenCore.h"

namespace Tessel::UITween {

/// `Base` is TSTweenCore or a class derived from it; the setters return `Self`, so a chain
/// keeps the tween's own type.
template <class Self, class Base = TSTweenCore>
class TSTweenSetters : public Base {
public:
    /// Seconds to wait after the frame the tween was started in.
    Self* SetDelay(float seconds) {
        this->delay = seconds;
        return self();
    }
    /// Chooses the ease (EaseIn unless set).
    Self* SetEase(Ease ease) {
        this->easeType = ease;
        return self();
    }
    /// Passes to play (negative forever) and how each new pass begins.
    Self* SetLoop(int count, LoopType type = LoopType::PingPong) {
        this->loopCount = count;
        this->loopType = type;
        return self();
    }
    /// Eases by `curve` (the ease becomes Custom).
    Self* SetAnimation(AnimationCurve curve) {
        this->animationCurve = std::move(curve);
        this->easeType = Ease::Custom;
        return self();
    }
    /// Called once the last pass has ended.
    Self* OnComplete(std::function<void()> callback) {
        this->OnCompleteDeletegate = std::move(callback);
        return self();
    }
    /// Called with the loop number after looping passes.
    Self* OnLoopComplete(std::function<void(int)> callback) {
        this->OnLoopCompleteDelegate = std::move(callback);
        return self();
    }

private:
    Self* self() { return static_cast<Self*>(this); }
};

}  // namespace Tessel::UITween
