/*
 * Passes sound requests to `audio` and pulse requests to the haptic generator, where each pulse
 * first has to pass the profile's vibration switch.
 */
#include "profile/UIFeedback.h"

#include "profile/AudioController.h"
#include "profile/HapticFeedbackGenerator.h"
#include "profile/ProfileManager.h"

namespace Tessel {

using HapticFeedback::FeedbackType;
using HapticFeedback::HapticFeedbackGenerator;

void UIFeedback::PlayButtonPressEffect() {
    // Without an audio controller the request is dropped silently.
    if (audio) audio->PlayButtonClickSound();
}
void UIFeedback::PlayBlockShapePickEffect() {
    if (audio) audio->PlayBlockShapePickSound();
}
void UIFeedback::PlayBlockShapePlaceEffect() {
    if (audio) audio->PlayBlockShapePlaceSound();
}
void UIFeedback::PlayBlockShapeResetEffect() {
    if (audio) audio->PlayBlockShapeResetSound();
}

// A missing profile counts as vibration off, so no pulse fires until `profile` is set.
bool UIFeedback::VibrationEnabled() const {
    return profile && profile->IsVibrationEnabled();
}

void UIFeedback::PlayHapticLight() {
    // Asked anew on each call; no copy of the switch is kept here.
    if (VibrationEnabled()) HapticFeedbackGenerator::Haptic(FeedbackType::LightImpact);
}

void UIFeedback::PlayHapticMedium() {
    if (VibrationEnabled()) HapticFeedbackGenerator::Haptic(FeedbackType::MediumImpact);
}

void UIFeedback::PlayHapticHeavy() {
    if (VibrationEnabled()) HapticFeedbackGenerator::Haptic(FeedbackType::HeavyImpact);
}

}  // namespace Tessel
