#pragma once
// The flight of gems between a place on screen and the balance button: the root of the
// "RewardAnimation" template. Its gem icons fly one after another to elementMovePosition,
// and the whole object removes itself once the last gem has arrived.
#include <vector>

#include "engine/Engine.h"

namespace Tessel {

class RewardAddAnimation : public engine::Component {
public:
    /// The gem icons, in the order they fly (at least ten).
    std::vector<engine::Ref<engine::RectTransform>> allElements;
    /// World position the gems fly to.
    engine::Vector3 elementMovePosition{0, 0, 0};

    /// Sets the destination and starts the flight after `delay` seconds.
    void PlayGemsBalanceUpdateAnimation(engine::Vector3 toPosition, float delay);

    /// Seconds one gem takes to arrive.
    static constexpr float kFlightTime = 0.5f;
    /// Seconds between two gems setting off.
    static constexpr float kStagger = 0.05f;
    /// How many of the icons fly.
    static constexpr int kFlyingElements = 10;

private:
    engine::Coroutine Flight(float delay);
};

}  // namespace Tessel
