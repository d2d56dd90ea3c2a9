#pragma once
// The vibration switch on an on/off pair.
#include "ui/ProfileSwitch.h"
#include "ui/SwitchToggle.h"

namespace Tessel {

class VibrationToggle : public SwitchToggle {
public:
    VibrationToggle() : SwitchToggle(ProfileSwitches::kVibrationPair) {}
};

}  // namespace Tessel
