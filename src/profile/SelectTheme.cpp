#include "profile/SelectTheme.h"

#include "engine/Prefs.h"
#include "profile/DailyRewards.h"
#include "profile/ProfileManager.h"
#include "profile/ThemeButton.h"
#include "profile/ThemeManager.h"
#include "profile/UIFeedback.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"
#include "utils/InputManager.h"

namespace Tessel {

using namespace engine;

void SelectTheme::Awake() { BuildButtons(); }

void SelectTheme::BuildButtons() {
    ThemeManager* themes = ThemeManager::Instance();
    Scene* scene = Scene::Current();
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
        if (entry.defaultStatus == 1) Prefs::SetInt(ProfileManager::ThemeUnlockStatusKey(entry.themeName), 1);
        const bool unlocked = ThemeButton::IsUnlocked(entry.themeName);
        if (ThemeButton* button = go->GetComponent<ThemeButton>()) {
            button->SetTheme(entry, unlocked, entry.themeName == current);
            themeButtons.emplace_back(button);
        }
    }
}

void SelectTheme::OnEnable() {
    if (UIController* ui = UIController::Instance()) ui->EnableCurrencyBalanceButton();
}

void SelectTheme::LateUpdate() { DailyRewards::KeepBalanceOver(gameObject()); }

void SelectTheme::OnDisable() {
    UIController* ui = UIController::Existing();
    if (!ui) return;
    ui->Invoke("DisableCurrencyBalanceButton", 0.1f, [ref = Ref<UIController>(ui)] {
        if (ref) ref->DisableCurrencyBalanceButton();
    });
}

void SelectTheme::OnCloseButtonPressed() {
    if (!InputManager::canInput(0.25f, true)) return;
    if (UIFeedback* fb = UIFeedback::Instance()) fb->PlayButtonPressEffect();
    UIExtentions::Deactivate(gameObject());
}

}  // namespace Tessel
