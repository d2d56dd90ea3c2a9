#pragma once
// A button that shows one of the profile's switches with an "on" and an "off" picture and
// flips it when pressed. Each switch has its own small subclass naming what it reads.
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

namespace Tessel {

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

    /// Gate, press effect, then the switch's own change.
    void OnButtonPressed();
    /// Shows the on or off picture.
    void ShowStatus(bool on);

protected:
    /// The state shown when the control becomes active.
    virtual bool ReadStatus() const = 0;
    /// The change a press makes.
    virtual void Toggle() = 0;
    /// Subscribes to the event(s) that carry the switch's new state (a switch uses one or both).
    virtual void Subscribe(engine::Connection& first, engine::Connection& second) = 0;

private:
    engine::Connection first_;
    engine::Connection second_;
    bool attached_ = false;
};

}  // namespace Tessel
