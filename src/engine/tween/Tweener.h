#pragma once
// One animation run by the tween manager: a value tween, a shake, or a sequence of those.
//
// Time of a tween: `delay` seconds of waiting, then passes of `duration` seconds each
// (`loops` of them, or endlessly for -1). A tween reads its start values when its delay is
// over (or, inside a sequence, when the sequence first reaches it) and renders the value of
// its position on every update. Game code never holds a Tweener: it holds a TweenHandle.
#include <functional>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine::tween {

using TweenCallback = std::function<void()>;

class TweenManager;
class SequenceTweener;

class Tweener {
public:
    /// A tween whose passes last `duration` seconds.
    explicit Tweener(float duration);
    virtual ~Tweener() = default;
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // Settings. Delay and loops are fixed once the tween belongs to a sequence.
    /// Uses one of the standard eases.
    void SetEase(Ease ease);
    /// Uses a custom ease function (null goes back to the standard ease).
    void SetEase(EaseFunction fn);
    /// Seconds to wait before the first pass.
    void SetDelay(float seconds);
    /// Number of passes (-1 for endless; 0 counts as 1) and how each pass begins.
    void SetLoops(int loops, LoopType type);
    /// Treats the end value as an offset from the start value.
    void SetRelative(bool relative) { relative_ = relative; }
    /// Runs on real time, ignoring the time scale.
    void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
    /// Whether the tween is killed when it completes (true by default).
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
    /// A name for killing by id.
    void SetId(std::string id) { id_ = std::move(id); }
    /// Binds the tween's life to `target`: the tween dies silently once the target is destroyed.
    void SetTarget(Object* target);
    /// Plays from the end value to the current value instead (applied at once).
    virtual void MakeFrom() {}

    /// Called once, when the tween first starts after its delay.
    void SetOnStart(TweenCallback fn) { onStart_ = std::move(fn); }
    /// Called after every update of the value.
    void SetOnUpdate(TweenCallback fn) { onUpdate_ = std::move(fn); }
    /// Called at the end of every pass.
    void SetOnStepComplete(TweenCallback fn) { onStepComplete_ = std::move(fn); }
    /// Called when the last pass ends.
    void SetOnComplete(TweenCallback fn) { onComplete_ = std::move(fn); }
    /// Called when killed by a call or after completing.
    void SetOnKill(TweenCallback fn) { onKill_ = std::move(fn); }

    // Control. A tween inside a sequence is driven by the sequence alone and ignores these.
    /// Stops the clock until Play().
    void Pause();
    /// Resumes a paused tween (a completed one stays complete; use Restart).
    void Play();
    /// Back to the start values and the beginning of the delay, playing.
    void Restart();
    /// Jumps to the end (the end of the current pass for endless loops) and completes.
    void Complete();
    /// Stops for good, calling OnKill.
    void Kill();
    /// Stops for good without any callback (the target is gone).
    void KillSilently();
    /// Jumps to `seconds` after the delay, counting over all passes.
    void Goto(float seconds);

    // Queries.
    /// Not killed and its target (and every nested tween's target) still alive.
    bool IsActive() const { return active_ && Alive(); }
    /// Active, not paused and not complete.
    bool IsPlaying() const { return IsActive() && playing_ && !complete_; }
    /// The last pass has ended (the tween is kept only with auto-kill off).
    bool IsComplete() const { return complete_; }
    /// Belongs to a sequence, which drives it.
    bool IsSequenced() const { return sequenced_; }
    /// Seconds played after the delay, over all passes.
    float Elapsed() const { return static_cast<float>(time_); }
    /// Seconds of one pass.
    float Duration() const { return static_cast<float>(duration_); }
    /// Completed passes.
    int CompletedLoops() const { return completedLoops_; }
    /// The name given by SetId.
    const std::string& Id() const { return id_; }
    /// True when bound to `o`, or to a component of `o` when `o` is a GameObject.
    bool TargetMatches(const Object* o) const;
    /// Runs on real time.
    bool unscaled() const { return unscaled_; }

    /// One update of a tween the manager runs (not one inside a sequence).
    void Update(double dt);
    /// The tween's own target and every nested one are alive.
    virtual bool Alive() const;

protected:
    friend class TweenManager;
    friend class SequenceTweener;

    /// Reads the start values (once, when the tween first starts).
    virtual void Startup() {}
    /// Applies the value at eased progress `e` of pass `loop`; `fire` lets nested callbacks run.
    virtual void Render(double e, int loop, bool fire) = 0;
    /// Puts every value back at its start, without callbacks.
    virtual void RewindValues() { RenderLoop(0, 0.0, false); }
    /// A new pass begins.
    virtual void OnLoopStart(int loop) {}
    /// Marks nested tweens dead along with this one.
    virtual void KillNested() {}

    /// Moves to `to` seconds after the delay, rendering and firing what is passed on the way.
    void GotoTime(double to, bool fire);
    /// Moves back to `to` (no pass callbacks).
    void GoBack(double to, bool fire);
    /// One whole pass of an endless tween of no length.
    void PassInstantly(bool fire);
    /// Ends every pass that `to` is past; false when the tween completed or a callback took over.
    bool CrossPassEnds(double to, bool fire);
    /// Normalised position of `time` in the current pass.
    double PositionInPass(double time) const;
    /// Renders pass `loop` at normalised position `n`.
    void RenderLoop(int loop, double n, bool fire);
    /// Seconds from the beginning of the delay to the end of the last pass (endless counts once).
    double Span() const;
    /// Puts a nested tween at `local` seconds after the point where its sequence placed it.
    void SeekInSequence(double local, bool fire);
    /// Back to the start values and time 0, if it has started.
    void Rewind();
    double EaseAt(double x) const;
    bool Begin(bool fire);
    /// Active and not nested (a nested tween refuses control, with a message).
    bool Controllable(const char* what) const;
    bool Fire(const TweenCallback& fn);
    bool MidFrame() const;

    double duration_ = 0;
    double delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = kDefaultEase;
    EaseFunction customEase_;
    bool relative_ = false;
    bool unscaled_ = false;
    bool autoKill_ = true;
    std::string id_;
    Object* target_ = nullptr;
    std::shared_ptr<LifeToken> targetLife_;
    TweenCallback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

    TweenManager* manager_ = nullptr;
    bool active_ = true;
    bool playing_ = true;
    bool started_ = false;    // start values read
    bool delayDone_ = false;
    bool complete_ = false;
    bool sequenced_ = false;
    bool forceLast_ = false;  // Complete on endless loops: this pass is the last
    bool freeUpdate_ = false; // made during a frame: the next update adds no time
    double delayElapsed_ = 0;
    double time_ = 0;
    int completedLoops_ = 0;
    unsigned epoch_ = 0;      // bumped by jumps, so a walk interrupted by a callback stops
};

/// Times closer than this count as equal (frame times arrive as floats).
inline constexpr double kTimeEpsilon = 1e-6;

}  // namespace engine::tween
