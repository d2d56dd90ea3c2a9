#include "profile/CurrencyManager.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>

#include "engine/Prefs.h"
#include "profile/AudioController.h"
#include "profile/ProfileManager.h"

namespace Tessel {

using engine::Prefs;

namespace {
// The balance never goes below zero and stops at the top of the range.
constexpr ProfileManager::StoredRange kBalanceRange{0, std::numeric_limits<int32_t>::max()};
}  // namespace

void CurrencyManager::Initialise() {
    // A text, or a balance below zero, is no balance: the player starts from the default
    // rather than from nothing.
    if (const std::optional<int> stored = ProfileManager::ReadStoredInt(ProfileManager::Keys::currentBalance, kBalanceRange)) {
        currentBalance = *stored;
    } else {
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

int32_t CurrencyManager::ClampGems(int64_t amount) {
    return int32_t(std::clamp<int64_t>(amount, 0, std::numeric_limits<int32_t>::max()));
}

void CurrencyManager::AddGems(int gemsAmount) {
    if (!hasInitialised) Initialise();
    // A balance at the top of the range stays there rather than wrapping negative.
    if (gemsAmount >= 1) currentBalance = ClampGems(int64_t(currentBalance) + gemsAmount);
    Store();
    OnCurrencyUpdated.Raise(currentBalance);
    if (audio) audio->PlayClip(audio->addGemsSound);
}

bool CurrencyManager::DeductGems(int gemsAmount) {
    if (!hasInitialised) Initialise();
    if (gemsAmount < 0) {
        // A negative price (designer data) would pay the player, and could wrap the balance.
        std::fprintf(stderr, "tessel: a price of %d gems was refused: a price cannot be negative\n", gemsAmount);
        return false;
    }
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
