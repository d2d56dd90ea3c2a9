/*
 * Hands out local rewarded adverts that need no network, and reads from the on-screen card whether
 * one is showing.
 */
#include "services/LocalAdClient.h"

#include "engine/Component.h"
#include "services/LocalAdvertCard.h"
#include "services/LocalRewardedAd.h"

// Copies the settings to the heap, since AdsManager::Awake passes a temporary that ends with the
// call.
LocalAdClient::LocalAdClient(engine::Component* host, const AdsSettings& settings)
    : host(host), settings(std::make_shared<AdsSettings>(settings)) {}

void LocalAdClient::Initialize(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

std::shared_ptr<IRewardedAd> LocalAdClient::CreateRewarded(const std::string& unitId) {
    return std::make_shared<LocalRewardedAd>(host.get(), settings, unitId);
}

bool LocalAdClient::IsShowing() const {
    LocalAdvertCard* card = Card();
    return card && card->IsShowing();
}

LocalAdvertCard* LocalAdClient::Card() { return LocalAdvertCard::OnScreen(); }
