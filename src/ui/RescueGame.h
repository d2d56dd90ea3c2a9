#pragma once
// The rescue offer. Only what the session calls is here; the screen, its price and its
// buttons arrive with the in-game screens work.
#include "core/GameOverReason.h"
#include "engine/Component.h"

namespace Tessel {

class RescueGame : public engine::Component {
public:
    GameOverReason reason = GRID_FILLED;
    /// Names the cause of the game over on the offer.
    void SetRescueReason(GameOverReason rescueReason) { reason = rescueReason; }
};

}  // namespace Tessel
