#pragma once
// A pair of exclusive toggles ("on" and "off") that shows one of the profile's switches and
// sets it when the player picks a side. Which switch is the control's row of the switch table
// (ProfileSwitch.h); a pair over a stored option of its own overrides the two steps instead.
#include "engine/Object.h"
#include "engine/ui/Controls.h"

namespace Tessel {

struct ProfileSwitch;

class SwitchToggle : public engine::Component {
public:
    engine::Ref<engine::Toggle> toggleOn;
    engine::Ref<engine::Toggle> toggleOff;

    /// Wires OnToggle to the pair (a change of either side changes `toggleOn`).
    void Start() override;
    /// Shows the switch's state on the pair.
    void OnEnable() override;
    /// No gate: press effect, then sets the switch to whether `toggleOn` is on.
    void OnToggle();

protected:
    SwitchToggle() = default;
    explicit SwitchToggle(const ProfileSwitch& setting) : setting_(&setting) {}

    /// The state shown when the pair becomes active (the row's switch).
    virtual bool ReadStatus() const;
    /// What picking a side sets (the row's switches, in order).
    virtual void Apply(bool on);

private:
    const ProfileSwitch* setting_ = nullptr;
    bool attached_ = false;
};

}  // namespace Tessel
