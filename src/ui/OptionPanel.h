#pragma once
// The home screen's option panel: settings, language, rating, the light/dark switch and the
// theme selection.
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/ui/Graphic.h"
#include "profile/AppServices.h"
#include "profile/ThemeConfig.h"

namespace Tessel {

class UIController;

class ThemeManager;

class OptionPanel : public engine::Component {
public:
    /// The screen controller and the player's services, handed by the builder.
    engine::Ref<UIController> screens;
    AppServices services;
    /// The light/dark button's image, showing `btnLight` or `btnDark`.
    engine::Ref<engine::Image> btnTheme;
    engine::SpriteRef btnLight;
    engine::SpriteRef btnDark;
    /// Opens the theme selection; hidden while themes are off.
    engine::Ref<engine::GameObject> themeSettingButton;
    /// The manager to ask; the scene's single instance when left empty.
    engine::Ref<ThemeManager> themeM;
    /// The two themes the light/dark switch goes between.
    ThemeConfig theme1;
    ThemeConfig theme2;

    /// Hides the theme selection button while themes are off.
    void Start() override;
    /// Shows the picture of the current side of the light/dark switch.
    void OnEnable() override;

    void OnSettingsButtonPressed();
    void OnSelectLangaugeButtonPressed();
    /// Opens the review screen.
    void OnRateButtonPressed();
    /// Opens the theme selection screen.
    void OnThemeSelectionButtonPressed();
    /// Goes from `theme1` to `theme2` or back; any other current theme stays.
    void OnThemeButtonPressed();
    /// No gate: `theme2` when `toggle` is on, else `theme1`.
    void OnThemeToggle(bool toggle);

private:
    ThemeManager* Manager() const;
    static bool Is(const ThemeManager& m, const ThemeConfig& theme);
};

}  // namespace Tessel
