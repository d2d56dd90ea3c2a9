#pragma once
// The game screen's controller and the spine of a game: starts a game for a mode, holds the
// mode, its settings and the saved game being resumed, counts the lines completed, and
// decides how a game ends (through the one rescue offer or straight to game over).
#include <cstdint>
#include <memory>
#include <vector>

#include "core/GameContext.h"
#include "core/GameMode.h"
#include "core/GameModeSettings.h"
#include "core/GameOverReason.h"
#include "core/GamePlaySettings.h"
#include "core/MatchNumber.h"
#include "core/MatchSetup.h"
#include "core/ProgressData.h"
#include "engine/Engine.h"
#include "utils/Singleton.h"

namespace Tessel {

class GamePlay;
class ScoreManager;
class TimeModeProgresssBar;

class GamePlayUI : public Singleton<GamePlayUI> {
public:
    /// Raised at the end of StartGamePlay.
    static inline engine::Event<GameMode> OnGameStartedEvent;
    /// Raised after a shape was placed on the board or dropped into the pocket.
    static inline engine::Event<> OnShapePlacedEvent;
    /// Raised after a row or column bonus cleared a line.
    static inline engine::Event<> OnBonusUsedEvent;
    /// Raised when the game is over.
    static inline engine::Event<GameMode> OnGameOverEvent;
    /// Raised with true when the game pauses and false when it resumes.
    static inline engine::Event<GameMode, bool> OnGamePausedEvent;

    engine::Ref<GamePlay> gamePlay;
    engine::Ref<ScoreManager> scoreManager;
    /// The saved game being resumed; none for a new game.
    std::shared_ptr<const ProgressData> progressData;
    engine::Ref<TimeModeProgresssBar> timeModeProgresssBar;
    engine::Ref<engine::GameObject> bonusHint;
    GameModeSettings currentModeSettings;
    GameMode currentGameMode = Mode_9X9;
    /// The settings record (a copy the tutorial may adjust; never written back).
    std::shared_ptr<GamePlaySettings> gamePlaySettings;
    /// Lines completed in this game (the match counts them).
    MatchNumber<int32_t> totalLinesCompleted{[](const rules::Match& m) { return static_cast<int32_t>(m.TotalLinesCompleted()); },
                                             [](rules::Match& m, int32_t v) { m.SetTotalLinesCompleted(v); }};
    /// The game's one rescue has been given (the match keeps it).
    MatchNumber<bool> rescueDone{[](const rules::Match& m) { return m.RescueDone(); },
                                 [](rules::Match& m, bool v) { m.SetRescueDone(v); }};
    /// Gems paid for the rescue that has not come yet (see OnRescuePaid).
    bool rescuePaid = false;
    GameOverReason currentGameOverReason = GRID_FILLED;
    bool onReplayPressed = false;
    /// While set, a game over without rescue opens no game-over screen (a review prompt shows).
    bool rate = false;
    /// What the screen that built the game handed it: the screens around the game among them.
    GameContext context;

    /// Loads the settings record unless the scene gave one.
    void Awake() override;

    /// Starts a game of `gameMode`, resuming its saved game when there is one.
    void StartGamePlay(GameMode gameMode);
    /// Announces a placed (or pocketed) shape.
    void OnShapePlaced();
    /// Announces a used row or column bonus.
    void OnBonusUsed();
    /// True while the one rescue is unused and the mode allows it.
    bool CanRescueGame() const;
    /// After 1.5 s: offers the rescue (the game stays saved as it stands) or ends the game.
    void TryRescueGame(GameOverReason reason);
    /// True once the level's target is reached and its end is under way.
    bool LevelEnding() const;
    /// The gems for the rescue are paid; the rescue itself follows their flight. Written at once,
    /// so a game ended in between comes back to its rescue, not to a second bill.
    void OnRescuePaid();
    /// The player accepted the rescue.
    void OnRescueSuccessful();
    /// The player declined the rescue.
    void OnRescueCancelled();
    /// The player left the rescue offer for the home screen: the game is over and its save goes.
    void OnRescueLeftForHome();
    /// Ends the game and shows the game-over screen.
    void OnGameOver();
    /// The pause button.
    void OnPauseButtonPressed();
    /// Announces the pause.
    void PauseGame();
    /// Announces the resume.
    void ResumeGame();
    /// Whole seconds left in timed modes, else 0.
    int GetRemainingTimer() const;
    /// Clears the game: board, shapes, score and counters.
    void ResetGame();
    /// Deletes the saved game, clears the game and starts the same mode afresh.
    void RestartGame();

    /// Cells per board edge of the current mode (9 for a size outside the enumeration).
    int GetBoardSize() const;
    /// Cells per sub-grid edge of the current mode (code 0 → 3, 1 → 4, else 9).
    int GetSubGridSize() const;
    /// A new list of the standard catalogue's entries.
    std::vector<BlockShapeInfo> GetStandardBlockShapesInfo() const;
    /// A new list of the advanced catalogue's entries.
    std::vector<BlockShapeInfo> GetAdvancedBlockShapesInfo() const;
    /// Settings read by other parts of the game (the record's, or the current mode's).
    int blockScore() const { return gamePlaySettings->blockScore; }
    /// The record's singleLineBreakScore.
    int singleLineBreakScore() const { return gamePlaySettings->singleLineBreakScore; }
    /// The record's multiLineScoreMultiplier.
    int multiLineScoreMultiplier() const { return gamePlaySettings->multiLineScoreMultiplier; }
    /// Seconds on the timer at start, and its bound.
    float timeModeInitialTimer() const { return static_cast<float>(currentModeSettings.timeSettings.initialTime); }
    /// Seconds added per cleared line.
    float timeModeAddSecondsOnLineBreak() const {
        return static_cast<float>(currentModeSettings.timeSettings.addSecondsOnLineBreak);
    }
    /// Moves a new bomb counts down from.
    int blastModeCounter() const { return currentModeSettings.blastSettings.blastModeCounter; }
    /// Placements between two bombs.
    int addBombAfterMoves() const { return currentModeSettings.blastSettings.addBombAfterMoves; }
    /// The game-over screen grants gems.
    bool rewardOnGameOver() const { return gamePlaySettings->rewardOnGameOver; }
    /// The game-over reward is fixed rather than per line.
    bool giveFixedReward() const { return gamePlaySettings->giveFixedReward; }
    /// Gems of the fixed reward.
    int fixedRewardAmount() const { return gamePlaySettings->fixedRewardAmount; }
    /// Gems per completed line.
    float rewardPerLine() const { return gamePlaySettings->rewardPerLineCompleted; }

    /// The match of the game on the board: it holds the game and decides its moves; none before
    /// the first game starts.
    rules::Match* match() const { return match_.match.get(); }
    /// The match with the mode's numbers as they stand now, ready for a move; none before a game.
    rules::Match* MatchForMove();
    /// A placement or a parked shape, decided by the match and kept for the parts that show it
    /// (the score, the bombs, the timer) until the next move.
    const rules::MoveOutcome& LastMove() const { return lastMove_; }
    void SetLastMove(const rules::MoveOutcome& move) { lastMove_ = move; }
    /// What the match deals from: its catalogue entries with their designer records.
    const MatchCatalogue& matchCatalogue() const { return match_.catalogue; }

    /// The per-mode record for a mode: the tutorial and unknown values get mode_9X9.
    const GameModeSettings& ModeSettingsFor(GameMode mode) const;
    /// The settings as loaded, loading them first when needed (never null).
    std::shared_ptr<GamePlaySettings> Settings();

private:
    const GameModeSettings& GetCurrentModeSettings() const { return ModeSettingsFor(currentGameMode); }
    /// The sandbox's switch, as the game's variants answer it.
    bool HolesCountAsFilled() const;
    engine::Coroutine RescueSequence();
    /// The causes of the game over under way, a bit per reason; 0 while none is. Causes that
    /// come during the wait join the one ending (moves go on while it waits): a second ending
    /// would end the game right after a rescue, and a rescue of the latest cause alone would
    /// leave a bomb that went off on the board.
    unsigned endingCauses_ = 0;
    /// The wait before the rescue offer; a game left during it ends with it.
    engine::CoroutineHandle ending_;
    void PrepareTimer();
    /// A new match for the game being started, resumed from the saved game when there is one.
    void StartMatch();

    /// The match with its streams and catalogue. A copy of the component starts without one.
    struct Held {
        MatchCatalogue catalogue;
        std::unique_ptr<EngineStreams> streams;
        std::unique_ptr<rules::Match> match;
        Held() = default;
        Held(const Held&) {}
        Held& operator=(const Held&) { return *this; }
    };
    Held match_;
    rules::MoveOutcome lastMove_;
};

}  // namespace Tessel
