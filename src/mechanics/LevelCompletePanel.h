#pragma once
// The end of a completed level as one button press at a time, for players that cannot aim
// (the simulator's bots): it sits on the meta screen, which is active from the moment the
// level is complete until the next game starts.
#include "core/GameContext.h"
#include "engine/Engine.h"
#include "utils/Singleton.h"

class DiceRoll;

namespace Tessel {

class LevelCompletePanel : public Singleton<LevelCompletePanel> {
public:
    /// Does what the player's next press would: the progress bar's tap while the meta screen
    /// waits unseen, else the die (a roll, or the next game once no rolls are left).
    void OnNextLevelButtonPressed();
    /// Whether the meta screen still waits for the tap on the finished level.
    bool WaitingForTap() const;

    /// The game whose level ended, and the die of the meta screen: handed by the screen that
    /// builds the panel.
    GameContext game;
    engine::Ref<::DiceRoll> dice;

    /// An unseen meta screen lets every press through to the game under it.
    void OnEnable() override { LetPressesThrough(); }
    void LateUpdate() override { LetPressesThrough(); }

private:
    void LetPressesThrough();
};

}  // namespace Tessel
