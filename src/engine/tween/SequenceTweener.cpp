/*
 * Plays a list of placed tweens and callbacks as one tween. While it is being built, each
 * insertion stores an item and stretches the duration to cover it; once started it refuses
 * changes. Render then compares the new position with the last one and visits the items in the
 * direction of travel, seeking nested tweens and firing the callbacks that were crossed. A
 * callback may kill or restart the sequence in the middle of a walk, so each visit checks active_
 * and epoch_ before the walk goes on.
 */
#include "engine/tween/SequenceTweener.h"

#include <algorithm>
#include <cstdio>

namespace engine::tween {

SequenceTweener::SequenceTweener() : Tweener(0) { ease_ = Ease::Linear; }

bool SequenceTweener::Locked(const char* what) const {
    if (!started_ && active_) return false;
    std::fprintf(stderr, "tween: %s refused: the sequence has already started or was killed\n", what);
    return true;
}

bool SequenceTweener::Insert(double at, const std::shared_ptr<Tweener>& child) {
    if (Locked("adding a tween")) return false;
    if (!child || !child->IsActive()) {
        std::fprintf(stderr, "tween: a dead tween cannot join a sequence\n");
        return false;
    }
    if (child.get() == this || child->sequenced_) {
        std::fprintf(stderr, "tween: a tween can belong to one sequence only\n");
        return false;
    }
    if (child->started_) {
        std::fprintf(stderr, "tween: a tween that has started cannot join a sequence; "
                             "add it in the frame it is made\n");
        return false;
    }
    child->sequenced_ = true;
    child->playing_ = true;
    // Must come before Span() is read below, since the span sets the length of the timeline.
    if (child->loops_ < 0) child->loops_ = 1;  // a timeline needs an end
    at = std::max(0.0, at);
    items_.push_back(Item{at, child, nullptr});
    // Join places its tween here. Intervals added at the end and callbacks leave it alone, so a
    // Join after them still lines up with the last tween.
    lastStart_ = at;
    // Only a child that reaches past the end lengthens the timeline: 4 seconds placed at 2 in a 3
    // second timeline make it 6.
    duration_ = std::max(duration_, at + child->Span());
    return true;
}

void SequenceTweener::AppendInterval(double seconds) {
    if (!Locked("an interval")) duration_ += std::max(0.0, seconds);
}

void SequenceTweener::PrependInterval(double seconds) {
    if (Locked("an interval")) return;
    seconds = std::max(0.0, seconds);
    for (Item& i : items_) i.start += seconds;
    lastStart_ += seconds;
    duration_ += seconds;
}

void SequenceTweener::InsertCallback(double at, TweenCallback fn) {
    if (Locked("a callback") || !fn) return;
    at = std::max(0.0, at);
    items_.push_back(Item{at, nullptr, std::move(fn)});
    duration_ = std::max(duration_, at);
}

bool SequenceTweener::Alive() const {
    if (!Tweener::Alive()) return false;
    // One dead target anywhere makes the whole sequence report itself dead.
    for (const Item& i : items_)
        if (i.tween && !i.tween->Alive()) return false;
    return true;
}

void SequenceTweener::Render(double e, int, bool fire) {
    const double pos = e * duration_;
    const double prev = lastPos_;
    const bool forward = pos >= prev;
    const bool fresh = fresh_;
    fresh_ = false;
    // Position and fresh flag are stored before any item is visited, so code run by a callback
    // already sees the new state.
    lastPos_ = pos;
    const unsigned epoch = epoch_;
    // Forwards in order of placement, backwards in reverse, so that of two tweens on one
    // value the one placed later wins going forwards and the earlier one going back.
    const size_t n = items_.size();
    for (size_t k = 0; k < n; ++k) {
        Item& item = items_[forward ? k : n - 1 - k];
        if (!Visit(item, prev, pos, forward, fresh, fire, epoch)) return;
    }
}

bool SequenceTweener::Visit(Item& item, double prev, double pos, bool forward, bool fresh, bool fire,
                            unsigned epoch) {
    if (!item.tween) {
        if (!fire) return true;
        const double t = item.start;
        // Each direction leaves out the position it came from, so a callback at 1.0 that fired on
        // arrival does not fire again on leaving. A fresh pass lets in its starting point too, or
        // a callback at 0 would never be due.
        const bool due = forward ? ((t > prev || (fresh && t >= prev)) && t <= pos) : (t >= pos && t < prev);
        if (!due) return true;
        TweenCallback call = item.callback;
        call();
        return active_ && epoch == epoch_;
    }
    Tweener& child = *item.tween;
    const double local = pos - item.start;
    if (local < 0) {
        if (item.entered) {
            child.Rewind();
            item.entered = false;
            // No clamped time is negative, so the next entry is sure to seek.
            item.local = -1;
        }
        return true;
    }
    const double clamped = std::min(local, child.Span());
    // A finished child is left alone: with start 2 and span 1, positions 3.5 and 4 both clamp to 1
    // and the second is skipped.
    if (item.entered && clamped == item.local) return true;
    item.entered = true;
    item.local = clamped;
    child.SeekInSequence(clamped, forward && fire);
    return active_ && epoch == epoch_;
}

void SequenceTweener::RewindValues() {
    // Goes backwards so that the child placed first has the last word on a value several children
    // share.
    for (size_t k = items_.size(); k-- > 0;) {
        Item& item = items_[k];
        if (!item.tween || !item.entered) continue;
        item.tween->Rewind();
        item.entered = false;
        item.local = -1;
    }
    lastPos_ = 0;
    fresh_ = true;
}

void SequenceTweener::OnLoopStart(int) {
    // A yoyo pass plays back from where the last one ended; every other kind starts over.
    if (loopType_ != LoopType::Yoyo) RewindValues();
}

void SequenceTweener::KillNested() {
    for (Item& i : items_)
        if (i.tween) i.tween->KillSilently();
}

}  // namespace engine::tween
