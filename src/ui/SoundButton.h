/*
 * Binds the switch button to the profile's sound state: a press flips the profile, and the picture
 * follows from the profile's event.
 */
#pragma once
// The sound effects switch as an on/off button.
#include "profile/ProfileManager.h"
#include "ui/SwitchButton.h"

namespace Tessel {

class SoundButton : public SwitchButton {
protected:
    bool ReadStatus() const override {
        ProfileManager* p = ProfileManager::Instance();
        return p && p->IsSoundEnabled();
    }
    void Toggle() override {
        if (ProfileManager* p = ProfileManager::Instance()) p->ToggleSoundStatus();
    }
    void Subscribe(engine::Connection& first, engine::Connection&) override {
        // The handler holds a bare this, so it relies on the base class disconnecting in
        // OnDisable.
        first = ProfileManager::OnSoundStatusChangedEvent.Subscribe([this](bool on) { ShowStatus(on); });
    }
};

}  // namespace Tessel
