/*
 * Turns the held state of a key into one gem grant per press, acting only on a change to held.
 */
#include "mechanics/Cheats.h"
#ifndef NDEBUG
#include "profile/CurrencyManager.h"

void Cheats::Update() { KeyState(fKeyHeld && fKeyHeld()); }

void Cheats::KeyState(bool held) {
    const bool wentDown = held && !wasHeld_;
    wasHeld_ = held;
    if (!wentDown) return;
    if (auto* gems = Tessel::CurrencyManager::Instance()) gems->AddGems(kGems);
}
#endif
