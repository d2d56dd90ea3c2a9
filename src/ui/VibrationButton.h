#pragma once
// The vibration switch as an on/off button.
#include "ui/ProfileSwitch.h"
#include "ui/SwitchButton.h"

namespace Tessel {

class VibrationButton : public SwitchButton {
public:
    VibrationButton() : SwitchButton(ProfileSwitches::kVibration) {}
};

}  // namespace Tessel
