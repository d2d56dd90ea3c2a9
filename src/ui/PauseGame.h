#pragma once
// The pause screen: the game holds still while it is open, whatever closes it.
#include "core/GameContext.h"
#include "engine/Component.h"
#include "profile/AppServices.h"

namespace Tessel {

class UIController;

class PauseGame : public engine::Component {
public:
    /// The screen controller, the player's services and the game, handed by the builder.
    engine::Ref<UIController> screens;
    AppServices services;
    GameContext game;
    /// Pauses the game.
    void OnEnable() override;
    /// Resumes the game.
    void OnDisable() override;
    /// Back to the game.
    void OnResumeButtonPressed();
    /// Back to the game (the corner cross).
    void OnCloseButtonPressed();
    /// The same mode afresh; the saved game is dropped.
    void OnRestartButtonPressed();
    /// Leaves the game for the home screen (the game is kept for later).
    void OnHomeButtonPressed();
};

}  // namespace Tessel
