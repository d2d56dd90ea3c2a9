/*
 * Holds the tweens by shared pointer and advances them once a frame. A new tween is appended by
 * Add, first updated by the next PostUpdate, and erased by Compact once it is dead or belongs to a
 * sequence. Callbacks may add or kill tweens in the middle of a walk, so the walks that can run
 * them go by index up to the size seen at their start, and the updating_ counter holds back
 * erasure until the outermost walk ends.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/Statics.h"
#include "engine/Time.h"

namespace engine::tween {

namespace {
// The manager joins each run as it starts, so that from the first frame on it knows whether a
// tween is made during a frame (before its update) or between frames.
const int kJoinEveryRun = Statics::Register([] {
    if (Runtime* rt = Runtime::Current()) rt->Get<TweenManager>();
});
}  // namespace

TweenManager* TweenManager::Current() {
    Runtime* rt = Runtime::Current();
    return rt ? &rt->Get<TweenManager>() : nullptr;
}

void TweenManager::Add(std::shared_ptr<Tweener> tween) {
    if (!tween) return;
    tween->manager_ = this;
    // Made before this frame's PostUpdate, the tween takes no time from its first update; made
    // during or after it, it takes the whole of the next frame's time.
    tween->freeUpdate_ = MidFrame();
    tweens_.push_back(std::move(tween));
}

bool TweenManager::MidFrame() const { return lastUpdatedFrame_ != Time::frameCount; }

void TweenManager::PostUpdate() {
    // Set before the walk, so that MidFrame is already false for tweens made by its callbacks.
    lastUpdatedFrame_ = Time::frameCount;
    const double scaled = Time::deltaTime;
    const double real = Time::unscaledDeltaTime;
    ++updating_;
    // Tweens made by callbacks during the walk wait for the next frame.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<Tweener> t = tweens_[i];  // kept alive while its callbacks run
        if (!t->active_ || t->sequenced_) continue;
        if (!t->Alive()) {
            t->KillSilently();
            continue;
        }
        t->Update(t->unscaled_ ? real : scaled);
    }
    --updating_;
    Compact();
}

void TweenManager::OnSceneUnloaded() {
    for (auto& t : tweens_) t->KillSilently();
    Compact();
}

// Runs fn on the live tweens outside sequences and counts those for which it returned true. A
// callback fired by fn may kill later entries, so each one is tested only when its turn comes.
template <class Fn>
int TweenManager::ForEachLive(Fn&& fn) {
    int count = 0;
    ++updating_;
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<Tweener> t = tweens_[i];
        if (!t->active_ || t->sequenced_ || !t->Alive()) continue;
        if (fn(*t)) ++count;
    }
    --updating_;
    Compact();
    return count;
}

int TweenManager::Kill(const Object* target, bool complete) {
    return ForEachLive([&](Tweener& t) {
        if (!t.TargetMatches(target)) return false;
        // With auto-kill on, Complete normally kills the tween itself; the Kill after it is then
        // refused, so onKill fires once.
        if (complete) t.Complete();
        t.Kill();
        return true;
    });
}

int TweenManager::Kill(const std::string& id, bool complete) {
    return ForEachLive([&](Tweener& t) {
        if (t.id_ != id) return false;
        if (complete) t.Complete();
        t.Kill();
        return true;
    });
}

int TweenManager::KillAll(bool complete) {
    return ForEachLive([&](Tweener& t) {
        if (complete) t.Complete();
        t.Kill();
        return true;
    });
}

int TweenManager::Pause(const Object* target) {
    return ForEachLive([&](Tweener& t) {
        if (!t.TargetMatches(target) || !t.playing_) return false;
        t.Pause();
        return true;
    });
}

int TweenManager::Play(const Object* target) {
    return ForEachLive([&](Tweener& t) {
        if (!t.TargetMatches(target) || t.playing_ || t.complete_) return false;
        t.Play();
        return true;
    });
}

bool TweenManager::IsTweening(const Object* target, bool playingOnly) const {
    for (const auto& t : tweens_)
        if (t->active_ && !t->sequenced_ && t->Alive() && t->TargetMatches(target) && (!playingOnly || t->IsPlaying()))
            return true;
    return false;
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (const auto& t : tweens_)
        if (t->IsActive() && !t->sequenced_) ++n;
    return n;
}

// A Kill called from a callback ends its own walk while PostUpdate is still in its loop; erasing
// then would shift the entries under that loop's index.
void TweenManager::Compact() {
    if (updating_) return;
    std::erase_if(tweens_, [](const std::shared_ptr<Tweener>& t) { return !t->active_ || t->sequenced_; });
}

}  // namespace engine::tween
