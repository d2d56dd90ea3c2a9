/*
 * Ties the generic switch to the profile's notification setting. Toggling does not touch the
 * picture; the profile's change event does, so changes made elsewhere show here too.
 */
#pragma once
// The notifications switch as an on/off button.
#include "profile/ProfileManager.h"
#include "ui/SwitchButton.h"

namespace Tessel {

class NotificationButton : public SwitchButton {
protected:
    bool ReadStatus() const override {
        ProfileManager* p = ProfileManager::Instance();
        // Reads as off when there is no profile manager.
        return p && p->IsNotificationEnabled();
    }
    void Toggle() override {
        if (ProfileManager* p = ProfileManager::Instance()) p->ToggleNotificationStatus();
    }
    void Subscribe(engine::Connection& first, engine::Connection&) override {
        first = ProfileManager::OnNotificationStatusChangedEvent.Subscribe([this](bool on) { ShowStatus(on); });
    }
};

}  // namespace Tessel
