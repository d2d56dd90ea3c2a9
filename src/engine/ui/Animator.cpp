/*
 * Plays named clips by moving a normalised time forward and passing it to the current clip's
 * sample function. Setting a trigger only stores its name; the next Update takes it and enters the
 * state through Play, which samples at once, so no time is added in that update. Later updates
 * advance until the clip wraps or ends.
 */
#include "engine/ui/Animator.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

void Animator::AddState(const std::string& name, Clip clip) { states_[name] = std::move(clip); }

void Animator::AddTrigger(const std::string& trigger, const std::string& state) { triggers_[trigger] = state; }

void Animator::Play(const std::string& state, float normalizedTime) {
    auto it = states_.find(state);
    if (it == states_.end()) return;
    current_ = state;
    t_ = std::clamp(normalizedTime, 0.0f, 1.0f);
    if (it->second.sample) it->second.sample(*gameObject(), t_);
}

void Animator::SetTrigger(const std::string& trigger) { pendingTrigger_ = trigger; }

void Animator::ResetTrigger(const std::string& trigger) {
    if (pendingTrigger_ == trigger) pendingTrigger_.clear();
}

bool Animator::IsPlaying() const {
    auto it = states_.find(current_);
    return it != states_.end() && (it->second.loop || t_ < 1.0f);
}

void Animator::OnEnable() {
    pendingTrigger_.clear();
    if (!defaultState.empty()) Play(defaultState);
}

void Animator::Update() {
    if (!pendingTrigger_.empty()) {
        // Emptied before Play runs, so a trigger set from inside a sample callback survives until
        // the next update.
        std::string trig = std::exchange(pendingTrigger_, {});
        auto m = triggers_.find(trig);
        Play(m != triggers_.end() ? m->second : trig);
        return;
    }
    auto it = states_.find(current_);
    if (it == states_.end() || (!it->second.loop && t_ >= 1.0f)) return;
    const Clip& clip = it->second;
    const float dt = useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    t_ += clip.length > 0 ? dt / clip.length : 1.0f;
    if (t_ >= 1.0f) {
        if (clip.loop) {
            // Keeps the overshoot: 1.25 goes on from 0.25, so a loop holds its pace.
            t_ -= static_cast<float>(static_cast<int>(t_));
        } else {
            t_ = 1.0f;
            if (clip.sample) clip.sample(*gameObject(), 1.0f);
            if (!clip.next.empty()) Play(clip.next);
            // Play has already sampled the next state; going on would sample the old clip again.
            return;
        }
    }
    if (clip.sample) clip.sample(*gameObject(), t_);
}

}  // namespace engine
