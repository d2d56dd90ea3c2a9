#pragma once
// A button anywhere in the interface that opens the settings screen.
#include "engine/Object.h"
#include "engine/ui/Controls.h"

namespace Tessel {

class UIController;

class SettingButton : public engine::Component {
public:
    /// The screen controller whose settings screen it opens, handed by the builder.
    engine::Ref<UIController> screens;
    engine::Ref<engine::Button> button;

    void Awake() override;
    /// Listens to the button's clicks while active.
    void OnEnable() override;
    void OnDisable() override;
    /// Opens the settings screen.
    void OnClick();

private:
    // The engine's click event cannot drop one listener, so the handler is attached once and
    // answers only while this component is active.
    bool attached_ = false;
    bool listening_ = false;
};

}  // namespace Tessel
