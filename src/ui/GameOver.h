#pragma once
// The game-over card: why the game ended, the score and the best score, and a button that
// plays the same mode again. Rewards and the review hand-over come with the in-game screens.
#include <cstdint>

#include "core/GameMode.h"
#include "core/GameOverReason.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"

namespace Tessel {

class GameOver : public engine::Component {
public:
    GameOverReason reason = GRID_FILLED;
    int32_t score = 0;
    int32_t totalLinesCompleted = 0;
    GameMode gameMode = Mode_9X9;
    engine::Ref<engine::Text> txtScore;
    engine::Ref<engine::Text> txtBestScore;
    engine::Ref<engine::Text> txtReason;

    /// What the screen reports: why, the score, the lines and the mode; a new best is recorded.
    void SetGameData(GameOverReason gameOverReason, int gameScore, int linesCompleted, GameMode mode);
    /// The replay button: a new game of the same mode.
    void OnReplayButtonPressed();

    /// A new game starting by any way closes the card.
    void OnEnable() override;
    void OnDisable() override { gameStarted_.Disconnect(); }

private:
    engine::Connection gameStarted_;
    engine::Coroutine Replay();
};

}  // namespace Tessel
