#include "core/ScriptedPlacement.h"

#include <algorithm>

#include "core/Block.h"
#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "core/ScoreManager.h"
#include "core/TimeModeProgresssBar.h"
#include "profile/AudioController.h"
#include "profile/ThemeManager.h"
#include "profile/UIFeedback.h"

namespace Tessel {

using namespace engine;

namespace {
bool Contains(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

Block* CellAt(GamePlay& gp, const XYstruct& at) {
    BlockLine& row = gp.GetEntireRow(at.RowId);
    if (at.ColumnId < 0 || at.ColumnId >= static_cast<int>(row.size())) return nullptr;
    return row[static_cast<size_t>(at.ColumnId)].get();
}
}  // namespace

bool ScriptedPlacement::Place(const std::vector<XYstruct>& cells, const std::string& spriteTag, Result& result,
                              std::string& error) {
    GamePlay* gp = GamePlay::Existing();
    GamePlayUI* ui = GamePlayUI::Existing();
    ScoreManager* score = ui ? ui->scoreManager.get() : nullptr;
    if (!gp || !ui || !score || gp->allRows.empty()) {
        error = "no game is running (start one first)";
        return false;
    }
    if (cells.empty()) {
        error = "no cells given";
        return false;
    }
    std::vector<Block*> hit;
    for (const XYstruct& at : cells) {
        Block* b = CellAt(*gp, at);
        const std::string where = "(" + std::to_string(at.RowId) + ", " + std::to_string(at.ColumnId) + ")";
        if (!b) {
            error = "cell " + where + " is not on the board";
            return false;
        }
        if (!b->isAvailable) {
            error = "cell " + where + " is not free";
            return false;
        }
        if (std::find(hit.begin(), hit.end(), b) != hit.end()) {
            error = "cell " + where + " is listed twice";
            return false;
        }
        hit.push_back(b);
    }

    // The landing preview marks the cells filled, so the line tests see the board as it will be.
    for (Block* b : hit) b->HighlightShape(gp->shapeHighlightSprite);
    result = Result{};
    bool stepAdded = false;
    auto completed = [&](std::vector<int>& list, int id, bool done) {
        if (Contains(list, id) || !done) return;
        if (!stepAdded) {
            score->stepMultiplier += 1;
            stepAdded = true;
        }
        list.push_back(id);
    };
    for (Block* b : hit) {
        completed(result.rows, b->RowId, gp->IsRowCompleted(b->RowId));
        completed(result.columns, b->ColumnId, gp->IsColumnCompleted(b->ColumnId));
        completed(result.grids, b->GridId, gp->IsGridCompleted(b->GridId));
    }

    ThemeManager* themes = ThemeManager::Instance();
    SpriteRef sprite = themes ? themes->GetBlockSpriteWithTag(spriteTag) : nullptr;
    for (Block* b : hit) b->PlaceBlock(sprite, spriteTag);
    if (!result.rows.empty()) gp->ClearRows(result.rows, false);
    if (!result.columns.empty()) gp->ClearColumns(result.columns, false);
    if (!result.grids.empty()) gp->ClearGrids(result.grids, false);

    const int n = static_cast<int>(result.rows.size() + result.columns.size() + result.grids.size());
    result.linesCompleted = n;
    if (n >= 1) {
        score->comboMultiplier = n;
        if (AudioController* audio = AudioController::Instance()) audio->PlayLineBreakSound(n);
    } else {
        score->stepMultiplier = 0;
    }
    score->AddScore(result.rows, result.columns, result.grids, static_cast<int>(hit.size()));
    if (ui->currentModeSettings.addTimeLimits && ui->timeModeProgresssBar)
        ui->timeModeProgresssBar->AddTime(ui->timeModeAddSecondsOnLineBreak() * static_cast<float>(n));
    if (UIFeedback* feedback = UIFeedback::Instance()) feedback->PlayBlockShapePlaceEffect();
    ui->OnShapePlaced();
    return true;
}

}  // namespace Tessel
