#pragma once
// The one place screens and pieces ask for feedback: press, pick, place and reset sounds, and
// light, medium and heavy vibration pulses (only while vibration is on).
#include "utils/Singleton.h"

namespace Tessel {

class UIFeedback : public Singleton<UIFeedback> {
public:
    /// The button-press sound (no vibration).
    void PlayButtonPressEffect();
    void PlayBlockShapePickEffect();
    void PlayBlockShapePlaceEffect();
    void PlayBlockShapeResetEffect();
    /// A light pulse, while vibration is on.
    void PlayHapticLight();
    /// A medium pulse, while vibration is on.
    void PlayHapticMedium();
    /// A heavy pulse, while vibration is on.
    void PlayHapticHeavy();

    /// Whether vibration pulses may fire now (the profile's vibration switch).
    static bool VibrationEnabled();
};

}  // namespace Tessel
