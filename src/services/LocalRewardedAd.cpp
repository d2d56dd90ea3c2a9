/*
 * Carries one advert from Idle through Loading to Loaded or Failed, and from Loaded to Shown. Load
 * must come first, Show hands the card a callback to Earn, and Earn passes the reward on once.
 */
#include "services/LocalRewardedAd.h"

#include <algorithm>

#include "engine/Component.h"
#include "services/LocalAdvertCard.h"

LocalRewardedAd::LocalRewardedAd(engine::Component* host, std::shared_ptr<const AdsSettings> settings,
                                 std::string unitId)
    : host(host), settings(std::move(settings)), unitId(std::move(unitId)) {}

void LocalRewardedAd::OnUserEarnedReward(std::function<void()> fn) { onEarned = std::move(fn); }

void LocalRewardedAd::Load(const AdRequest& request) {
    (void)request;
    // No path leads back to Idle, so a failed advert cannot be loaded again.
    if (state != State::Idle) return;
    engine::Component* owner = host.get();
    if (!owner) {
        state = State::Failed;
        return;
    }
    state = State::Loading;
    // Each advert loads under its own name, so a newer request never cancels an older load.
    static int loads = 0;
    // Weak, so a pending load does not keep a discarded advert alive.
    std::weak_ptr<LocalRewardedAd> self = weak_from_this();
    owner->Invoke("LocalAdvertLoad" + std::to_string(++loads), std::max(0.0f, settings->loadSeconds), [self] {
        if (auto ad = self.lock(); ad && ad->state == State::Loading)
            ad->state = ad->settings->failLoads ? State::Failed : State::Loaded;
    });
}

void LocalRewardedAd::Show() {
    if (state != State::Loaded) return;
    LocalAdvertCard* card = LocalAdvertCard::OnScreen();
    // The state stays Loaded here, so Show can be tried again once a card is free.
    if (!card || card->IsShowing()) return;
    state = State::Shown;
    card->Present([ad = shared_from_this()] { ad->Earn(); }, settings->advertSeconds);
}

void LocalRewardedAd::Earn() {
    if (earned) return;
    earned = true;
    if (onEarned) onEarned();
}
