#pragma once
// The vibration switch on an on/off pair.
#include "profile/ProfileManager.h"
#include "ui/SwitchToggle.h"

namespace Tessel {

class VibrationToggle : public SwitchToggle {
protected:
    bool ReadStatus() const override {
        ProfileManager* p = ProfileManager::Instance();
        return p && p->IsVibrationEnabled();
    }
    void Apply(bool on) override {
        if (ProfileManager* p = ProfileManager::Instance()) p->SetVibrationStatus(on);
    }
};

}  // namespace Tessel
