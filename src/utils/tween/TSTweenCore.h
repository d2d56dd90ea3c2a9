#pragma once
// What every interface tween component shares: its settings, its clock and its passes.
//
// Timing: Play() waits for the end of the current frame (so the creator can still chain
// setters), then `delay` seconds; from then on every frame adds the frame time and applies
// the eased value. A pass ends when the elapsed time reaches the duration; the last pass
// calls the completion callback and removes the component at the end of that frame.
#include <functional>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "utils/tween/AnimationCurve.h"
#include "utils/tween/AnimationType.h"
#include "utils/tween/Ease.h"
#include "utils/tween/LoopType.h"

namespace engine {
class Transform;
}

namespace Tessel::UITween {

class TSTweenCore : public engine::Component {
public:
    /// Seconds between the start request and the first frame of motion.
    float delay = 0;
    /// Passes to play: 0 or 1 once, n ≥ 2 that many, negative forever.
    int loopCount = 0;
    Ease easeType = Ease::EaseIn;
    /// The custom ease, used with Ease::Custom.
    AnimationCurve animationCurve;
    LoopType loopType = LoopType::PingPong;
    std::function<void()> OnCompleteDeletegate;
    /// Called with the loop number after a looping pass.
    std::function<void(int)> OnLoopCompleteDelegate;
    bool isPlaying = false;
    bool isPaused = false;
    float elapsedTime = 0;
    float duration = 1.0f;
    /// Passes played so far.
    int elapsedLoop = 0;
    AnimationCurve linearAnimationCurve = AnimationCurve::Linear(0, 0, 1, 1);
    AnimationType animationType = AnimationType::AnchorX;
    /// The animated object's transform.
    engine::Transform* thisTransform = nullptr;

    /// Starts after the end of this frame and `delay` more seconds.
    void Play();
    /// Freezes the elapsed time.
    void Pause() { isPaused = true; }
    /// Lets a paused tween go on.
    void Resume() { isPaused = false; }

    /// Progress of the current pass: min(elapsed, duration) / duration, 1 for no duration.
    float Progress() const;
    /// `t` eased by easeType.
    float EvaluateEase(float t) const;
    /// Whether this tween animates `target` (a transform, an image, a sprite, ...).
    virtual bool Animates(const engine::Object* target) const = 0;

    /// Advances a playing tween by the frame time and applies its value.
    void Update() override;
    /// Picks a pending start up again after the object was inactive.
    void OnEnable() override;
    /// A copy animates its own object, not the original's.
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void OnAttach() override;
    /// Applies the value at eased progress `eased` to the animated property.
    virtual void ApplyEased(float eased) = 0;
    /// Exchanges the start and end values (a ping-pong pass).
    virtual void SwapEnds() = 0;

private:
    engine::Coroutine StartAfterDelay();
    void EndPass();
    void ReportLoop(int loop);

    /// A sequence handle that a copied tween does not share with its original.
    struct OwnSchedule {
        engine::CoroutineHandle handle;
        OwnSchedule() = default;
        OwnSchedule(const OwnSchedule&) {}
        OwnSchedule& operator=(const OwnSchedule&) { return *this; }
    };

    bool scheduled_ = false;  // Play was asked and the motion has not begun
    OwnSchedule schedule_;
};

}  // namespace Tessel::UITween
