/*
 * Ties a button to one row of the switch table. A press only flips the profile's switches; the
 * picture is changed by the row's events, which also keeps it right when the switch is changed
 * elsewhere.
 */
#include "ui/SwitchButton.h"

#include "profile/UIFeedback.h"
#include "ui/ProfileSwitch.h"
#include "ui/UIExtentions.h"

namespace Tessel {

void SwitchButton::Awake() {
    if (!button) button = GetComponent<engine::Button>();
    if (!image) image = GetComponent<engine::Image>();
}

void SwitchButton::Start() {
    if (!button || attached_) return;
    attached_ = true;
    button->onClick.AddListener([self = engine::Ref<SwitchButton>(this)] {
        if (self) self->OnButtonPressed();
    });
}

void SwitchButton::OnEnable() {
    // A row may leave event slots empty; those are skipped and their connections stay unused.
    for (size_t i = 0; i < connections_.size(); ++i)
        if (engine::Event<bool>* event = setting_->events[i])
            connections_[i] = event->Subscribe([this](bool on) { ShowStatus(on); });
    ProfileManager* p = ProfileManager::Instance();
    // Events report only later changes, so the current state is read once here; without a profile
    // it shows as off.
    ShowStatus(p && (p->*setting_->read)());
}

void SwitchButton::OnDisable() {
    // The event handlers hold a plain pointer to this component, so they must not outlast its
    // active time.
    for (engine::Connection& c : connections_) c.Disconnect();
}

void SwitchButton::OnCloned(const engine::CloneMap& map) {
    engine::Repoint(button, map);
    engine::Repoint(image, map);
    // The copy has its own button, so it must attach its own listener in Start.
    attached_ = false;
}

void SwitchButton::OnButtonPressed() {
    if (!UIExtentions::AcceptPress(UIFeedback::Instance())) return;
    ProfileManager* p = ProfileManager::Instance();
    if (!p) return;
    for (auto flip : setting_->flip)
        if (flip) (p->*flip)();
}

void SwitchButton::ShowStatus(bool on) {
    if (image) image->sprite = on ? onSprite : offSprite;
}

}  // namespace Tessel
