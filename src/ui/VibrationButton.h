/*
 * Ties the switch to the profile's vibration setting: a toggle changes only the profile, and the
 * new state is shown through its change event.
 */
#pragma once
// The vibration switch as an on/off button.
#include "profile/ProfileManager.h"
#include "ui/SwitchButton.h"

namespace Tessel {

class VibrationButton : public SwitchButton {
protected:
    bool ReadStatus() const override {
        ProfileManager* p = ProfileManager::Instance();
        return p && p->IsVibrationEnabled();
    }
    void Toggle() override {
        if (ProfileManager* p = ProfileManager::Instance()) p->TogglVibrationStatus();
    }
    // Fills only the first connection; the callback holds this button's raw pointer.
    void Subscribe(engine::Connection& first, engine::Connection&) override {
        first = ProfileManager::OnVibrationStatusChangedEvent.Subscribe([this](bool on) { ShowStatus(on); });
    }
};

}  // namespace Tessel
