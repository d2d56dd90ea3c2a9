#pragma once
// The notifications switch as an on/off button.
#include "ui/ProfileSwitch.h"
#include "ui/SwitchButton.h"

namespace Tessel {

class NotificationButton : public SwitchButton {
public:
    NotificationButton() : SwitchButton(ProfileSwitches::kNotification) {}
};

}  // namespace Tessel
