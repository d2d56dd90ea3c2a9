#include "core/ScoreManager.h"

#include <algorithm>
#include <array>

#include "core/Block.h"
#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "core/GameVariant.h"
#include "core/ScoreAnimator.h"
#include "profile/AudioController.h"
#include "profile/LocalizationExtentions.h"
#include "profile/LocalizationManager.h"
#include "profile/ProfileManager.h"
#include "profile/UIFeedback.h"
#include "rules/Levels.h"
#include "rules/Place.h"

namespace Tessel {

using namespace engine;
using Localization::LocalizationExtentions;
using Localization::LocalizationManager;

namespace {
/// The shake of the score panel after a crossing (layout units).
constexpr float kCrossingShakeTime = 1.0f;
constexpr float kCrossingShakeStrength = 10;

/// The chord that rings when the last dot of a scoring move lands, under the line sounds.
constexpr float kScoreChordVolume = 0.3f;

/// The tag of the pop-up for a count of 2, 3, or 4 and more.
const char* TagFor(int count, const char* two, const char* three, const char* more) {
    return count == 2 ? two : count == 3 ? three : more;
}
}  // namespace

void ScoreManager::OnEnable() {
    started_ = GamePlayUI::OnGameStartedEvent.Subscribe([this](GameMode mode) { OnGameStarted(mode); });
}

void ScoreManager::OnDisable() { started_.Disconnect(); }

int ScoreManager::NeededScoreFor(int l) { return rules::NeededScoreFor(l); }

int ScoreManager::neededScore() const {
    GamePlayUI* ui = context.session.get();
    ProfileManager* profile = ProfileManager::Instance();
    const int l = profile && ui ? profile->GetCurrentLevel(ui->currentGameMode) : 0;
    return NeededScoreFor(l);
}

void ScoreManager::ShowProgress(int shown) {
    if (!progressBar) return;
    const float ratio = maxScore > 0 ? static_cast<float>(shown) / static_cast<float>(maxScore) : 1.0f;
    progressBar->SetValue(std::clamp(ratio, 0.0f, 1.0f));
}

void ScoreManager::AddScore(const std::vector<int>& rows, const std::vector<int>& columns, const std::vector<int>& grids,
                            int clearedBlocks) {
    (void)rows, (void)columns, (void)grids;  // the match has scored these lines already
    (void)clearedBlocks;                     // the placed shape's size earns nothing
    GamePlay* gp = context.board.get();
    GamePlayUI* ui = context.session.get();
    const rules::Match* match = ui ? ui->match() : nullptr;
    if (!match || !gp) return;
    const rules::MoveOutcome& move = ui->LastMove();
    const int total = static_cast<int>(move.place.score.points);
    const int combo = move.place.combo;  // the pop-up names the combo the lines scored with
    const int n = match->GetBoard().Size();
    // The cells take their share for their dots (their raised multipliers are the match's).
    for (const BlockLine& row : gp->allRows)
        for (const Ref<Block>& ref : row) {
            Block* cell = ref.get();
            if (!cell || cell->RowId < 0 || cell->RowId >= n || cell->ColumnId < 0 || cell->ColumnId >= n) continue;
            cell->amountToAdd += move.cellPoints[static_cast<size_t>(rules::Bits::Index(cell->RowId, cell->ColumnId))];
        }
    if (move.place.score.highest > 0 && context.variant) context.variant->MultiplierReached(move.place.score.highest);
    if (move.place.score.crossing) crossing = true;
    // The shown score is not set back to the true score here: dots still in flight would
    // then carry it past the true score. Every point has its dot, so it arrives exactly.

    if (stepMultiplier >= 2 && scoreAnimator)
        scoreAnimator->AnimateStepText(
            LocalizationManager::GetTextWithTag(TagFor(stepMultiplier, "txtStep1", "txtStep2", "txtStep3")));
    if (combo >= 2 && scoreAnimator)
        scoreAnimator->AnimateComboText(LocalizationManager::GetTextWithTag(TagFor(combo, "txtCombo1", "txtCombo2", "txtCombo3")));
    if (total >= 1 && scoreAnimator) scoreAnimator->Animate(total);
    if (crossing) Celebrate();
}

void ScoreManager::Celebrate() {
    // A shake still running would leave the panel off its place: finish it first.
    if (shake_) shake_.Complete();
    if (RectTransform* rt = rectTransform())
        shake_ = tween::ShakeAnchorPos(rt, kCrossingShakeTime, kCrossingShakeStrength, 10, 90, false, true)
                     .OnComplete([board = context.board] {
                         if (board) board->ResetAllBocks();
                     });
    if (UIFeedback* feedback = UIFeedback::Instance()) feedback->PlayHapticHeavy();
    if (scoreAnimator) scoreAnimator->AnimateText();
    crossing = false;
}

void ScoreManager::AddScore(int score) { Score += score; }

void ScoreManager::SetScore(int add) {
    oldScore += add;
    // Once per move, however many cells send dots: the count has caught up with the points.
    if (add > 0 && oldScore == Score)
        if (AudioController* audio = AudioController::Instance()) audio->PlayClipLow(audio->addScoreSoundChord, kScoreChordVolume);
    if (txtScore) txtScore->text = std::to_string(oldScore);
    ShowProgress(oldScore);
}

void ScoreManager::LevelFinished() {
    if (context.variant) context.variant->LevelFinished();
}

void ScoreManager::OnGameStarted(GameMode mode) {
    GamePlayUI* ui = context.session.get();
    if (ui) {
        blockScore = ui->blockScore();
        singleLineBreakScore = ui->singleLineBreakScore();
        multiLineScoreMultiplier = ui->multiLineScoreMultiplier();
    }
    const int target = neededScore();
    maxScore = target;
    const int stage = context.variant ? context.variant->CurrentStage() : 0;
    if (textCurrentLevel) textCurrentLevel->text = std::to_string(stage);
    if (textNextLevel) textNextLevel->text = std::to_string(stage + 1);
    oldScore = Score;  // what the label shows from here on (a resumed game's score is the match's)
    if (txtScore) txtScore->text = LocalizationExtentions::FormatNumber(Score);
    ShowProgress(Score);
    ProfileManager* profile = ProfileManager::Instance();
    if (txtBestScore) txtBestScore->text = LocalizationExtentions::FormatNumber(profile ? profile->GetBestScore(mode) : 0);
    if (levelText) levelText->text = std::to_string(profile ? profile->GetCurrentLevel(mode) : 0);
    if (levelCompleteScoreText) levelCompleteScoreText->text = std::to_string(target);
}

void ScoreManager::ResetGame() {
    if (txtScore) txtScore->text = std::to_string(0);
    if (txtBestScore) txtBestScore->text = std::to_string(0);
    if (progressBar) progressBar->SetValue(0);
    Score = 0;
    oldScore = 0;
    ++round;
    stepMultiplier = 0;
    comboMultiplier = 1;
    maxScore = neededScore();
    if (context.variant) context.variant->GameReset();
}

}  // namespace Tessel
