/*
 * Opens the settings screen on a click, through a handler that is attached on the first enable and
 * muted by a flag while the component is disabled.
 */
#include "ui/SettingButton.h"

#include "ui/UIController.h"
#include "ui/UIExtentions.h"

namespace Tessel {

void SettingButton::Awake() {
    if (!button) button = GetComponent<engine::Button>();
}

void SettingButton::OnEnable() {
    listening_ = true;
    // Later enables only raise the flag again; a second listener would run OnClick twice per
    // click.
    if (!button || attached_) return;
    attached_ = true;
    button->onClick.AddListener([self = engine::Ref<SettingButton>(this)] {
        if (self && self->listening_) self->OnClick();
    });
}

void SettingButton::OnDisable() { listening_ = false; }

void SettingButton::OnClick() {
    UIController* ui = screens.get();
    if (ui && ui->settingScreen) UIExtentions::Activate(ui->settingScreen.get());
}

}  // namespace Tessel
