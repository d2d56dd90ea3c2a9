#pragma once
// The game-over screen: the score and the best score, the gems this game earned (credited a
// second later), the review hand-over on chosen game overs, and continue, home and replay.
#include <cstdint>

#include "core/GameContext.h"
#include "core/GameOverReason.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "profile/AppServices.h"
#include "utils/GameMode.h"

namespace Tessel {

class UIController;

class GameOver : public engine::Component {
public:
    /// The screen controller, the player's services and the game, handed by the builder.
    engine::Ref<UIController> screens;
    AppServices services;
    GameContext game;
    engine::Ref<engine::Text> txtScore;
    engine::Ref<engine::Text> txtBestScore;
    /// The title keeps its designed text: the cause is named on the rescue screen only.
    engine::Ref<engine::Text> txtGameOveTitle;
    engine::Ref<engine::GameObject> rewardPanel;
    engine::Ref<engine::Text> txtReward;
    engine::Ref<engine::GameObject> gemImage;
    /// Made active when the reward is credited (the gems fly from it).
    engine::Ref<engine::GameObject> rewardAnimation;
    /// Gems of this game over.
    int32_t rewardAmount = 0;
    /// Lines cleared in the game.
    int32_t totalLinesCompleted = 0;
    /// The number of this game over, 1 for the first ever.
    int32_t gameOverId = 0;

    /// The result of the game, given before the screen opens; records a new best and pays the reward.
    void SetGameData(GameOverReason reason, int score, int _totalLinesCompleted, GameMode gameMode);
    /// Works out and shows the reward, and credits it a second later.
    void ProgressGameReward();
    /// The continue button.
    void OnContinueButtonPressed();
    /// The home button.
    void OnHomeButtonPressed();
    /// The replay button: the same mode again.
    void OnReplayButtonPressed();

    /// Hides the reward flight and the balance.
    void OnDisable() override;

    /// Game overs counted so far (0 when none, or when the stored count cannot be right).
    static int StoredGameOverCount();

private:
    engine::Coroutine Replay();
    void CountGameOver();
};

}  // namespace Tessel
