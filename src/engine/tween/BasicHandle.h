#pragma once
// What game code holds of a tween: a weak handle. A killed or finished (auto-killed) tween,
// or one whose target was destroyed, reads as not valid, and every call on it does nothing.
// Setters return the handle, so they chain:
//
//   tween::LocalMove(shape, {0, 0, 0}, 0.25f).SetEase(tween::Ease::OutBack).OnComplete([] { ... });
#include <memory>
#include <string>
#include <utility>

#include "engine/tween/Tweener.h"

namespace engine::tween {

template <class Self>
class BasicHandle {
public:
    /// A handle to nothing.
    BasicHandle() = default;
    /// A handle to `tween`.
    explicit BasicHandle(std::weak_ptr<Tweener> tween) : tween_(std::move(tween)) {}

    /// The tween while it is alive, else null (for the engine's own use).
    std::shared_ptr<Tweener> Lock() const {
        std::shared_ptr<Tweener> t = tween_.lock();
        return t && t->IsActive() ? t : nullptr;
    }
    /// True while the tween lives.
    bool IsValid() const { return Lock() != nullptr; }
    /// Same as IsValid().
    explicit operator bool() const { return IsValid(); }

    /// A standard ease (the default is OutQuad for value tweens, Linear for the rest).
    Self SetEase(Ease ease) { return With([&](Tweener& t) { t.SetEase(ease); }); }
    /// A custom ease function of t in [0, 1].
    Self SetEase(EaseFunction fn) { return With([&](Tweener& t) { t.SetEase(std::move(fn)); }); }
    /// Seconds before the first pass, counted from the tween's creation.
    Self SetDelay(float seconds) { return With([&](Tweener& t) { t.SetDelay(seconds); }); }
    /// Number of passes (-1 for endless) and how each one begins.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) {
        return With([&](Tweener& t) { t.SetLoops(loops, type); });
    }
    /// The end value is an offset from the start value.
    Self SetRelative(bool relative = true) { return With([&](Tweener& t) { t.SetRelative(relative); }); }
    /// Plays from the end value to the current one (shown at once; call SetRelative first).
    Self From() { return With([&](Tweener& t) { t.MakeFrom(); }); }
    /// Runs on real time when `unscaled`, ignoring the time scale.
    Self SetUpdate(bool unscaled) { return With([&](Tweener& t) { t.SetUnscaled(unscaled); }); }
    /// Keeps the tween after it completes when false, so it can be replayed.
    Self SetAutoKill(bool autoKill) { return With([&](Tweener& t) { t.SetAutoKill(autoKill); }); }
    /// A name for tween::Kill(id).
    Self SetId(std::string id) { return With([&](Tweener& t) { t.SetId(std::move(id)); }); }
    /// Binds the tween's life to another object.
    Self SetTarget(Object* target) { return With([&](Tweener& t) { t.SetTarget(target); }); }

    /// Called once, when the tween first starts after its delay.
    Self OnStart(TweenCallback fn) { return With([&](Tweener& t) { t.SetOnStart(std::move(fn)); }); }
    /// Called after every update of the value.
    Self OnUpdate(TweenCallback fn) { return With([&](Tweener& t) { t.SetOnUpdate(std::move(fn)); }); }
    /// Called at the end of every pass.
    Self OnStepComplete(TweenCallback fn) { return With([&](Tweener& t) { t.SetOnStepComplete(std::move(fn)); }); }
    /// Called when the last pass ends.
    Self OnComplete(TweenCallback fn) { return With([&](Tweener& t) { t.SetOnComplete(std::move(fn)); }); }
    /// Called when the tween is killed, by a call or after completing (not when its target died).
    Self OnKill(TweenCallback fn) { return With([&](Tweener& t) { t.SetOnKill(std::move(fn)); }); }

    /// Stops the clock until Play().
    Self Pause() { return With([](Tweener& t) { t.Pause(); }); }
    /// Resumes a paused tween.
    Self Play() { return With([](Tweener& t) { t.Play(); }); }
    /// Back to the start values and the beginning of the delay, playing.
    Self Restart() { return With([](Tweener& t) { t.Restart(); }); }
    /// Jumps to the end and completes (the end of the current pass when endless).
    void Complete() { With([](Tweener& t) { t.Complete(); }); }
    /// Kills the tween, completing it first when `complete`.
    void Kill(bool complete = false) {
        With([&](Tweener& t) {
            if (complete) t.Complete();
            t.Kill();
        });
    }
    /// Jumps to `seconds` after the delay (over all passes).
    Self Goto(float seconds) { return With([&](Tweener& t) { t.Goto(seconds); }); }

    /// Same as IsValid(): alive, playing or not.
    bool IsActive() const { return IsValid(); }
    /// Alive, not paused and not complete.
    bool IsPlaying() const {
        auto t = Lock();
        return t && t->IsPlaying();
    }
    /// Finished and kept (SetAutoKill(false)).
    bool IsComplete() const {
        auto t = Lock();
        return t && t->IsComplete();
    }
    /// Seconds played after the delay, over all passes (0 when dead).
    float Elapsed() const {
        auto t = Lock();
        return t ? t->Elapsed() : 0.0f;
    }
    /// Seconds of one pass (0 when dead).
    float Duration() const {
        auto t = Lock();
        return t ? t->Duration() : 0.0f;
    }
    /// Completed passes (0 when dead).
    int CompletedLoops() const {
        auto t = Lock();
        return t ? t->CompletedLoops() : 0;
    }

protected:
    template <class Fn>
    Self With(Fn&& fn) const {
        if (auto t = Lock()) fn(*t);
        return static_cast<const Self&>(*this);
    }

    std::weak_ptr<Tweener> tween_;
};

}  // namespace engine::tween
