#include "core/ScoreManager.h"

#include <algorithm>
#include <array>

#include "core/Block.h"
#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "core/ScoreAnimator.h"
#include "mechanics/CubesPanel.h"
#include "mechanics/MetaGameLevelsManager.h"
#include "mechanics/ProgressBar.h"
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
    GamePlayUI* ui = GamePlayUI::Existing();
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
    (void)clearedBlocks;  // the placed shape's size earns nothing
    GamePlay* gp = GamePlay::Existing();
    int total = 0;
    const int combo = comboMultiplier;  // the pop-up names the combo the lines scored with
    if (gp && !gp->allRows.empty()) {
        rules::Board board = gp->RulesBoard();
        const int n = board.Size();
        rules::Lines lines;
        auto list = [](rules::LineList& to, const std::vector<int>& ids, int count) {
            for (int id : ids)
                if (id >= 0 && id < count) to.Push(id);
        };
        list(lines.rows, rows, n);
        list(lines.columns, columns, n);
        list(lines.grids, grids, static_cast<int>(board.geometry->grids.size()));
        rules::ScoreState state{stepMultiplier, comboMultiplier, 0};
        std::array<int32_t, rules::Bits::kSize> points{};
        const rules::LineScore scored = rules::ScoreLines(board, lines, state, points.data());
        total = static_cast<int>(scored.points);
        // The cells take their share for their dots and their raised multipliers.
        for (const BlockLine& row : gp->allRows)
            for (const Ref<Block>& ref : row) {
                Block* cell = ref.get();
                if (!cell || cell->RowId < 0 || cell->RowId >= n || cell->ColumnId < 0 || cell->ColumnId >= n) continue;
                const size_t i = static_cast<size_t>(rules::Bits::Index(cell->RowId, cell->ColumnId));
                cell->amountToAdd += points[i];
                if (!cell->isHole) cell->multiplier = board.multiplier[i];
            }
        if (scored.highest > 0 && cubesPanel) cubesPanel->OpenFor(scored.highest);
        if (scored.crossing) crossing = true;
        comboMultiplier = state.combo;
    }
    // The shown score is not set back to the true score here: dots still in flight would
    // then carry it past the true score. Every point has its dot, so it arrives exactly.
    Score += total;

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
        shake_ = tween::ShakeAnchorPos(rt, kCrossingShakeTime, kCrossingShakeStrength, 10, 90, false, true).OnComplete([] {
            if (GamePlay* gp = GamePlay::Existing()) gp->ResetAllBocks();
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
    if (progressBarScript) progressBarScript->LevelFinished();
}

void ScoreManager::OnGameStarted(GameMode mode) {
    GamePlayUI* ui = GamePlayUI::Existing();
    if (ui) {
        blockScore = ui->blockScore();
        singleLineBreakScore = ui->singleLineBreakScore();
        multiLineScoreMultiplier = ui->multiLineScoreMultiplier();
    }
    const int target = neededScore();
    maxScore = target;
    MetaGameLevelsManager* meta = MetaGameLevelsManager::Instance();
    const int stage = meta ? meta->GetCurrentStage() : 0;
    if (textCurrentLevel) textCurrentLevel->text = std::to_string(stage);
    if (textNextLevel) textNextLevel->text = std::to_string(stage + 1);
    if (ui && ui->progressData) Score += ui->progressData->score;
    oldScore = Score;  // what the label shows from here on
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
    if (cubesPanel) {
        cubesPanel->Reset();
        cubesPanel->OpenFor(1);
    }
    if (progressBarScript) progressBarScript->Reset();
}

}  // namespace Tessel
