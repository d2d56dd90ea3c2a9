#pragma once
// One advert of the local ad network: loaded after a delay (or failing to), shown on the
// scene's advert card, and earning its reward when the card's countdown runs out.
#include <functional>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "services/AdsSettings.h"
#include "services/IRewardedAd.h"

namespace engine {
class Component;
}

class LocalRewardedAd : public IRewardedAd, public std::enable_shared_from_this<LocalRewardedAd> {
public:
    enum class State { Idle, Loading, Loaded, Failed, Shown };

    LocalRewardedAd(engine::Component* host, std::shared_ptr<const AdsSettings> settings, std::string unitId);

    void OnUserEarnedReward(std::function<void()> onEarned) override;
    /// Loads after the settings' delay from `host`; fails when the settings say so or no host is left.
    void Load(const AdRequest& request) override;
    /// Puts the advert on the scene's card when loaded and a card exists; else nothing.
    void Show() override;
    bool IsLoaded() const override { return state == State::Loaded; }

    /// Called by the card when the countdown ran out: reports the reward, once.
    void Earn();
    State GetState() const { return state; }
    const std::string& UnitId() const { return unitId; }

private:
    engine::Ref<engine::Component> host;
    std::shared_ptr<const AdsSettings> settings;
    std::string unitId;
    std::function<void()> onEarned;
    State state = State::Idle;
    bool earned = false;
};
