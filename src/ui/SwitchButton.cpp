#include "ui/SwitchButton.h"

#include "profile/UIFeedback.h"
#include "utils/InputManager.h"

namespace Tessel {

namespace {
template <class T>
void Repoint(engine::Ref<T>& ref, const engine::CloneMap& map) {
    if (!ref) return;
    if (auto it = map.find(ref.get()); it != map.end()) ref = dynamic_cast<T*>(it->second);
}
}  // namespace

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
    Subscribe(first_, second_);
    ShowStatus(ReadStatus());
}

void SwitchButton::OnDisable() {
    first_.Disconnect();
    second_.Disconnect();
}

void SwitchButton::OnCloned(const engine::CloneMap& map) {
    Repoint(button, map);
    Repoint(image, map);
    attached_ = false;
}

void SwitchButton::OnButtonPressed() {
    if (!InputManager::canInput(0.25f, true)) return;
    if (UIFeedback* fb = UIFeedback::Instance()) fb->PlayButtonPressEffect();
    Toggle();
}

void SwitchButton::ShowStatus(bool on) {
    if (image) image->sprite = on ? onSprite : offSprite;
}

}  // namespace Tessel
