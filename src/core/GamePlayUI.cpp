#include "core/GamePlayUI.h"

#include <algorithm>
#include <cstdio>

#include "core/Block.h"
#include "core/BoardGenerator.h"
#include "core/GamePlay.h"
#include "core/IGameScreens.h"
#include "core/GameProgressTracker.h"
#include "core/GameVariant.h"
#include "core/ScoreManager.h"
#include "core/TimeModeProgresssBar.h"
#include "engine/Resources.h"
#include "profile/ProfileManager.h"
#include "profile/UIFeedback.h"
#include "core/IGameTray.h"
#include "utils/InputManager.h"

namespace Tessel {

using namespace engine;

namespace {
/// Seconds between a game-over cause and the rescue offer or the game-over screen.
constexpr double kGameOverWait = 1.5;
/// The pause button refuses with fewer whole seconds than this on the timer.
constexpr int kMinSecondsToPause = 5;
}  // namespace

rules::Match* RunningMatch() {
    GamePlayUI* ui = GamePlayUI::Existing();
    return ui ? ui->match() : nullptr;
}

void GamePlayUI::Awake() { Settings(); }

rules::Match* GamePlayUI::MatchForMove() {
    rules::Match* m = match();
    if (m) m->Retune(MatchRulesOf(currentModeSettings, HolesCountAsFilled()));
    return m;
}

bool GamePlayUI::HolesCountAsFilled() const { return context.variant && context.variant->HolesCountAsFilled(); }

std::shared_ptr<GamePlaySettings> GamePlayUI::Settings() {
    if (!gamePlaySettings) {
        auto loaded = Resources::Load<GamePlaySettings>("GamePlaySettings");
        // A missing file has been named by Resources; the built-in values keep the game alive.
        gamePlaySettings = loaded ? std::make_shared<GamePlaySettings>(*loaded) : std::make_shared<GamePlaySettings>();
    }
    return gamePlaySettings;
}

const GameModeSettings& GamePlayUI::ModeSettingsFor(GameMode mode) const {
    return const_cast<GamePlayUI*>(this)->Settings()->For(mode);
}

int GamePlayUI::GetBoardSize() const { return currentModeSettings.BoardCells(); }

int GamePlayUI::GetSubGridSize() const { return currentModeSettings.SubGridCells(); }

std::vector<BlockShapeInfo> GamePlayUI::GetStandardBlockShapesInfo() const {
    return const_cast<GamePlayUI*>(this)->Settings()->standardBlockShapesInfo;
}

std::vector<BlockShapeInfo> GamePlayUI::GetAdvancedBlockShapesInfo() const {
    return const_cast<GamePlayUI*>(this)->Settings()->advancedBlockShapesInfo;
}

// --- A game ----------------------------------------------------------------------------------

void GamePlayUI::StartGamePlay(GameMode gameMode) {
    currentGameMode = gameMode;
    currentModeSettings = GetCurrentModeSettings();
    GameProgressTracker* tracker = context.saves.get();
    if (tracker && tracker->HasGameProgress(gameMode)) {
        progressData = tracker->GetGameProgress(gameMode);
        std::string why;
        if (progressData && !BoardGenerator::IsRestorable(*progressData, GetBoardSize(), why)) {
            // Only the game writes this text; if it is damaged, the player gets a new game
            // rather than half a board.
            std::fprintf(stderr, "tessel: the saved %s game cannot be resumed (%s); starting a new game\n",
                         GameModeName(gameMode).c_str(), why.c_str());
            progressData.reset();
        }
    }
    // A resumed game has its rescue again (it starts from a new game's counters); only a
    // rescue paid for and not yet given comes back, so it is not billed twice.
    rescuePaid = progressData && progressData->rescuePaid && !progressData->rescueDone;
    if (scoreManager) scoreManager->level = progressData ? progressData->level : 0;
    if (gamePlay && !gamePlay->gameObject()->activeSelf()) gamePlay->gameObject()->SetActive(true);
    if (gamePlay && gamePlay->boardGenerator) gamePlay->boardGenerator->GenerateBoard(progressData);
    StartMatch();
    if (IGameTray* shapes = context.tray.get()) {
        shapes->PrepareShapeContainer(progressData);
        // A saved tray whose shapes no longer exist comes back empty; the tray is refilled as
        // after any move that empties it, or the player would have nothing to place.
        if (progressData && shapes->TrayEmpty() && !progressData->levelEnd) shapes->UpdateShapeContainers();
    }
    PrepareTimer();
    OnGameStartedEvent.Raise(currentGameMode);
    // Saved after its level reached the target: that end goes on, it is not played again.
    if (progressData && progressData->levelEnd && context.tray) {
        context.tray->ResumeLevelEnd(*progressData->levelEnd);
        return;
    }
    // A game saved at its rescue offer after a bomb went off ends again the same way.
    if (progressData && gamePlay) {
        const std::vector<BombInfo> bombs = gamePlay->GetAllBombInfo();
        if (std::any_of(bombs.begin(), bombs.end(), [](const BombInfo& b) { return b.remainCounter <= 0; }))
            TryRescueGame(BOMB_BLAST);
    }
}

void GamePlayUI::StartMatch() {
    if (GetBoardSize() > rules::kMaxBoardSize || GetBoardSize() < 1) {
        std::fprintf(stderr, "tessel: a board of %d cells is more than the rules hold\n", GetBoardSize());
        match_.match.reset();
        return;
    }
    Held next;
    std::string error;
    if (!LoadMatchCatalogue(*Settings(), currentModeSettings, next.catalogue, error))
        std::fprintf(stderr, "tessel: %s; that shape is never dealt\n", error.c_str());
    next.streams = std::make_unique<EngineStreams>();
    next.match = std::make_unique<rules::Match>(MatchRulesOf(currentModeSettings, HolesCountAsFilled()), next.catalogue.entries,
                                                *next.streams);
    if (match_.match) next.match->CarryOn(*match_.match);
    const int n = GetBoardSize();
    rules::Bits holes;
    if (gamePlay && gamePlay->boardGenerator)
        for (const XYstruct& h : gamePlay->boardGenerator->holes)
            if (h.RowId >= 0 && h.RowId < n && h.ColumnId >= 0 && h.ColumnId < n) holes.Set(rules::Bits::Index(h.RowId, h.ColumnId));
    ProfileManager* profile = ProfileManager::Instance();
    const int level = profile ? profile->GetCurrentLevel(currentGameMode) : 0;
    if (progressData)
        next.match->Restore(SavedMatchOf(*progressData, next.catalogue, n, holes, level));
    else
        next.match->NewGame(level, holes);
    lastMove_ = {};
    match_.catalogue = std::move(next.catalogue);
    match_.streams = std::move(next.streams);
    match_.match = std::move(next.match);
    // The board was laid out before its match existed: its badges show the match's multipliers now.
    if (gamePlay)
        for (const BlockLine& row : gamePlay->allRows)
            for (const Ref<Block>& cell : row)
                if (cell) cell->MultiplayerChanged();
}

void GamePlayUI::PrepareTimer() {
    // The timer bar belongs to timed modes only; it starts full (or at the saved time).
    if (!timeModeProgresssBar) return;
    const bool timed = currentModeSettings.addTimeLimits;
    timeModeProgresssBar->gameObject()->SetActive(timed);
    if (!timed) return;
    // A saved game resumes with the seconds it had, none included: one saved at its
    // time-over offer comes back to that offer, not to a full clock.
    const bool resumed = progressData != nullptr;
    timeModeProgresssBar->StopTimer();  // a new game's first tick comes a full second after its start
    timeModeProgresssBar->SetTimer(resumed ? static_cast<float>(progressData->remainingTimer) : timeModeInitialTimer());
    timeModeProgresssBar->StartTimer();
    if (context.screens) context.screens->ShowTimeModeTip();
}

void GamePlayUI::OnShapePlaced() { OnShapePlacedEvent.Raise(); }

void GamePlayUI::OnBonusUsed() { OnBonusUsedEvent.Raise(); }

bool GamePlayUI::CanRescueGame() const { return !rescueDone && currentModeSettings.allowRescueGame; }

bool GamePlayUI::LevelEnding() const {
    return context.tray && context.tray->IsLevelEnding();
}

void GamePlayUI::TryRescueGame(GameOverReason reason) {
    // The move that reaches the target wins over a bomb or the clock running out with it: the
    // level is complete, and a rescue would save the finished board as the next level's start.
    if (LevelEnding()) return;
    currentGameOverReason = reason;
    const bool underWay = endingCauses_ != 0;
    endingCauses_ |= 1u << reason;
    if (!underWay) ending_ = StartCoroutine(RescueSequence());
}

Coroutine GamePlayUI::RescueSequence() {
    co_await Seconds(kGameOverWait);
    if (LevelEnding()) {  // the target was reached while the end was waiting
        endingCauses_ = 0;
        co_return;
    }
    GameProgressTracker* tracker = context.saves.get();
    IGameScreens* screens = context.screens;
    // Resumed after the gems were paid and before the rescue came: it comes now, unasked.
    if (rescuePaid && CanRescueGame()) {
        OnRescueSuccessful();
        co_return;
    }
    // Without a rescue screen there is nothing to offer: the game ends as if it were declined.
    if (CanRescueGame() && screens && screens->HasRescueOffer()) {
        // The game is not over while the offer is up: it stays saved, as it stands now (the
        // clock or the bomb at zero), so a game closed or killed on the offer comes back to it.
        if (tracker) tracker->SaveNow();
        screens->OfferRescue(currentGameOverReason);
        co_return;
    }
    if (tracker) tracker->ClearProgressData();
    if (!rate)
        OnGameOver();
    else
        endingCauses_ = 0;  // the review prompt is up instead: a later cause ends the game
}

void GamePlayUI::OnRescuePaid() {
    rescuePaid = true;
    if (GameProgressTracker* tracker = context.saves.get()) tracker->SaveNow();
}

void GamePlayUI::OnRescueSuccessful() {
    // Every cause of this ending is undone (the match knows how).
    if (gamePlay) gamePlay->PerfromRescueAction(endingCauses_ ? endingCauses_ : 1u << currentGameOverReason);
    endingCauses_ = 0;
    rescueDone = true;  // given, or not allowed here: either way there is no second
    rescuePaid = false;
    GameProgressTracker* tracker = context.saves.get();
    if (tracker) tracker->SaveProgressExplicitly();
    if (IGameTray* shapes = context.tray.get()) shapes->UpdateShapeContainers();
    // The rescue taken is written at once (the lines it clears as cleared), so a game closed
    // right after it comes back rescued, not to a second offer.
    if (tracker) tracker->SaveNow();
}

void GamePlayUI::OnRescueCancelled() { OnGameOver(); }

void GamePlayUI::OnRescueLeftForHome() {
    // Declined all the same: the game is over, with no game-over screen on this way out.
    if (GameProgressTracker* tracker = context.saves.get()) tracker->ClearProgressData();
}

void GamePlayUI::OnGameOver() {
    OnGameOverEvent.Raise(currentGameMode);
    if (context.screens)
        context.screens->ShowGameOver(currentGameOverReason, scoreManager ? scoreManager->GetScore() : 0,
                                      totalLinesCompleted, currentGameMode);
}

void GamePlayUI::OnPauseButtonPressed() {
    if (!InputManager::canInput(0.25f, true)) return;
    if (UIFeedback* feedback = UIFeedback::Instance()) feedback->PlayButtonPressEffect();
    if (currentModeSettings.addTimeLimits && GetRemainingTimer() < kMinSecondsToPause) return;
    if (context.screens) context.screens->ShowPause();
}

void GamePlayUI::PauseGame() { OnGamePausedEvent.Raise(currentGameMode, true); }

void GamePlayUI::ResumeGame() { OnGamePausedEvent.Raise(currentGameMode, false); }

int GamePlayUI::GetRemainingTimer() const {
    if (!currentModeSettings.addTimeLimits || !timeModeProgresssBar) return 0;
    return timeModeProgresssBar->GetRemainingTimer();
}

void GamePlayUI::ResetGame() {
    // A move still waiting for its save is written before its board goes (leaving a game
    // keeps it for later); a finished or restarted game holds no record and writes nothing.
    if (GameProgressTracker* tracker = context.saves.get()) tracker->SavePendingNow();
    // A timer left running would end (and delete) a game that is no longer on the screen.
    if (timeModeProgresssBar) timeModeProgresssBar->StopTimer();
    progressData.reset();
    totalLinesCompleted = 0;
    rescueDone = false;
    rescuePaid = false;
    // A game over still waiting belongs to the game that is going: it must not open its
    // screens over the next one or the home screen.
    if (endingCauses_) StopCoroutine(ending_);
    endingCauses_ = 0;
    if (gamePlay) gamePlay->ResetGame();
    if (scoreManager) scoreManager->ResetGame();
}

void GamePlayUI::RestartGame() {
    if (GameProgressTracker* tracker = context.saves.get()) tracker->ClearProgressData();
    ResetGame();
    StartGamePlay(currentGameMode);
}

}  // namespace Tessel
