#pragma once
// One theme on the theme selection screen, drawn in that theme's own colours: applied with a
// press once unlocked, bought with gems otherwise (a second press then applies it). The frame
// and the "active" button follow whichever theme is current.
#include <string>

#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/ui/Graphic.h"
#include "profile/AppServices.h"
#include "profile/IProfileScreens.h"
#include "profile/ThemeConfig.h"

namespace Tessel {

class ThemeButton : public engine::Component {
public:
    ThemeConfig currentSelectedTheme;
    engine::Ref<engine::Text> txtThemeName;
    engine::Ref<engine::Image> imgBg;
    engine::Ref<engine::Image> imgBlockSample;
    engine::Ref<engine::GameObject> btnSelect;
    engine::Ref<engine::GameObject> btnUnlock;
    engine::Ref<engine::GameObject> btnActive;
    /// Frame of the active theme.
    engine::Ref<engine::GameObject> imgBorder;
    engine::Ref<engine::GameObject> gemsIcon;
    engine::Ref<engine::Text> txtUnlockPrice;
    /// A padlock shown on locked themes (optional).
    engine::Ref<engine::GameObject> imgLock;
    /// The screen controller, handed by the theme screen that made the button.
    engine::Ref<IProfileScreens> screens;
    /// The player's services, handed by the screen that lists it.
    AppServices services;
    bool isActiveTheme = false;
    bool isUnlockedTheme = false;
    /// Seconds from paying to showing the select button.
    static constexpr float kUnlockShowDelay = 1.2f;

    /// Shows `settings` as unlocked or locked, and as the active theme or not.
    void SetTheme(const ThemeConfig& settings, bool unlockStatus, bool isActive = false);
    /// Whether the theme of that name has been unlocked (its key holds 1).
    static bool IsUnlocked(const std::string& themeName);
    /// Applies an unlocked theme, or tries to buy a locked one.
    void OnThemeButtonPressed();
    /// Moves the frame and the active button when the current theme changes.
    void OnThemeChanged(const std::string& themeName);

    /// Follows theme changes while shown, catching up with any made while hidden.
    void OnEnable() override;
    /// Stops following theme changes.
    void OnDisable() override;

private:
    void ShowUnlocked();
    void ShowActive(bool active);
    engine::Color EntryColor(const std::string& tag) const;
    void ColorPill(engine::GameObject* pill, const std::string& tag) const;
    engine::Connection themeChanged_;
};

}  // namespace Tessel
