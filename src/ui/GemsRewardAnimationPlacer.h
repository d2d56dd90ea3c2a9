#pragma once
// Gems resting on a reward panel: while the panel is shown it holds a "RewardAnimation" of
// its own, and it keeps fingers off the panel for a moment so the reward is seen.
#include "engine/Engine.h"

namespace Tessel {

class RewardAddAnimation;

class GemsRewardAnimationPlacer : public engine::Component {
public:
    /// The animation this panel made, or none.
    engine::Ref<RewardAddAnimation> rewardAddAnimation;

    /// Seconds touch stays blocked after the panel appears.
    static constexpr float kTouchBlock = 1.0f;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tessel
