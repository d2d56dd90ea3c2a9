#pragma once
// A pair of exclusive toggles ("on" and "off") that shows one of the profile's switches and
// sets it when the player picks a side. Each switch has its own small subclass.
#include "engine/Object.h"
#include "engine/ui/Controls.h"

namespace Tessel {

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
    virtual bool ReadStatus() const = 0;
    virtual void Apply(bool on) = 0;

private:
    bool attached_ = false;
};

}  // namespace Tessel
