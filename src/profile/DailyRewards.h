#pragma once
// The daily reward screen: a strip of day panels around today's, which pays by itself; the
// buttons only close the screen.
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Controls.h"
#include "profile/IProfileScreens.h"

namespace Tessel {

class DailyRewardPanel;
class DailyRewardManager;
class UIFeedback;

class DailyRewards : public engine::Component {
public:
    /// The strip, left to right.
    std::vector<engine::Ref<DailyRewardPanel>> allDayRewards;
    engine::Ref<engine::Button> btnContinue;
    /// The screen controller, handed by the builder of the screen.
    engine::Ref<IProfileScreens> screens;
    /// The streak the strip shows, handed by the builder.
    engine::Ref<DailyRewardManager> manager;
    /// The press feedback, handed by the builder of the screen.
    engine::Ref<UIFeedback> feedback;

    /// Shows the balance and lays out the strip for the streak day on offer.
    void OnEnable() override;
    /// Hides the balance shortly after.
    void OnDisable() override;
    /// Keeps the balance (and the gems flying to it) over the screen while it is open.
    void LateUpdate() override;
    /// Lays out the strip for streak day `day`.
    void PrepareStrip(int day);
    /// Closes the screen.
    void OnCloseButtonPressed();
    /// Closes the screen.
    void OnContinueButtonPressed();
};

}  // namespace Tessel
