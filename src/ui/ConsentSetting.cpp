/*
 * Runs the consent screen: it marks consent as required on waking, opens the privacy policy and
 * closes on either answer.
 */
#include "ui/ConsentSetting.h"

#include "engine/Prefs.h"
#include "profile/ProfileManager.h"
#include "profile/UIFeedback.h"
#include "ui/UIExtentions.h"

namespace Tessel {

namespace {
bool Accept(const AppServices& services) { return UIExtentions::AcceptPress(services.feedback.get()); }
}  // namespace

void ConsentSetting::Awake() { engine::Prefs::SetInt(ProfileManager::Keys::consentRequired, 1); }

engine::Coroutine ConsentSetting::OpenAfterDelay(std::string url) {
    return UIExtentions::OpenURLAfterDelay(std::move(url));
}

void ConsentSetting::OnPrivacyPolicyButtonPressed() {
    if (!Accept(services)) return;
    // The address is read at the press and passed by value, so the coroutine has its own string.
    if (ProfileManager* profile = services.profile.get())
        StartCoroutine(OpenAfterDelay(profile->GetAppSettings()->privacyPolicyURL));
}

// Both answers come here and have the same effect: the screen is hidden.
void ConsentSetting::Close() {
    if (Accept(services)) UIExtentions::Deactivate(gameObject());
}

void ConsentSetting::OnContinueButtonPressed() { Close(); }
void ConsentSetting::OnNotNowButtonPressed() { Close(); }

}  // namespace Tessel
