/*
 * Keeps a pair of toggles in step with a profile switch: enabling reads the state into the pair,
 * and a change of the "on" side writes it back. Both steps are virtual, so a subclass can replace
 * the storage and keep the wiring.
 */
#include "ui/SwitchToggle.h"

#include "engine/GameObject.h"
#include "profile/UIFeedback.h"
#include "ui/ProfileSwitch.h"

namespace Tessel {

void SwitchToggle::Start() {
    if (!toggleOn || attached_) return;
    attached_ = true;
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
    // The state is taken from the toggle itself, so a missing "on" toggle counts as off.
    Apply(toggleOn && toggleOn->isOn());
}

bool SwitchToggle::ReadStatus() const {
    ProfileManager* p = ProfileManager::Instance();
    // With no row or no profile the pair shows off.
    return setting_ && p && (p->*setting_->read)();
}

void SwitchToggle::Apply(bool on) {
    ProfileManager* p = ProfileManager::Instance();
    if (!setting_ || !p) return;
    for (auto set : setting_->set)
        if (set) (p->*set)(on);
}

}  // namespace Tessel
