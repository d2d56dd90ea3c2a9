#pragma once
// The one place screens and pieces ask for feedback: press, pick, place and reset sounds, and
// light, medium and heavy vibration pulses (only while vibration is on).
#include "engine/Object.h"
#include "utils/Singleton.h"

namespace Tessel {

class AudioController;
class ProfileManager;

class UIFeedback : public Singleton<UIFeedback> {
public:
    /// The effects it plays and the profile whose vibration switch it follows; handed by its builder.
    engine::Ref<AudioController> audio;
    engine::Ref<ProfileManager> profile;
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
    bool VibrationEnabled() const;
};

}  // namespace Tessel
