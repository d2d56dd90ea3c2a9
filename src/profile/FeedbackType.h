#pragma once
// The kinds of vibration feedback the game asks for.

namespace Tessel::HapticFeedback {

enum class FeedbackType { LightImpact = 0, MediumImpact = 1, HeavyImpact = 2, Selection = 3, Success = 4, Warning = 5, Failure = 6 };

}  // namespace Tessel::HapticFeedback
