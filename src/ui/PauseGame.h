#pragma once
// The pause screen: the game holds still while it is open, whatever closes it.
#include "engine/Component.h"

namespace Tessel {

class PauseGame : public engine::Component {
public:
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
