#pragma once
// The card shown when a level's target is reached: the score, and a button that goes on to
// the next level of the same mode. The campaign's meta screen (dice and puzzle pictures)
// takes this place when it exists; until then this card is what keeps a game going.
#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/ui/Graphic.h"
#include "utils/Singleton.h"

namespace Tessel {

class LevelCompletePanel : public Singleton<LevelCompletePanel> {
public:
    engine::Ref<engine::Text> txtScore;

    /// Opens the card for the level just finished.
    void Show();
    /// The next-level button: lets the level end finish, then starts the next level.
    void OnNextLevelButtonPressed();

    /// A new game starting by any way closes the card.
    void OnEnable() override;
    void OnDisable() override { gameStarted_.Disconnect(); }

private:
    engine::Connection gameStarted_;
    engine::Coroutine StartNextLevel();
};

}  // namespace Tessel
