#pragma once
// The game-over screen. Only what the session calls is here; records, rewards and the
// buttons arrive with the in-game screens work.
#include <cstdint>

#include "core/GameMode.h"
#include "core/GameOverReason.h"
#include "engine/Component.h"

namespace Tessel {

class GameOver : public engine::Component {
public:
    GameOverReason reason = GRID_FILLED;
    int32_t score = 0;
    int32_t totalLinesCompleted = 0;
    GameMode gameMode = Mode_9X9;

    /// What the screen reports: why, the score, the lines and the mode.
    void SetGameData(GameOverReason gameOverReason, int gameScore, int linesCompleted, GameMode mode) {
        reason = gameOverReason;
        score = gameScore;
        totalLinesCompleted = linesCompleted;
        gameMode = mode;
    }
};

}  // namespace Tessel
