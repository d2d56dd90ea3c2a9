#include "profile/DailyRewards.h"

#include "profile/DailyRewardManager.h"
#include "profile/DailyRewardPanel.h"
#include "profile/UIFeedback.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"
#include "utils/InputManager.h"

namespace Tessel {

using namespace engine;

void DailyRewards::OnEnable() {
    if (UIController* ui = UIController::Instance()) ui->EnableCurrencyBalanceButton();
    DailyRewardManager* manager = DailyRewardManager::Instance();
    PrepareStrip(manager ? manager->currentRewardDay : 1);
}

void DailyRewards::LateUpdate() { KeepBalanceOver(gameObject()); }

void DailyRewards::KeepBalanceOver(GameObject* screen) {
    UIController* ui = UIController::Existing();
    if (!ui || !screen) return;
    for (GameObject* layer : {ui->currencyBalanceButton.get(), ui->RuntimeEffectSpawnParent.get()})
        if (layer && layer->parent() == screen->parent() && layer->GetSiblingIndex() < screen->GetSiblingIndex())
            layer->SetSiblingIndex(screen->GetSiblingIndex());
}

void DailyRewards::OnDisable() {
    UIController* ui = UIController::Existing();
    if (!ui) return;
    ui->Invoke("DisableCurrencyBalanceButton", 0.1f, [ref = Ref<UIController>(ui)] {
        if (ref) ref->DisableCurrencyBalanceButton();
    });
}

void DailyRewards::PrepareStrip(int day) {
    const std::vector<int> table = DailyRewardManager::RewardTable();
    const std::vector<int> days = DailyRewardManager::ShownDays(day, static_cast<int>(allDayRewards.size()));
    for (size_t i = 0; i < allDayRewards.size(); ++i)
        if (DailyRewardPanel* panel = allDayRewards[i].get())
            panel->SetReward(days[i], day, DailyRewardManager::RewardForDay(table, days[i]));
}

void DailyRewards::OnCloseButtonPressed() {
    if (!InputManager::canInput(0.25f, true)) return;
    if (UIFeedback* fb = UIFeedback::Instance()) fb->PlayButtonPressEffect();
    UIExtentions::Deactivate(gameObject());
}

void DailyRewards::OnContinueButtonPressed() { OnCloseButtonPressed(); }

}  // namespace Tessel
