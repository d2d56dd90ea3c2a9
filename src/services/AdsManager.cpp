#include "services/AdsManager.h"

#include "engine/Resources.h"
#include "profile/CurrencyManager.h"
#include "services/AdsSettings.h"
#include "services/LocalAdClient.h"

namespace {
constexpr int kGemsPerAdvert = 25;

std::string RewardedUnitId() {
    auto settings = engine::Resources::Load<AdsSettings>("AdsSettings");
    return settings ? settings->rewardedAdUnitId : AdsSettings{}.rewardedAdUnitId;
}
}  // namespace

void AdsManager::Awake() {
    if (!client) {
        auto settings = engine::Resources::Load<AdsSettings>("AdsSettings");
        client = std::make_unique<LocalAdClient>(this, settings ? *settings : AdsSettings{});
    }
    client->Initialize([] {});
    RequestRewarded();
}

void AdsManager::UseClient(std::unique_ptr<IAdClient> newClient) {
    if (!newClient) return;
    client = std::move(newClient);
    client->Initialize([] {});
    RequestRewarded();
}

void AdsManager::RequestRewarded() {
    if (!client) return;
    rewarded = client->CreateRewarded(RewardedUnitId());
    if (!rewarded) return;
    // A reward may arrive after the manager is gone (the advert outlives it on screen).
    rewarded->OnUserEarnedReward([self = engine::Ref<AdsManager>(this)] {
        if (self) self->OnReward();
    });
    rewarded->Load(client->DefaultRequest());
}

void AdsManager::ShowRewarded(RewardType type) {
    currentReward = type;
    currentTag.clear();
    Show();
}

void AdsManager::ShowRewarded(int type) { ShowRewarded(static_cast<RewardType>(type)); }

void AdsManager::ShowRewardedForTag(const std::string& tag) {
    currentTag = tag;
    Show();
}

void AdsManager::Show() {
    // No check that the advert finished loading: an unloaded one shows nothing and pays nothing,
    // and the next one starts loading at once either way.
    if (rewarded) rewarded->Show();
    RequestRewarded();
}

void AdsManager::OnReward() {
    if (!currentTag.empty()) {
        ++rewardsGiven;
        OnRewardedAdRewardedEvent.Raise(currentTag);
        return;
    }
    if (currentReward == roll) {
        ++rewardsGiven;
        if (addRoll) addRoll();
    } else if (currentReward == coins) {
        ++rewardsGiven;
        Tessel::CurrencyManager::Instance()->AddGems(kGemsPerAdvert);
    }
}
