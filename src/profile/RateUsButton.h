#pragma once
// The rate-us popup shown at the end of the level that finishes the first meta level's
// stages: "Rate us" goes to the store page after a short pause, "No thanks" just hides it.
// Neither remembers a rating; that is the review prompt's business.
#include <functional>

#include "engine/Engine.h"
#include "engine/ui/Animator.h"

namespace Tessel {

class RateUsButton : public engine::Component {
public:
    /// The popup itself.
    engine::Ref<engine::GameObject> RateUsPanel;
    engine::Ref<engine::Animator> anim;
    /// What hiding the popup tells the game around it (the game screen's builder says).
    std::function<void()> onHide;
    /// Real seconds between the press and the store page.
    static constexpr double kStoreDelay = 0.5;

    /// Hides the popup after a short real-time pause and opens the game's store page.
    void RateUs();
    /// Hides the popup at once.
    void NoThanks();

private:
    engine::Coroutine RateUsSequence();
    void Hide();
};

}  // namespace Tessel
