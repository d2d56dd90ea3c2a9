#pragma once
// One rewarded advert of an ad network: loaded with a request, shown once, and reporting when
// the player earned its reward.
#include <functional>
#include <map>
#include <string>

/// What an advert request carries; the default one is what the game always sends.
struct AdRequest {
    std::map<std::string, std::string> extras;
};

class IRewardedAd {
public:
    virtual ~IRewardedAd() = default;
    /// Subscribes `onEarned`, called once the player watched the advert to the end.
    virtual void OnUserEarnedReward(std::function<void()> onEarned) = 0;
    /// Starts loading with `request`; a failed load stays unloaded.
    virtual void Load(const AdRequest& request) = 0;
    /// Shows the advert when it is loaded; otherwise nothing happens.
    virtual void Show() = 0;
    /// Whether a load finished and the advert has not been shown yet.
    virtual bool IsLoaded() const = 0;
};
