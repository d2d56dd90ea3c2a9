/*
 * Closes the review prompt and, after a short delay, sends players with a high enough rating to
 * the configured store. Submitting closes the screen first and schedules GoToStore, which checks
 * the rating against the settings. GameStorePageURL is static and finds the profile itself, so it
 * works without a prompt on screen.
 */
#include "profile/ReviewAppScreen.h"

#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "profile/ProfileManager.h"
#include "profile/UIFeedback.h"
#include "utils/InputManager.h"

namespace Tessel {

using namespace engine;

namespace {
void Open(const std::string& url) {
    Runtime* rt = Runtime::Current();
    if (rt && !url.empty()) rt->platform().OpenURL(url);
}
}  // namespace

void ReviewAppScreen::Start() {
    if (profile) minRatingToSubmitReview = profile->GetAppSettings()->minRatingToNavigateToStore;
}

void ReviewAppScreen::OnCloseButtonPressed() {
    if (!InputManager::canInput(0.25f, true)) return;
    if (feedback) feedback->PlayButtonPressEffect();
    if (screens) screens->Close(gameObject());
}

void ReviewAppScreen::OnSubmitButtonPressed() {
    if (!InputManager::canInput(0.25f, true)) return;
    if (feedback) feedback->PlayButtonPressEffect();
    if (screens) screens->Close(gameObject());
    Invoke("GoToStore", kStoreDelay, [this] { GoToStore(); });
}

void ReviewAppScreen::GoToStore() {
    if (!profile) return;
    const auto settings = profile->GetAppSettings();
    // With a threshold of 4.5, a rating of 4 stops here, so no page opens and AppRated is not
    // written.
    if (currentRating < settings->minRatingToNavigateToStore) return;
    switch (settings->currentAndroidStore) {
        case 0: Open(GameStorePageURL()); break;
        case 1: Open(settings->amazonReviewURL); break;
        case 2: Open(settings->samsungReviewURL); break;
        default: break;
    }
    Prefs::SetInt(ProfileManager::Keys::appRated, 1);
}

std::string ReviewAppScreen::GameStorePageURL() {
    ProfileManager* profile = ProfileManager::Instance();
    // Without a profile the address is empty, which Open skips.
    if (!profile) return {};
    const auto settings = profile->GetAppSettings();
    return settings->GameStorePageURL();
}

}  // namespace Tessel
