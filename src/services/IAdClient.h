#pragma once
// The seam between the game and an ad network: the advert manager talks to the network only
// through this, so a real network's client can be dropped in for the local one.
#include <functional>
#include <memory>
#include <string>

#include "services/IRewardedAd.h"

class IAdClient {
public:
    virtual ~IAdClient() = default;
    /// Initialises the network; `onComplete` runs once it is ready.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    /// A new, unloaded rewarded advert for the network's unit `unitId`.
    virtual std::shared_ptr<IRewardedAd> CreateRewarded(const std::string& unitId) = 0;
    /// The request every advert is loaded with.
    virtual AdRequest DefaultRequest() const { return {}; }
    /// Whether an advert is on screen now.
    virtual bool IsShowing() const = 0;
};
