/*
 * Runs the flight as one coroutine that reads the stored destination again for each gem, so a
 * second call also redirects gems still waiting to leave.
 */
#include "ui/RewardAddAnimation.h"

#include "utils/tween/TSTweenExtentions.h"

namespace Tessel {

using namespace engine;

void RewardAddAnimation::PlayGemsBalanceUpdateAnimation(Vector3 toPosition, float delay) {
    elementMovePosition = toPosition;
    StartCoroutine(Flight(delay));
}

Coroutine RewardAddAnimation::Flight(float delay) {
    co_await Seconds(delay);
    const int count = std::min<int>(kFlyingElements, static_cast<int>(allElements.size()));
    for (int i = 0; i < count; ++i) {
        if (RectTransform* element = allElements[static_cast<size_t>(i)].get())
            UITween::TSTweenExtentions::Position(element, elementMovePosition, kFlightTime);
        // This wait follows the last gem too: with ten, it leaves about 0.45 s after the delay,
        // lands at 0.95, and the object goes at 1.0.
        co_await Seconds(kStagger);
    }
    // The last gem has landed by now (it set off one stagger ago).
    co_await Seconds(kFlightTime);
    engine::Destroy(gameObject());
}

}  // namespace Tessel
