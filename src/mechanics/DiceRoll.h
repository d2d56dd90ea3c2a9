#pragma once
// The meta screen's roll controller: the highest multiplier of the level just completed
// becomes rolls of the die, and every roll uncovers that many tiles of the puzzle picture.
// With no rolls left the die turns into the play button that starts the next game.
#include "core/GameContext.h"
#include "engine/Engine.h"
#include "engine/Statics.h"
#include "engine/ui/Graphic.h"
#include "utils/Singleton.h"

class FreeRoll;
class MetaGameLevelsManager;
class PuzzleScript;
namespace Rollcast {
class DiceRoll;
}

class DiceRoll : public Tessel::Singleton<DiceRoll> {
public:
    /// The die face.
    engine::Ref<Rollcast::DiceRoll> dice;
    /// The puzzle picture.
    engine::Ref<PuzzleScript> puzzle;
    /// The message under the die; its parent is the message panel.
    engine::Ref<engine::Text> hintText;
    /// The advert button.
    engine::Ref<FreeRoll> freeRoll;
    /// The die, shown while rolls are left.
    engine::Ref<engine::GameObject> cubeImg;
    /// The play-button look, shown when no rolls are left.
    engine::Ref<engine::GameObject> playImg;
    /// Rolls left.
    int attempts = 0;
    /// The campaign's meta levels; the game the next game starts in; the meta screen it sits
    /// on. Handed by the screen that builds it.
    engine::Ref<MetaGameLevelsManager> levels;
    Tessel::GameContext game;
    engine::Ref<engine::GameObject> metaScreen;
    /// Set by the level end to the level index just completed: the next activation takes its
    /// rolls from that level's record. -1 otherwise.
    static inline engine::Static<int> completedLevel{-1};

    /// Takes the rolls (from the level just completed, or those left) and refreshes the screen.
    void OnEnable() override;
    /// Stops a roll in flight with the screen.
    void OnDisable() override;

    /// The die's button: a roll while rolls are left, else the next game.
    void Roll();
    /// The same without the touch gate, for callers that passed it already.
    void RollNow();
    /// Adds `amount` rolls (the advert reward gives one), stores them and refreshes the screen.
    void AddAttempts(int amount);
    /// Shows the advert button exactly when the picture is incomplete, advert tries are left
    /// and no rolls are; the message panel shows when the button does not.
    void CheckCanAds();
    /// Whether a roll is running.
    bool IsRolling() const { return static_cast<bool>(rolling_); }
    /// Whether the current picture is complete.
    bool PictureComplete() const;
    /// The rolls left for the next visit of the meta screen (0 when none, or when the stored
    /// count is more than a stage ever grants).
    static int StoredAttempts();

private:
    void CheckIfPuzzleCompleted();
    void CheckAttempts();
    void StoreAttempts();
    void StartNextGame();
    engine::Coroutine RollSequence();
    engine::CoroutineHandle rolling_;
};
