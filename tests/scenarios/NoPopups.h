#pragma once
// Closes the pop-ups a start-up queues (the daily reward, the consent, the review prompt),
// so that a test plays the game screen under them as a player who dismissed them would.
#include "engine/Engine.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"

namespace scenario_test {

inline void CloseEveryPopup(engine::Runtime& rt) {
    for (int guard = 0; guard < 8; ++guard) {
        Tessel::UIController* screens = Tessel::UIController::Existing();
        if (!screens || screens->orderedPopupStack.empty()) {
            if (guard > 0) rt.Advance(2.0);  // what a closed pop-up gave has landed
            return;
        }
        engine::GameObject* popup = rt.scene().FindIncludingInactive(screens->orderedPopupStack.front());
        if (popup) Tessel::UIExtentions::Deactivate(popup);
        else screens->orderedPopupStack.erase(screens->orderedPopupStack.begin());
        rt.Advance(0.4);
    }
}

/// Waits until the start-up's session is counted (its pop-ups come with it) and closes them:
/// a timed game's clock stands still under them, so a test of the clock plays after them.
inline void DismissStartUpPopups(engine::Runtime& rt) {
    rt.Advance(0.6);
    CloseEveryPopup(rt);
}

}  // namespace scenario_test
