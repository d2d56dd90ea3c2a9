#pragma once
// A timeline of tweens and callbacks, played as one tween. Its nested tweens are driven by it
// alone: it puts each at its own local time whenever its position changes.
#include <memory>
#include <vector>

#include "engine/tween/Tweener.h"

namespace engine::tween {

class SequenceTweener final : public Tweener {
public:
    /// An empty timeline, eased linearly.
    SequenceTweener();

    /// Places `child` at `at` seconds; false (with a message) when it cannot be added.
    bool Insert(double at, const std::shared_ptr<Tweener>& child);
    /// Places `child` at the end of the timeline.
    bool Append(const std::shared_ptr<Tweener>& child) { return Insert(duration_, child); }
    /// Places `child` where the last placed tween starts.
    bool Join(const std::shared_ptr<Tweener>& child) { return Insert(lastStart_, child); }
    /// Lengthens the timeline by `seconds` of nothing.
    void AppendInterval(double seconds);
    /// Shifts everything `seconds` later.
    void PrependInterval(double seconds);
    /// Calls `fn` when the timeline passes `at` seconds.
    void InsertCallback(double at, TweenCallback fn);
    /// Calls `fn` when the timeline reaches its current end.
    void AppendCallback(TweenCallback fn) { InsertCallback(duration_, std::move(fn)); }

    /// Its own target and every nested tween's target are alive.
    bool Alive() const override;

protected:
    void Render(double e, int loop, bool fire) override;
    void RewindValues() override;
    void OnLoopStart(int loop) override;
    void KillNested() override;

private:
    struct Item {
        double start = 0;
        std::shared_ptr<Tweener> tween;  // null for a callback
        TweenCallback callback;
        bool entered = false;            // the tween has been put at a local time
        double local = -1;
    };
    bool Locked(const char* what) const;
    /// Brings one item to sequence position `pos`; false when a callback stopped the walk.
    bool Visit(Item& item, double prev, double pos, bool forward, bool fresh, bool fire, unsigned epoch);

    std::vector<Item> items_;
    double lastStart_ = 0;
    double lastPos_ = 0;
    bool fresh_ = true;  // at the start of a pass: callbacks at the current position are still due
};

}  // namespace engine::tween
