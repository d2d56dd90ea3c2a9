#pragma once
// Named animation states with scripted clips, and triggers that start them.
#include <functional>
#include <map>
#include <string>

#include "engine/Component.h"

namespace engine {

class Animator : public Component {
public:
    /// A clip samples the object at normalised time t in [0, 1].
    struct Clip {
        float length = 0.3f;
        bool loop = false;
        std::function<void(GameObject& target, float t)> sample;
        /// State to go on to when a clip that does not loop ends ("" holds the last pose).
        std::string next;
    };

    /// Real time instead of game time (pop-ups that play while the game is paused).
    bool useUnscaledTime = false;
    /// Entered on every enable (the pose a screen starts from).
    std::string defaultState;

    void AddState(const std::string& name, Clip clip);
    /// A trigger that starts `state` at the next update.
    void AddTrigger(const std::string& trigger, const std::string& state);
    bool HasState(const std::string& name) const { return states_.count(name) > 0; }
    /// Starts a state at once (sampled immediately).
    void Play(const std::string& state, float normalizedTime = 0);
    /// Sets a trigger; a trigger naming no mapping starts the state of the same name.
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    const std::string& currentState() const { return current_; }
    float normalizedTime() const { return t_; }
    bool IsInState(const std::string& name) const { return current_ == name; }
    /// True while a non-looping clip has not yet reached its end.
    bool IsPlaying() const;

    void OnEnable() override;
    void Update() override;

private:
    std::map<std::string, Clip> states_;
    std::map<std::string, std::string> triggers_;
    std::string pendingTrigger_;
    std::string current_;
    float t_ = 0;
};

}  // namespace engine
