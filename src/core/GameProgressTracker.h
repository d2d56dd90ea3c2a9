#pragma once
// Keeps the unfinished game of each mode in the preferences store, one saved game per mode
// under "gameProgress_" + the mode's name: written a second after every move (two after a
// rescue), deleted when the game ends, restarts or reaches its level's end, and read back
// when the same mode starts again. A save still waiting when the game closes is written on
// the way out, so closing the window never loses the last move.
#include <memory>
#include <string>

#include "core/GameContext.h"
#include "core/GameMode.h"
#include "core/ProgressData.h"
#include "engine/Engine.h"
#include "utils/Singleton.h"

namespace Tessel {

class GameProgressTracker : public Singleton<GameProgressTracker> {
public:
    /// Seconds from a move (a placement, a pocket drop or a bonus) to its save.
    static constexpr float kSaveAfterMove = 1.0f;
    /// Seconds from an accepted rescue to its save.
    static constexpr float kSaveAfterRescue = 2.0f;

    /// The record being built for the game in progress, or none.
    std::shared_ptr<ProgressData> currentProgressData;

    /// Makes sure a save still waiting is written when the game closes.
    void Awake() override;
    /// Listens to the game's start, moves, bonuses and end.
    void OnEnable() override;
    /// Stops listening.
    void OnDisable() override;

    /// Whether the store holds a saved game of `gameMode`.
    bool HasGameProgress(GameMode gameMode) const;
    /// The saved game of `gameMode`, or none when there is none or its text cannot be read
    /// (the reason goes to the log, and the text stays until the next save replaces it).
    std::shared_ptr<const ProgressData> GetGameProgress(GameMode gameMode) const;
    /// Deletes the stored game of `gameMode`.
    void DeleteProgress(GameMode gameMode);
    /// Forgets the record and deletes the stored game of the mode being played.
    void ClearProgressData();
    /// After a rescue: starts a record when none is held and saves it 2 s later (saving modes only).
    void SaveProgressExplicitly();
    /// Writes the game as it stands at once (saving modes, while a record is held); a save
    /// already waiting still runs.
    void SaveNow();
    /// The level reached its target: the game is written at once marked with its end (saving
    /// modes), before anything counts it, and every later save keeps the mark. A game reopened
    /// on it then finishes that end instead of playing the level again.
    void MarkLevelEnd(const LevelEnd& end);
    /// Writes a waiting save at once, with the move it belongs to carried through first (lines
    /// still being cleared, the tray refill); nothing when no save waits. Used on the way out.
    void SavePendingNow();
    /// The record of the game on the board as it stands (what a save writes).
    ProgressData CaptureProgress() const;

    /// The game it keeps, handed by the screen that builds it.
    GameContext context;

private:
    void SaveProgress();
    void ScheduleSave(float delay);
    bool SavingEnabled() const;

    engine::Connection started_;
    engine::Connection placed_;
    engine::Connection bonusUsed_;
    engine::Connection over_;
};

}  // namespace Tessel
