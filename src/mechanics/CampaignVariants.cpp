/*
 * Answers the questions the game on the board asks and passes its events on to the multiplier
 * panel, the level display, the bonus tools and the campaign records. Nothing is cached: each call
 * reaches its target again through context, levels or static members, and a missing target gives a
 * neutral answer or does nothing. A level end takes two steps: CountLevelEnd works out the new
 * totals without storing them, and RecordLevelEnd then writes exactly those totals.
 */
#include "mechanics/CampaignVariants.h"

#include "core/Block.h"
#include "core/GamePlay.h"
#include "core/ProgressData.h"
#include "core/ScoreManager.h"
#include "mechanics/BlockUIUpdater.h"
#include "mechanics/BonusesScript.h"
#include "mechanics/CubesPanel.h"
#include "mechanics/DiceRoll.h"
#include "mechanics/FreeRoll.h"
#include "mechanics/MetaGameLevelsManager.h"
#include "mechanics/ProgressBar.h"
#include "mechanics/PuzzleScript.h"
#include "mechanics/SandboxScript.h"
#include "mechanics/StageScript.h"
#include "services/GAManager.h"

namespace Tessel {

namespace {
// Null when there is no board, no bonus tools or nothing armed, so callers read currentBonus only
// while it has a meaning.
BonusesScript* Armed(const GameContext& c) {
    BonusesScript* bonuses = c.board ? c.board->bonuses.get() : nullptr;
    return bonuses && bonuses->bonusActivated ? bonuses : nullptr;
}
}  // namespace

int CampaignVariants::HolesForNextBoard() const { return SandboxScript::holes; }

bool CampaignVariants::HolesCountAsFilled() const { return SandboxScript::asBlock; }

int CampaignVariants::CurrentStage() const { return levels ? levels->GetCurrentStage() : 0; }

LineBonus CampaignVariants::ArmedLineBonus() const {
    BonusesScript* bonuses = Armed(context);
    if (!bonuses) return LineBonus::None;
    // An armed Rotate gives None, because it works on a waiting shape and not on a line.
    return bonuses->currentBonus == ::Row ? LineBonus::Row : bonuses->currentBonus == ::Column ? LineBonus::Column : LineBonus::None;
}

void CampaignVariants::MultiplierReached(int multiplier) {
    if (context.score && context.score->cubesPanel) context.score->cubesPanel->OpenFor(multiplier);
}

void CampaignVariants::MultiplierShown(Block& cell, int multiplier) {
    if (cell.blockUIUpdater) cell.blockUIUpdater->ChangeUIMuiltiyer(&cell, multiplier);
}

void CampaignVariants::CellTapped(Block& cell) {
    if (BonusesScript* bonuses = Armed(context)) bonuses->FeedBack(&cell);
}

void CampaignVariants::LevelFinished() {
    if (context.score && context.score->progressBarScript) context.score->progressBarScript->LevelFinished();
}

void CampaignVariants::GameReset() {
    ScoreManager* score = context.score.get();
    if (!score) return;
    if (CubesPanel* cubes = score->cubesPanel.get()) {
        cubes->Reset();
        // Reset leaves the old caption in place, so opening for 1 is what puts the panel back to
        // the start of a game.
        cubes->OpenFor(1);
    }
    if (score->progressBarScript) score->progressBarScript->Reset();
}

bool CampaignVariants::RotateBonusArmed() const {
    BonusesScript* bonuses = Armed(context);
    return bonuses && bonuses->currentBonus == ::Rotate;
}

bool CampaignVariants::AsksForRating(int level) const {
    // Level indexes start at 0. With 5 stages in the first meta level its levels are 0 to 4, so
    // index 5, the first one after it, is the one that matches.
    return levels && !levels->allLevels.empty() && level == levels->allLevels[0].stageAmount;
}

LevelEnd CampaignVariants::CountLevelEnd(int level) const {
    LevelEnd end;
    end.level = level;
    if (levels) {
        end.metaLevel = levels->GetCampaignMetaLevelId();
        // When the level belongs to no meta level the id is -1 and the count is 0; RecordLevelEnd
        // then changes no passed stages.
        end.passedStages = levels->PassedWithOneMore(end.metaLevel);
    }
    end.maxMulti = StageScript::CurrentMaxMulti();
    return end;
}

bool CampaignVariants::CampaignGoesOnFrom(int level) const {
    if (!levels) return false;
    const int id = levels->OwnerOf(level);
    // A level outside the meta levels goes on. Otherwise, with 5 stages, 4 passed gives true and 5
    // gives false.
    return id < 0 || levels->PassedOf(id) < levels->allLevels[static_cast<size_t>(id)].stageAmount;
}

void CampaignVariants::ShapeDragStarted() {
    BonusesScript* bonuses = Armed(context);
    // Activating the armed bonus again disarms it, so starting a drag drops an armed Row or Column
    // but keeps Rotate.
    if (bonuses && ArmedLineBonus() != LineBonus::None) bonuses->ActivateBonus(bonuses->currentBonus);
}

void CampaignVariants::TurnedShapePlaced() {
    BonusesScript* bonuses = Armed(context);
    if (!bonuses || static_cast<int>(bonuses->playerBonuses.size()) <= static_cast<int>(::Rotate)) return;
    // The use of Rotate is paid here, when the turned shape lands, and not when the tool is armed.
    bonuses->playerBonuses[::Rotate] -= 1;
    bonuses->SaveBonuses();
    bonuses->UpdateUI();
}

void CampaignVariants::LevelFailed(int level, int score) {
    GAManager::NewProgressionEvent(GAProgressionStatus::Fail, "Level " + std::to_string(level), score);
}

void CampaignVariants::RecordLevelEnd(const LevelEnd& end) {
    // The total is absolute and only raises the stored one, so recording the same end twice does
    // not count a stage twice.
    if (levels) levels->PassStagesUpTo(end.metaLevel, end.passedStages);
    FreeRoll::ResetTries();
    StageScript::RecordMulti(end.level, end.maxMulti);
    // The die reads this at its next activation to find whose rolls to hand out, so it has to be
    // set before that screen is enabled.
    DiceRoll::completedLevel = end.level;
}

void CampaignVariants::LevelLeft(int level) {
    PuzzleScript::openedPuzzles = PuzzleScript::LoadPuzzles();
    GAManager::NewProgressionEvent(GAProgressionStatus::Complete, "Level " + std::to_string(level));
}

}  // namespace Tessel
