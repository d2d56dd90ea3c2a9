#pragma once
// The gem balance: the game's only currency. Stored under "currentBalance"; a fresh install
// starts at the application settings' default without writing it until the balance first changes.
#include <cstdint>

#include "engine/Event.h"
#include "engine/Object.h"
#include "utils/Singleton.h"

namespace Tessel {

class AudioController;
class ProfileManager;

class CurrencyManager : public Singleton<CurrencyManager> {
public:
    /// Raised with the new balance after every gain or successful payment.
    static inline engine::Event<int> OnCurrencyUpdated;
    /// Raised when a payment is refused for want of gems.
    static inline engine::Event<> OnNotEnoughtCurrency;

    /// The profile whose settings give a fresh balance, and the gem sound; handed by its builder.
    engine::Ref<ProfileManager> profile;
    engine::Ref<AudioController> audio;
    int32_t currentBalance = 0;
    bool hasInitialised = false;

    void Start() override { Initialise(); }
    /// The balance, loading it first if needed.
    int GetCurrentGemsBalance();
    /// Adds `gemsAmount` when it is at least 1; stores, announces and plays the gain sound in every case.
    void AddGems(int gemsAmount);
    /// Pays `gemsAmount` when the balance allows it (0 may remain); false, and the "not enough" event, otherwise.
    /// A negative amount is refused (false, one line on standard error) and changes nothing.
    bool DeductGems(int gemsAmount);
    /// `amount` as a count of gems a balance can hold: 0 … the largest 32-bit number.
    static int32_t ClampGems(int64_t amount);

private:
    void Initialise();
    void Store();
};

}  // namespace Tessel
