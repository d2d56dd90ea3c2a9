/*
 * Forwards each building call from a lightweight handle to the sequence behind it. Every call
 * first resolves the handle; when that fails the call does nothing, and either way it returns a
 * copy of the handle so that chains keep going. Whether an addition is accepted is decided by
 * SequenceTweener, whose result is not passed back to the caller.
 */
#include "engine/tween/Sequence.h"

#include <cstdio>

#include "engine/tween/SequenceTweener.h"

namespace engine::tween {

namespace {
// Passes the pointer through so it can serve as a condition, with a message when it is null.
std::shared_ptr<Tweener> Child(const std::shared_ptr<Tweener>& child) {
    if (!child) std::fprintf(stderr, "tween: a dead tween cannot join a sequence\n");
    return child;
}
}  // namespace

// Null when the tween is gone or is some other kind of tweener, so callers must test the result.
std::shared_ptr<SequenceTweener> Sequence::Seq() const { return std::dynamic_pointer_cast<SequenceTweener>(Lock()); }

Sequence Sequence::Append(const TweenHandle& t) {
    if (auto s = Seq(); s && Child(t.Lock())) s->Append(t.Lock());
    return *this;
}

// The cast selects the TweenHandle overload; without it this function would call itself forever.
Sequence Sequence::Append(const Sequence& other) { return Append(static_cast<TweenHandle>(other)); }

Sequence Sequence::Join(const TweenHandle& t) {
    if (auto s = Seq(); s && Child(t.Lock())) s->Join(t.Lock());
    return *this;
}

Sequence Sequence::Join(const Sequence& other) { return Join(static_cast<TweenHandle>(other)); }

Sequence Sequence::Insert(float seconds, const TweenHandle& t) {
    if (auto s = Seq(); s && Child(t.Lock())) s->Insert(seconds, t.Lock());
    return *this;
}

Sequence Sequence::Insert(float seconds, const Sequence& other) {
    return Insert(seconds, static_cast<TweenHandle>(other));
}

Sequence Sequence::AppendInterval(float seconds) {
    if (auto s = Seq()) s->AppendInterval(seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) {
    if (auto s = Seq()) s->PrependInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(TweenCallback fn) {
    if (auto s = Seq()) s->AppendCallback(std::move(fn));
    return *this;
}

Sequence Sequence::InsertCallback(float seconds, TweenCallback fn) {
    if (auto s = Seq()) s->InsertCallback(seconds, std::move(fn));
    return *this;
}

}  // namespace engine::tween
