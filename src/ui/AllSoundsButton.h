#pragma once
// One button for music and sound together. It flips each switch on its own, so two switches
// that differ stay different; the picture follows whichever of the two changed last.
#include "ui/ProfileSwitch.h"
#include "ui/SwitchButton.h"

namespace Tessel {

class AllSoundsButton : public SwitchButton {
public:
    AllSoundsButton() : SwitchButton(ProfileSwitches::kAllSounds) {}
};

}  // namespace Tessel
