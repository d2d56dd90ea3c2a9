#pragma once
// Music and sound together on one on/off pair: both switches take the same value.
#include "ui/ProfileSwitch.h"
#include "ui/SwitchToggle.h"

namespace Tessel {

class AllSoundToggle : public SwitchToggle {
public:
    AllSoundToggle() : SwitchToggle(ProfileSwitches::kAllSoundsPair) {}
};

}  // namespace Tessel
