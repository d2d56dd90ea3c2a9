#pragma once
// Rewarded adverts: the player chooses to watch one and, once the network says the reward was
// earned, gets 25 gems or one extra dice roll. The only place that talks to the ad network.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "services/IAdClient.h"
#include "utils/Singleton.h"

class AdsManager : public Tessel::Singleton<AdsManager> {
public:
    enum RewardType : int32_t { coins = 0, roll = 1, NumberOfRewards = 2 };

    /// Raised with the tag of an advert shown through ShowRewardedForTag once it was watched to the end.
    static inline engine::Event<std::string> OnRewardedAdRewardedEvent;

    /// What a "roll" reward pays: one dice roll, handed in by the scene, since the dice sit
    /// above the adverts. Unset, the reward pays nothing.
    std::function<void()> addRoll;

    /// The advert most recently requested.
    std::shared_ptr<IRewardedAd> rewarded;
    /// The type of the advert most recently shown; decides the reward when it arrives.
    RewardType currentReward = coins;
    /// The tag of the advert most recently shown, "" when it was shown for a reward type.
    std::string currentTag;
    /// Rewards paid out in this run (gems, rolls and tags alike).
    int rewardsGiven = 0;

    void Awake() override;
    /// Shows the loaded advert for `type`'s reward and starts loading the next one at once.
    void ShowRewarded(RewardType type);
    /// The same for the type's integer value, the entry for interface buttons (0 gems, 1 a roll).
    void ShowRewarded(int type);
    /// Shows the loaded advert for `tag`; watched to the end it raises OnRewardedAdRewardedEvent(tag).
    void ShowRewardedForTag(const std::string& tag);
    /// Loads a fresh rewarded advert, replacing the previous one.
    void RequestRewarded();
    /// Replaces the ad network client (the local one is made on creation) and requests an advert with it.
    void UseClient(std::unique_ptr<IAdClient> newClient);
    /// The client in use; null before Awake.
    IAdClient* Client() const { return client.get(); }
    /// Whether the requested advert has loaded.
    bool IsLoaded() const { return rewarded && rewarded->IsLoaded(); }
    /// Whether an advert is on screen.
    bool IsShowing() const { return client && client->IsShowing(); }

private:
    void Show();
    void OnReward();

    std::unique_ptr<IAdClient> client;
};
