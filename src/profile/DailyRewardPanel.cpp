/*
 * Dresses one day of the reward strip as past, today or future, and pays today's reward after a
 * delay. SetReward compares the panel's day with the streak day, chooses pictures, theme tags and
 * opacity, and schedules PayOut for today only. PayOut asks the manager whether today is already
 * collected, adds the gems, then has the manager record the collection.
 */
#include "profile/DailyRewardPanel.h"

#include "profile/CurrencyManager.h"
#include "profile/DailyRewardManager.h"
#include "profile/ImageColorTag.h"
#include "profile/LocalizationExtentions.h"
#include "profile/TextColorTag.h"

namespace Tessel {

using namespace engine;
using Localization::LocalizationExtentions;

namespace {
// Points an element's theme tag at another colour and applies it at once.
template <class Tag>
void Retag(GameObject* go, const std::string& colorTag) {
    Tag* tag = go ? go->GetComponent<Tag>() : nullptr;
    if (!tag || tag->colorTag == colorTag) return;
    tag->colorTag = colorTag;
    tag->ApplyTag();
}
}  // namespace

void DailyRewardPanel::Awake() {
    if (!backImage) backImage = GetComponent<Image>();
    // Remembered before a past day can put the white picture into the same image; SetReward needs
    // the original to switch back.
    if (!coins && imgCoins) coins = imgCoins->sprite;
}

void DailyRewardPanel::SetReward(int shownDay, int currentRewardDay, int reward) {
    if (!backImage) backImage = GetComponent<Image>();
    day = shownDay;
    rewardAmount = reward;
    if (txtDay) LocalizationExtentions::SetFormattedTextWithTag(txtDay.get(), "txtDay_FR", std::to_string(shownDay), "");
    if (txtReward) txtReward->text = std::to_string(reward);
    // A panel can be laid out again while a payment is pending; without this the old timer would
    // pay for whatever day the panel shows next.
    CancelInvoke("PayOut");
    // With the streak at day 5, panels 3 and 4 are past, 5 is today, and 6 and 7 are future.
    if (shownDay > currentRewardDay) {
        status = Status::Future;
        if (imgCheckmark) imgCheckmark->gameObject()->SetActive(false);
        if (imgCoins && coins) imgCoins->SetSprite(coins);
        SetBackground(2);
        SetOpacity(1.0f);
    } else if (shownDay < currentRewardDay) {
        status = Status::Past;
        if (imgCheckmark) imgCheckmark->gameObject()->SetActive(true);
        if (imgCoins && whiteCoins) imgCoins->SetSprite(whiteCoins);
        SetBackground(0);
        SetOpacity(0.8f);
    } else {
        status = Status::Today;
        if (imgCheckmark) imgCheckmark->gameObject()->SetActive(true);
        if (imgCoins && coins) imgCoins->SetSprite(coins);
        SetBackground(1);
        SetOpacity(1.0f);
        Invoke("PayOut", kPayDelay, [this] { PayOut(); });
    }
}

void DailyRewardPanel::PayOut() {
    // The screen can open twice on one return (two checks in a row): the day pays once.
    if (!manager || manager->CollectedToday()) return;
    if (screens && GemsRewardPlacement)
        screens->PlayAddGemsAnimationAtPosition(GemsRewardPlacement->transform()->position(), 0);
    // Added in 64 bits and then clamped, so a huge table amount cannot overflow; a reward of 100
    // pays 350.
    if (CurrencyManager* gems = currency.get()) gems->AddGems(CurrencyManager::ClampGems(int64_t(rewardAmount) + DailyRewardManager::kBonusGems));
    // From here on CollectedToday is true, which turns away a later PayOut on the same date.
    manager->SaveCollectRewardInfo();
}

void DailyRewardPanel::SetOpacity(float alpha) {
    if (CanvasGroup* group = GetComponent<CanvasGroup>()) group->alpha = alpha;
}

void DailyRewardPanel::SetBackground(size_t index) {
    // Each list may be shorter than three entries; an index past its end leaves that part of the
    // look as it was.
    if (backImage && index < sprites.size() && sprites[index]) backImage->SetSprite(sprites[index]);
    if (backImage && index < backColorTags.size()) Retag<ImageColorTag>(backImage->gameObject(), backColorTags[index]);
    if (index < textColorTags.size()) {
        if (txtDay) Retag<TextColorTag>(txtDay->gameObject(), textColorTags[index]);
        if (txtReward) Retag<TextColorTag>(txtReward->gameObject(), textColorTags[index]);
    }
}

}  // namespace Tessel
