#include "ui/ConsentSetting.h"

#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "profile/ProfileManager.h"
#include "profile/UIFeedback.h"
#include "ui/UIExtentions.h"
#include "utils/InputManager.h"

namespace Tessel {

namespace {
bool Accept(const AppServices& services) {
    if (!InputManager::canInput(0.25f, true)) return false;
    if (UIFeedback* fb = services.feedback.get()) fb->PlayButtonPressEffect();
    return true;
}
}  // namespace

void ConsentSetting::Awake() { engine::Prefs::SetInt(ProfileManager::Keys::consentRequired, 1); }

engine::Coroutine ConsentSetting::OpenAfterDelay(std::string url) {
    co_await engine::Seconds(0.2);
    if (url.empty()) co_return;
    if (engine::Runtime* rt = engine::Runtime::Current()) rt->platform().OpenURL(url);
}

void ConsentSetting::OnPrivacyPolicyButtonPressed() {
    if (!Accept(services)) return;
    if (ProfileManager* profile = services.profile.get())
        StartCoroutine(OpenAfterDelay(profile->GetAppSettings()->privacyPolicyURL));
}

void ConsentSetting::Close() {
    if (Accept(services)) UIExtentions::Deactivate(gameObject());
}

void ConsentSetting::OnContinueButtonPressed() { Close(); }
void ConsentSetting::OnNotNowButtonPressed() { Close(); }

}  // namespace Tessel
