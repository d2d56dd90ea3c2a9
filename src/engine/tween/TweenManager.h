#pragma once
// Owns and runs every tween of the running scene, once per frame after the timed sequences.
#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/tween/Tweener.h"

namespace engine::tween {

class TweenManager : public Subsystem {
public:
    /// The running runtime's manager (it joins every run at its start); null without a runtime.
    static TweenManager* Current();

    /// Takes ownership of a new tween; its first update comes with the manager's next one.
    void Add(std::shared_ptr<Tweener> tween);
    /// Advances every playing tween by the frame time (real time for unscaled ones).
    void PostUpdate() override;
    /// Drops every tween without callbacks: their targets are going away.
    void OnSceneUnloaded() override;
    /// True between the start of a frame and this manager's update in it.
    bool MidFrame() const;

    /// Kills the tweens bound to `target` (or to its components); returns how many.
    int Kill(const Object* target, bool complete = false);
    /// Kills the tweens with this id; returns how many.
    int Kill(const std::string& id, bool complete = false);
    /// Kills every tween; returns how many.
    int KillAll(bool complete = false);
    /// Pauses the tweens bound to `target`; returns how many.
    int Pause(const Object* target);
    /// Plays the paused tweens bound to `target`; returns how many.
    int Play(const Object* target);
    /// Whether a live tween is bound to `target`; with `playingOnly`, one that is playing.
    bool IsTweening(const Object* target, bool playingOnly = false) const;
    /// Live tweens run by the manager itself (nested ones are not counted).
    int ActiveCount() const;

private:
    template <class Fn>
    int ForEachLive(Fn&& fn);
    void Compact();

    std::vector<std::shared_ptr<Tweener>> tweens_;
    int updating_ = 0;
    int lastUpdatedFrame_ = 0;
};

}  // namespace engine::tween
