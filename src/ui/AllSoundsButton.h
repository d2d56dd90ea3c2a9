#pragma once
// One button for music and sound together. It flips each switch on its own, so two switches
// that differ stay different; the picture follows whichever of the two changed last.
#include "profile/ProfileManager.h"
#include "ui/SwitchButton.h"

namespace Tessel {

class AllSoundsButton : public SwitchButton {
protected:
    bool ReadStatus() const override {
        ProfileManager* p = ProfileManager::Instance();
        return p && p->IsMusicEnabled();
    }
    void Toggle() override {
        ProfileManager* p = ProfileManager::Instance();
        if (!p) return;
        p->ToggleMusicStatus();
        p->ToggleSoundStatus();
    }
    void Subscribe(engine::Connection& first, engine::Connection& second) override {
        first = ProfileManager::OnMusicStatusChangedEvent.Subscribe([this](bool on) { ShowStatus(on); });
        second = ProfileManager::OnSoundStatusChangedEvent.Subscribe([this](bool on) { ShowStatus(on); });
    }
};

}  // namespace Tessel
