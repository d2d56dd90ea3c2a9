#pragma once
// Music and sound together on one on/off pair: both switches take the same value.
#include "profile/ProfileManager.h"
#include "ui/SwitchToggle.h"

namespace Tessel {

class AllSoundToggle : public SwitchToggle {
protected:
    bool ReadStatus() const override {
        ProfileManager* p = ProfileManager::Instance();
        return p && p->IsMusicEnabled();
    }
    void Apply(bool on) override {
        ProfileManager* p = ProfileManager::Instance();
        if (!p) return;
        p->SetSoundStatus(on);
        p->SetMusicStatus(on);
    }
};

}  // namespace Tessel
