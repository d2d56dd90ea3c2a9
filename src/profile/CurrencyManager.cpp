#include "profile/CurrencyManager.h"

#include <limits>

#include "engine/Prefs.h"
#include "profile/AudioController.h"
#include "profile/ProfileManager.h"

namespace Tessel {

using engine::Prefs;

void CurrencyManager::Initialise() {
    if (Prefs::HasKey(ProfileManager::Keys::currentBalance)) {
        currentBalance = Prefs::GetInt(ProfileManager::Keys::currentBalance);
    } else {
        ProfileManager* profile = ProfileManager::Instance();
        auto settings = profile ? profile->GetAppSettings() : nullptr;
        currentBalance = settings ? settings->defaultGemsAmount : AppSettings{}.defaultGemsAmount;
    }
    hasInitialised = true;
}

int CurrencyManager::GetCurrentGemsBalance() {
    if (!hasInitialised) Initialise();
    return currentBalance;
}

void CurrencyManager::Store() { Prefs::SetInt(ProfileManager::Keys::currentBalance, currentBalance); }

void CurrencyManager::AddGems(int gemsAmount) {
    if (!hasInitialised) Initialise();
    if (gemsAmount >= 1) {
        // A balance at the top of the range stays there rather than wrapping negative.
        const int64_t sum = int64_t(currentBalance) + gemsAmount;
        currentBalance = int32_t(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
    }
    Store();
    OnCurrencyUpdated.Raise(currentBalance);
    if (AudioController* audio = AudioController::Instance()) audio->PlayClip(audio->addGemsSound);
}

bool CurrencyManager::DeductGems(int gemsAmount) {
    if (!hasInitialised) Initialise();
    if (int64_t(currentBalance) - gemsAmount < 0) {
        OnNotEnoughtCurrency.Raise();
        return false;
    }
    currentBalance = int32_t(int64_t(currentBalance) - gemsAmount);
    Store();
    OnCurrencyUpdated.Raise(currentBalance);
    return true;
}

}  // namespace Tessel
