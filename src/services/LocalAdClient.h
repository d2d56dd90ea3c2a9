#pragma once
// The ad network of a build without one: adverts "load" after a short delay and play as a
// full-screen card in the scene ("Advert") with a countdown. Watched to the end, the advert
// earns its reward; closed early, it earns nothing. Loads can be made to fail for testing.
#include <memory>

#include "engine/Object.h"
#include "services/AdsSettings.h"
#include "services/IAdClient.h"

namespace engine {
class Component;
}
class LocalAdvertCard;

class LocalAdClient : public IAdClient {
public:
    /// `host` runs the delayed loads (any live component; the advert manager in the game).
    LocalAdClient(engine::Component* host, const AdsSettings& settings);

    /// Ready at once: there is nothing to set up.
    void Initialize(std::function<void()> onComplete) override;
    /// A local advert, loaded with the settings in force when its load starts.
    std::shared_ptr<IRewardedAd> CreateRewarded(const std::string& unitId) override;
    /// Whether the advert card is on screen.
    bool IsShowing() const override;

    /// Makes every later load fail (true) or succeed (false).
    void SetFailLoads(bool fail) { settings->failLoads = fail; }
    /// Whether loads fail.
    bool FailLoads() const { return settings->failLoads; }

    /// The scene's advert card, or null when the scene has none.
    static LocalAdvertCard* Card();

private:
    engine::Ref<engine::Component> host;
    std::shared_ptr<AdsSettings> settings;
};
