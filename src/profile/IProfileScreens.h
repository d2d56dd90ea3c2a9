#pragma once
// What the player's own screens (the daily reward, the review prompt, the themes, the
// languages) and the session counter ask of the screen controller: to queue a pop-up, to show
// the gem balance and its flights, and to close a screen the one way screens close. The screen
// controller of the interface folder implements it; these hold it as a handle.
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace Tessel {

class IProfileScreens {
public:
    virtual ~IProfileScreens() = default;
    /// True while the pop-up `screenName` waits on the queue or shows.
    virtual bool IsPopupQueued(const std::string& screenName) const = 0;
    /// Queues the daily reward screen and shows the queue's head.
    virtual void ShowDailyRewardsPopup() = 0;
    /// Queues the review prompt and shows the queue's head.
    virtual void ShowReviewPopup() = 0;
    /// Fades the balance button in.
    virtual void EnableCurrencyBalanceButton() = 0;
    /// Fades the balance button out after `delay` seconds unless a screen that shows prices is open.
    virtual void DisableCurrencyBalanceButtonAfter(float delay) = 0;
    /// Keeps the balance button and the gems flying to it over `screen`.
    virtual void KeepBalanceOver(engine::GameObject* screen) = 0;
    /// Gems fly from world `position` into the balance button after `delay` seconds.
    virtual void PlayAddGemsAnimationAtPosition(engine::Vector3 position, float delay) = 0;
    /// Gems fly from the balance button to world `position` after `delay` seconds.
    virtual void PlayDeductGemsAnimation(engine::Vector3 position, float delay) = 0;
    /// Closes `screen` the way every screen closes (its "Close" animation, then off the stack).
    virtual void Close(engine::GameObject* screen) = 0;
};

}  // namespace Tessel
