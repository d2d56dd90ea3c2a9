#pragma once
// The sound effects switch as an on/off button.
#include "ui/ProfileSwitch.h"
#include "ui/SwitchButton.h"

namespace Tessel {

class SoundButton : public SwitchButton {
public:
    SoundButton() : SwitchButton(ProfileSwitches::kSound) {}
};

}  // namespace Tessel
