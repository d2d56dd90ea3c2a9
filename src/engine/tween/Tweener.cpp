/*
 * Keeps the clock of one animation and turns it into eased progress for Render, which derived
 * classes supply. Update uses up the delay, Begin reads the start values, and GotoTime moves the
 * clock, with CrossPassEnds finishing the passes it goes beyond before RenderLoop shows the
 * position reached. A nested tween is placed by SeekInSequence instead and then takes the same
 * path. Callbacks run between these steps and may kill, restart or move the tween, so active_ is
 * checked after firing, and a change in epoch_ tells CrossPassEnds that its walk is out of date.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

Tweener::Tweener(float duration) : duration_(std::max(0.0f, duration)) {}

void Tweener::SetEase(Ease ease) {
    ease_ = ease;
    // EaseAt prefers the custom function, so the standard ease takes effect only once that is
    // cleared.
    customEase_ = nullptr;
}

void Tweener::SetEase(EaseFunction fn) { customEase_ = std::move(fn); }

void Tweener::SetDelay(float seconds) {
    if (!sequenced_) delay_ = std::max(0.0f, seconds);
}

void Tweener::SetLoops(int loops, LoopType type) {
    if (sequenced_) return;
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
}

void Tweener::SetTarget(Object* target) {
    target_ = target;
    targetLife_ = target ? target->Life() : nullptr;
}

bool Tweener::TargetMatches(const Object* o) const {
    // target_ is a raw pointer that does not keep its object alive, so the life token is checked
    // before the cast below reads it.
    if (!o || !target_ || (targetLife_ && !targetLife_->alive)) return false;
    if (target_ == o) return true;
    const auto* go = dynamic_cast<const GameObject*>(o);
    const auto* c = go ? dynamic_cast<const Component*>(target_) : nullptr;
    return c && c->gameObject() == go;
}

bool Tweener::Alive() const { return !targetLife_ || targetLife_->alive; }

bool Tweener::Controllable(const char* what) const {
    if (!active_) return false;
    if (!sequenced_) return true;
    std::fprintf(stderr, "tween: %s ignored: a tween in a sequence is driven by its sequence\n", what);
    return false;
}

void Tweener::Pause() {
    if (Controllable("Pause")) playing_ = false;
}

void Tweener::Play() {
    if (playing_ || !Controllable("Play")) return;
    playing_ = true;
    freeUpdate_ = MidFrame();
}

void Tweener::Restart() {
    if (!Controllable("Restart")) return;
    ++epoch_;
    // started_ stays true, so the next run reuses the start values already read and does not fire
    // onStart again.
    Rewind();
    delayDone_ = false;
    delayElapsed_ = 0;
    playing_ = true;
    freeUpdate_ = MidFrame();
}

void Tweener::Complete() {
    if (complete_ || !Controllable("Complete")) return;
    ++epoch_;
    delayDone_ = true;
    if (!started_ && !Begin(true)) return;
    const bool endless = loops_ < 0;
    forceLast_ = endless;
    // Three passes of 0.5 s end at 1.5. An endless tween with two passes done also goes to 1.5,
    // the end of its third, and forceLast_ makes that pass count as the last.
    GotoTime(endless ? (completedLoops_ + 1) * duration_ : duration_ * loops_, true);
    forceLast_ = false;
    // onComplete may have restarted or killed the tween, so the state is tested again before
    // auto-kill.
    if (active_ && complete_ && autoKill_) Kill();
}

void Tweener::Kill() {
    if (!Controllable("Kill")) return;
    // active_ is cleared before onKill runs, so a Kill from inside that callback is refused and
    // cannot recurse.
    KillSilently();
    Fire(onKill_);
}

void Tweener::KillSilently() {
    active_ = false;
    playing_ = false;
    ++epoch_;
    KillNested();
}

void Tweener::Goto(float seconds) {
    if (!Controllable("Goto")) return;
    ++epoch_;
    delayDone_ = true;
    if (!started_ && !Begin(true)) return;
    GotoTime(std::max(0.0f, seconds), true);
    if (active_ && complete_ && autoKill_) Kill();
}

void Tweener::Update(double dt) {
    if (!active_ || !playing_ || complete_) return;
    if (freeUpdate_) {
        // Made (or played) during this frame: its time starts now, not at the frame's start.
        dt = 0;
        freeUpdate_ = false;
    }
    if (!delayDone_) {
        delayElapsed_ += dt;
        if (delayElapsed_ + kTimeEpsilon < delay_) return;
        // Time beyond the delay goes into the first pass: a delay of 0.1 s passed at 0.13 s leaves
        // 0.03 s. The tolerance above can let the difference fall just below zero, hence the
        // floor.
        dt = std::max(0.0, delayElapsed_ - delay_);
        delayDone_ = true;
    }
    if (!started_ && !Begin(true)) return;
    GotoTime(time_ + dt, true);
    if (active_ && complete_ && autoKill_) Kill();
}

void Tweener::GotoTime(double to, bool fire) {
    const bool endless = loops_ < 0;
    if (!endless) to = std::min(to, duration_ * loops_);
    to = std::max(to, 0.0);
    // Tested before complete_, so a finished tween can still be moved back, though not forward.
    if (to + kTimeEpsilon < time_) {
        GoBack(to, fire);
        return;
    }
    if (complete_) return;
    // With no length, loopEnd in CrossPassEnds would stay at 0 and its loop would never end.
    if (endless && duration_ <= kTimeEpsilon && !forceLast_) {
        PassInstantly(fire);
        return;
    }
    if (!CrossPassEnds(to, fire)) return;
    time_ = to;
    RenderLoop(completedLoops_, PositionInPass(to), fire);
    if (fire) Fire(onUpdate_);
}

void Tweener::GoBack(double to, bool fire) {
    // A jump, or a sequence playing a pass in reverse: no pass callbacks.
    time_ = to;
    complete_ = false;
    // With passes of 0.5 s, going back to 1.2 gives pass 2 at position 0.4. The tolerance puts a
    // time a hair short of a boundary in the later pass, and the cap below keeps the index within
    // a finite tween.
    int loop = duration_ > 0 ? static_cast<int>(std::floor(to / duration_ + kTimeEpsilon)) : 0;
    if (loops_ >= 0) loop = std::min(loop, loops_ - 1);
    completedLoops_ = loop;
    RenderLoop(loop, PositionInPass(to), fire);
    if (fire) Fire(onUpdate_);
}

void Tweener::PassInstantly(bool fire) {
    // An endless tween of no length makes one pass per update.
    RenderLoop(completedLoops_, 1.0, fire);
    ++completedLoops_;
    if (fire && (!Fire(onUpdate_) || !Fire(onStepComplete_))) return;
    OnLoopStart(completedLoops_);
}

// With passes of 0.5 s, a move from 0.4 to 1.2 renders the ends at 0.5 and 1.0, then returns true
// so that GotoTime renders 1.2. The clock and pass count are moved on before the callbacks run, so
// a callback that reads or changes them finds them up to date.
bool Tweener::CrossPassEnds(double to, bool fire) {
    const unsigned epoch = epoch_;
    for (;;) {
        const int loop = completedLoops_;
        const double loopEnd = (loop + 1) * duration_;
        if (to + kTimeEpsilon < loopEnd) return true;
        const bool last = forceLast_ || (loops_ >= 0 && loop + 1 >= loops_);
        time_ = loopEnd;
        completedLoops_ = loop + 1;
        RenderLoop(loop, 1.0, fire);
        if (last) {
            complete_ = true;
            // GotoTime stops when this returns false, so the final onUpdate is fired here. Each
            // later callback runs only if the one before neither killed nor moved the tween.
            if (fire && Fire(onUpdate_) && epoch == epoch_ && Fire(onStepComplete_) && epoch == epoch_)
                Fire(onComplete_);
            return false;
        }
        // A callback that jumped, restarted or killed the tween has the last word.
        if (fire && (!Fire(onStepComplete_) || epoch != epoch_)) return false;
        OnLoopStart(loop + 1);
    }
}

double Tweener::PositionInPass(double time) const {
    return duration_ > 0 ? (time - completedLoops_ * duration_) / duration_ : 0.0;
}

void Tweener::RenderLoop(int loop, double n, bool fire) {
    n = std::clamp(n, 0.0, 1.0);
    // Odd passes of a yoyo run in reverse: position 0.25 of pass 1 is eased at 0.75.
    const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    Render(EaseAt(backwards ? 1 - n : n), loopType_ == LoopType::Incremental ? loop : 0, fire);
}

double Tweener::Span() const { return delay_ + duration_ * (loops_ < 0 ? 1 : loops_); }

void Tweener::SeekInSequence(double local, bool fire) {
    if (local + kTimeEpsilon < delay_) {
        // A sequence moved back to before this tween's first pass must show the start value again.
        // A tween already at time 0 is left alone.
        if (started_ && (time_ > 0 || complete_)) Rewind();
        return;
    }
    if (!started_ && !Begin(fire)) return;
    // Auto-kill is not applied here, so a finished nested tween can still be moved back.
    GotoTime(local - delay_, fire);
}

void Tweener::Rewind() {
    if (!started_) return;
    time_ = 0;
    completedLoops_ = 0;
    complete_ = false;
    RewindValues();
}

double Tweener::EaseAt(double x) const {
    if (customEase_) return customEase_(static_cast<float>(x));
    if (ease_ == Ease::Linear) return x;  // keeps a linear sequence's clock in full precision
    return Evaluate(ease_, static_cast<float>(x));
}

bool Tweener::Begin(bool fire) {
    Startup();
    // Set before onStart fires, so a Goto or Complete from that callback does not begin the tween
    // a second time.
    started_ = true;
    return fire ? Fire(onStart_) : active_;
}

bool Tweener::Fire(const TweenCallback& fn) {
    if (!fn) return active_;
    // A copy: the callback may replace itself or kill the tween while it runs.
    TweenCallback call = fn;
    call();
    return active_;
}

bool Tweener::MidFrame() const { return manager_ && manager_->MidFrame(); }

}  // namespace engine::tween
