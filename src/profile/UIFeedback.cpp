/*
 * Passes feedback requests on to the audio controller and the haptic generator. Sounds go straight
 * through, whatever the vibration switch says, while each haptic pulse first asks
 * VibrationEnabled.
 */
#include "profile/UIFeedback.h"

#include "profile/AudioController.h"
#include "profile/HapticFeedbackGenerator.h"
#include "profile/ProfileManager.h"

namespace Tessel {

using HapticFeedback::FeedbackType;
using HapticFeedback::HapticFeedbackGenerator;

void UIFeedback::PlayButtonPressEffect() { AudioController::Instance()->PlayButtonClickSound(); }
void UIFeedback::PlayBlockShapePickEffect() { AudioController::Instance()->PlayBlockShapePickSound(); }
void UIFeedback::PlayBlockShapePlaceEffect() { AudioController::Instance()->PlayBlockShapePlaceSound(); }
void UIFeedback::PlayBlockShapeResetEffect() { AudioController::Instance()->PlayBlockShapeResetSound(); }

bool UIFeedback::VibrationEnabled() {
    ProfileManager* profile = ProfileManager::Instance();
    // No profile manager counts as vibration off.
    return profile && profile->IsVibrationEnabled();
}

void UIFeedback::PlayHapticLight() {
    // The switch is read at each pulse, so a change in the settings counts from the next call on.
    if (VibrationEnabled()) HapticFeedbackGenerator::Haptic(FeedbackType::LightImpact);
}

void UIFeedback::PlayHapticMedium() {
    if (VibrationEnabled()) HapticFeedbackGenerator::Haptic(FeedbackType::MediumImpact);
}

void UIFeedback::PlayHapticHeavy() {
    if (VibrationEnabled()) HapticFeedbackGenerator::Haptic(FeedbackType::HeavyImpact);
}

}  // namespace Tessel
