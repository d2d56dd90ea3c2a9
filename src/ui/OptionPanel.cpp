/*
 * Handles the option buttons of the home screen: some open another screen through the controller,
 * others switch between two configured themes. The screen buttons and the light/dark button share
 * one gate, while the toggle handler bypasses it. Theme code goes through one lookup for the
 * manager and one comparison by name, and does nothing when no manager is found.
 */
#include "ui/OptionPanel.h"

#include "profile/ThemeManager.h"
#include "profile/UIFeedback.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"
#include "utils/InputManager.h"

namespace Tessel {

namespace {

/// Gate, press effect and the touch block of 0.25 s every option press makes.
bool Accept(const AppServices& services) {
    // A refused press returns here, before it can start a touch block of its own.
    if (!UIExtentions::AcceptPress(services.feedback.get())) return false;
    if (InputManager* input = InputManager::Instance()) input->DisableTouchForDelay(0.25f);
    return true;
}

void Open(const engine::Ref<engine::GameObject>& screen) {
    if (screen) UIExtentions::Activate(screen.get());
}

}  // namespace

ThemeManager* OptionPanel::Manager() const { return themeM ? themeM.get() : services.theme.get(); }

bool OptionPanel::Is(const ThemeManager& m, const ThemeConfig& theme) {
    // Themes match by the name of their UI theme, not by identity; if either side has none, the
    // answer is false.
    return m.currentUITheme && theme.uiTheme && m.currentUITheme->name == theme.uiTheme->name;
}

void OptionPanel::Start() {
    ThemeManager* m = Manager();
    if (themeSettingButton && m && !m->UIThemeEnabled) themeSettingButton->SetActive(false);
}

void OptionPanel::OnEnable() {
    ThemeManager* m = Manager();
    // Anything other than theme2 gets the light picture, including a current theme that is neither
    // of the two.
    if (btnTheme && m) btnTheme->sprite = Is(*m, theme2) ? btnDark : btnLight;
}

void OptionPanel::OnSettingsButtonPressed() {
    if (!Accept(services)) return;
    if (UIController* ui = screens.get()) Open(ui->settingScreen);
}

void OptionPanel::OnSelectLangaugeButtonPressed() {
    if (!Accept(services)) return;
    if (UIController* ui = screens.get()) Open(ui->lanagueSelectionScreen);
}

void OptionPanel::OnRateButtonPressed() {
    if (!Accept(services)) return;
    if (UIController* ui = screens.get()) Open(ui->reviewScreen);
}

void OptionPanel::OnThemeSelectionButtonPressed() {
    if (!Accept(services)) return;
    if (UIController* ui = screens.get()) Open(ui->selectThemeScreen);
}

void OptionPanel::OnThemeButtonPressed() {
    if (!Accept(services)) return;
    ThemeManager* m = Manager();
    if (!m) return;
    // The picture changes only together with the theme, so a third theme leaves both untouched.
    if (Is(*m, theme1)) {
        m->SetTheme(theme2);
        if (btnTheme) btnTheme->sprite = btnDark;
    } else if (Is(*m, theme2)) {
        m->SetTheme(theme1);
        if (btnTheme) btnTheme->sprite = btnLight;
    }
}

void OptionPanel::OnThemeToggle(bool toggle) {
    if (UIFeedback* fb = services.feedback.get()) fb->PlayButtonPressEffect();
    if (ThemeManager* m = Manager()) m->SetTheme(toggle ? theme2 : theme1);
}

}  // namespace Tessel
