#pragma once
// The handle of a sequence: a timeline of tweens, intervals and callbacks that plays as one
// tween. Build it in the frame it is made (it takes nothing once it has started):
//
//   seq = tween::NewSequence(hand);
//   seq.Append(tween::AnchorPos(handRt, from, 0)).AppendInterval(1)
//      .Append(tween::AnchorPos(handRt, to, 2)).AppendInterval(1).SetLoops(-1);
//
// A tween added to a sequence is driven by it alone; its start values are read when the
// sequence first reaches it.
#include "engine/tween/BasicHandle.h"
#include "engine/tween/TweenHandle.h"

namespace engine::tween {

class SequenceTweener;

class Sequence : public BasicHandle<Sequence> {
public:
    using BasicHandle::BasicHandle;

    /// Adds `t` at the end of the timeline.
    Sequence Append(const TweenHandle& t);
    /// Adds a nested sequence at the end.
    Sequence Append(const Sequence& s);
    /// Adds `t` where the last added tween starts, so the two play together.
    Sequence Join(const TweenHandle& t);
    /// Adds a nested sequence where the last added tween starts.
    Sequence Join(const Sequence& s);
    /// Adds `t` at `seconds` from the start of the timeline.
    Sequence Insert(float seconds, const TweenHandle& t);
    /// Adds a nested sequence at `seconds`.
    Sequence Insert(float seconds, const Sequence& s);
    /// Adds `seconds` of waiting at the end.
    Sequence AppendInterval(float seconds);
    /// Adds `seconds` of waiting at the start, shifting everything later.
    Sequence PrependInterval(float seconds);
    /// Calls `fn` when the timeline reaches its current end.
    Sequence AppendCallback(TweenCallback fn);
    /// Calls `fn` when the timeline passes `seconds`.
    Sequence InsertCallback(float seconds, TweenCallback fn);

    /// The same sequence seen as a plain tween handle.
    operator TweenHandle() const { return TweenHandle(tween_); }

private:
    std::shared_ptr<SequenceTweener> Seq() const;
};

}  // namespace engine::tween
