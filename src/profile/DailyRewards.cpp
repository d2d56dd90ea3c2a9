/*
 * Runs the daily reward screen: enabling it shows the balance and lays out the strip, and the
 * panel for today then pays without a button press. Both buttons share one closing path.
 */
#include "profile/DailyRewards.h"

#include "profile/DailyRewardManager.h"
#include "profile/DailyRewardPanel.h"
#include "profile/UIFeedback.h"
#include "utils/InputManager.h"

namespace Tessel {

using namespace engine;

void DailyRewards::OnEnable() {
    if (screens) screens->EnableCurrencyBalanceButton();
    PrepareStrip(manager ? manager->currentRewardDay : 1);
}

void DailyRewards::LateUpdate() {
    if (screens) screens->KeepBalanceOver(gameObject());
}

void DailyRewards::OnDisable() {
    if (screens) screens->DisableCurrencyBalanceButtonAfter(0.1f);
}

void DailyRewards::PrepareStrip(int day) {
    const std::vector<int> table = manager ? manager->RewardTable() : std::vector<int>{};
    // One day is returned per panel, so both lists share the index and an empty panel slot still
    // uses up its day. For streak day 0 the strip starts at day 1, so every panel is a future one
    // and none pays.
    const std::vector<int> days = DailyRewardManager::ShownDays(day, static_cast<int>(allDayRewards.size()));
    for (size_t i = 0; i < allDayRewards.size(); ++i)
        if (DailyRewardPanel* panel = allDayRewards[i].get())
            panel->SetReward(days[i], day, DailyRewardManager::RewardForDay(table, days[i]));
}

void DailyRewards::OnCloseButtonPressed() {
    if (!InputManager::canInput(0.25f, true)) return;
    if (feedback) feedback->PlayButtonPressEffect();
    if (screens) screens->Close(gameObject());
}

void DailyRewards::OnContinueButtonPressed() { OnCloseButtonPressed(); }

}  // namespace Tessel
