#pragma once
// The music switch as an on/off button.
#include "ui/ProfileSwitch.h"
#include "ui/SwitchButton.h"

namespace Tessel {

class MusicButton : public SwitchButton {
public:
    MusicButton() : SwitchButton(ProfileSwitches::kMusic) {}
};

}  // namespace Tessel
