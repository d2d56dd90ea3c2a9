/*
 * Fills the container with one button per usable catalogue entry, each marked as locked, unlocked
 * or current, and passes the balance display and closing on to the screen controller. The buttons
 * are built in Awake, so the container, services and screen controller must be set before it runs.
 * Afterwards the buttons follow theme changes by themselves; nothing here refreshes them.
 */
#include "profile/SelectTheme.h"

#include "engine/Prefs.h"
#include "profile/ProfileManager.h"
#include "profile/ThemeButton.h"
#include "profile/ThemeManager.h"
#include "profile/UIFeedback.h"
#include "utils/InputManager.h"

namespace Tessel {

using namespace engine;

void SelectTheme::Awake() { BuildButtons(); }

void SelectTheme::BuildButtons() {
    ThemeManager* themes = services.theme.get();
    Scene* scene = Scene::Current();
    // An empty current name means no catalogue theme is in force, as when themes are switched off,
    // so the list stays empty.
    if (!themes || !scene || !listContainer || themes->GetCurrentThemeName().empty()) return;
    if (!scene->HasTemplate(themeButtonTemplate)) return;
    const std::string current = themes->GetCurrentThemeName();
    for (const ThemeConfig& entry : ThemeManager::GetThemeConfigs()) {
        if (!entry.isEnabled || entry.themeName.empty() || !entry.uiTheme) continue;
        GameObject* go = scene->Instantiate(Template{themeButtonTemplate}, listContainer.get());
        if (!go) continue;
        go->name = entry.themeName;
        go->transform()->SetLocalScale(Vector3::one());
        if (RectTransform* rt = go->rectTransform()) rt->SetAnchoredPosition3D({0, 0, 0});
        go->SetAsLastSibling();
        go->SetActive(true);
        // The flag is written before IsUnlocked reads it on the next line; in the other order a
        // free theme could show as locked on the first visit.
        if (entry.defaultStatus == 1) Prefs::SetInt(ProfileManager::ThemeUnlockStatusKey(entry.themeName), 1);
        const bool unlocked = ThemeButton::IsUnlocked(entry.themeName);
        if (ThemeButton* button = go->GetComponent<ThemeButton>()) {
            button->screens = screens;  // the buttons are this screen's: they get what it was handed
            // Must precede SetTheme, which looks up the translated theme name through these
            // services.
            button->services = services;
            button->SetTheme(entry, unlocked, entry.themeName == current);
            themeButtons.emplace_back(button);
        }
    }
}

void SelectTheme::OnEnable() {
    if (screens) screens->EnableCurrencyBalanceButton();
}

void SelectTheme::LateUpdate() {
    if (screens) screens->KeepBalanceOver(gameObject());
}

void SelectTheme::OnDisable() {
    if (screens) screens->DisableCurrencyBalanceButtonAfter(0.1f);
}

void SelectTheme::OnCloseButtonPressed() {
    if (!InputManager::canInput(0.25f, true)) return;
    if (feedback) feedback->PlayButtonPressEffect();
    if (screens) screens->Close(gameObject());
}

}  // namespace Tessel
