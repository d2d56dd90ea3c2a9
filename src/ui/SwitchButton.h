#pragma once
// A button that shows one of the profile's switches with an "on" and an "off" picture and
// flips it when pressed. Which switch, and what a press flips, is the control's row of the
// switch table (ProfileSwitch.h).
#include <array>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

namespace Tessel {

struct ProfileSwitch;

class SwitchButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    /// The picture that shows the state (the button's own image when left empty).
    engine::Ref<engine::Image> image;
    engine::SpriteRef onSprite;
    engine::SpriteRef offSprite;

    /// Finds the button and its image on the same object when not given.
    void Awake() override;
    /// Attaches the press handler to the button.
    void Start() override;
    /// Follows the switch's event(s) and shows its state.
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

    /// Gate, press effect, then flips the row's switches in order.
    void OnButtonPressed();
    /// Shows the on or off picture.
    void ShowStatus(bool on);

protected:
    explicit SwitchButton(const ProfileSwitch& setting) : setting_(&setting) {}

private:
    const ProfileSwitch* setting_;
    std::array<engine::Connection, 2> connections_;  // move-only: a copy does not follow the original's events
    bool attached_ = false;
};

}  // namespace Tessel
