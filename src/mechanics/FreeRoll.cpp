/*
 * Keeps the number of opened roll adverts in a live member and in the store: activation reads it,
 * each opening and each deactivation write it, and ResetTries clears both. The limit is not
 * enforced here; DiceRoll::CheckCanAds hides the button once it is reached.
 */
#include "mechanics/FreeRoll.h"

#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "profile/ProfileManager.h"
#include "profile/UIFeedback.h"
#include "services/AdsManager.h"
#include "utils/InputManager.h"

namespace {
constexpr const char* kTriesKey = Tessel::ProfileManager::Keys::adsTries;
}

int FreeRoll::StoredTries() { return Tessel::ProfileManager::ReadStoredInt(kTriesKey, {0, kMostTries}).value_or(0); }

void FreeRoll::OnEnable() { tries = StoredTries(); }

void FreeRoll::OnDisable() { engine::Prefs::SetInt(kTriesKey, tries); }

void FreeRoll::AdsOpened() {
    if (!Tessel::InputManager::canInput(0.25f, true)) return;
    if (Tessel::UIFeedback* fb = Tessel::UIFeedback::Instance()) fb->PlayButtonPressEffect();
    // The try below is counted even when no ads manager exists.
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowRewarded(AdsManager::roll);
    tries += 1;
    engine::Prefs::SetInt(kTriesKey, tries);
}

void FreeRoll::ResetTries() {
    engine::Prefs::SetInt(kTriesKey, 0);
    // A button still on screen would write its old count back when it closes.
    if (engine::Scene* scene = engine::Scene::Current())
        for (FreeRoll* live : scene->FindObjectsOfType<FreeRoll>(true)) live->tries = 0;
}
