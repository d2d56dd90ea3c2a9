#include "mechanics/CampaignVariants.h"

#include "core/Block.h"
#include "core/GamePlay.h"
#include "core/ScoreManager.h"
#include "mechanics/BlockUIUpdater.h"
#include "mechanics/BonusesScript.h"
#include "mechanics/CubesPanel.h"
#include "mechanics/MetaGameLevelsManager.h"
#include "mechanics/ProgressBar.h"
#include "mechanics/SandboxScript.h"

namespace Tessel {

namespace {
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
        cubes->OpenFor(1);
    }
    if (score->progressBarScript) score->progressBarScript->Reset();
}

}  // namespace Tessel
