#include "ui/ConsentSetting.h"

#include "engine/Prefs.h"
#include "profile/ProfileManager.h"
#include "profile/UIFeedback.h"
#include "ui/UIExtentions.h"

namespace Tessel {

namespace {
bool Accept() { return UIExtentions::AcceptPress(UIFeedback::Instance()); }
}  // namespace

void ConsentSetting::Awake() { engine::Prefs::SetInt(ProfileManager::Keys::consentRequired, 1); }

engine::Coroutine ConsentSetting::OpenAfterDelay(std::string url) {
    return UIExtentions::OpenURLAfterDelay(std::move(url));
}

void ConsentSetting::OnPrivacyPolicyButtonPressed() {
    if (!Accept()) return;
    if (ProfileManager* profile = ProfileManager::Instance())
        StartCoroutine(OpenAfterDelay(profile->GetAppSettings()->privacyPolicyURL));
}

void ConsentSetting::Close() {
    if (Accept()) UIExtentions::Deactivate(gameObject());
}

void ConsentSetting::OnContinueButtonPressed() { Close(); }
void ConsentSetting::OnNotNowButtonPressed() { Close(); }

}  // namespace Tessel
