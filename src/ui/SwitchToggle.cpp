/*
 * Shows a switch on two opposite toggles and passes the player's choice to the subclass's Apply.
 */
#include "ui/SwitchToggle.h"

#include "profile/UIFeedback.h"

namespace Tessel {

void SwitchToggle::Start() {
    if (!toggleOn || attached_) return;
    attached_ = true;
    // The event's value is ignored because OnToggle reads toggleOn itself. Listening to one side
    // applies each change once.
    toggleOn->onValueChanged.AddListener([self = engine::Ref<SwitchToggle>(this)](bool) {
        if (self) self->OnToggle();
    });
}

void SwitchToggle::OnEnable() {
    const bool on = ReadStatus();
    // Without notifying: showing the state must not set it again.
    if (toggleOn) toggleOn->SetIsOnWithoutNotify(on);
    if (toggleOff) toggleOff->SetIsOnWithoutNotify(!on);
}

void SwitchToggle::OnToggle() {
    if (UIFeedback* fb = UIFeedback::Instance()) fb->PlayButtonPressEffect();
    Apply(toggleOn && toggleOn->isOn());
}

}  // namespace Tessel
