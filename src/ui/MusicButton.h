/*
 * Ties the generic switch to the profile's music setting: toggling only changes the profile, and
 * the shown state follows from its change event.
 */
#pragma once
// The music switch as an on/off button.
#include "profile/ProfileManager.h"
#include "ui/SwitchButton.h"

namespace Tessel {

class MusicButton : public SwitchButton {
protected:
    bool ReadStatus() const override {
        ProfileManager* p = ProfileManager::Instance();
        // Without a profile manager the switch reads as off.
        return p && p->IsMusicEnabled();
    }
    void Toggle() override {
        if (ProfileManager* p = ProfileManager::Instance()) p->ToggleMusicStatus();
    }
    void Subscribe(engine::Connection& first, engine::Connection&) override {
        first = ProfileManager::OnMusicStatusChangedEvent.Subscribe([this](bool on) { ShowStatus(on); });
    }
};

}  // namespace Tessel
