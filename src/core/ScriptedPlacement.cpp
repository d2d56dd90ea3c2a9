/*
 * Checks a list of board positions and plays them as one placement. Place turns each position into
 * a cell, refuses the whole list on the first bad one, and only then lets Apply change the board.
 * Apply finds the completed lines, updates step and combo, places the blocks, clears, scores and
 * adds time. The counters must be stored before scoring, because ScoreManager::AddScore reads them
 * from its own fields.
 */
#include "core/ScriptedPlacement.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Block.h"
#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "core/ScoreManager.h"
#include "core/TimeModeProgresssBar.h"
#include "profile/AudioController.h"
#include "profile/ThemeManager.h"
#include "profile/UIFeedback.h"
#include "rules/Place.h"

namespace Tessel {

using namespace engine;

namespace {
Block* CellAt(GamePlay& gp, const XYstruct& at) {
    BlockLine& row = gp.GetEntireRow(at.RowId);
    // Tested before the cast, since a negative column would become a huge index.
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
        const std::string where = fmt::format("({}, {})", at.RowId, at.ColumnId);
        if (!b) {
            error = "cell " + where + " is not on the board";
            return false;
        }
        if (!b->isAvailable) {
            error = "cell " + where + " is not free";
            return false;
        }
        // A repeated cell is still free at this point, because nothing is placed until the loop
        // ends, so the isAvailable test can't catch it. On an empty board the list (0, 0), (0, 1),
        // (0, 0) stops at its third entry with nothing placed.
        if (std::find(hit.begin(), hit.end(), b) != hit.end()) {
            error = "cell " + where + " is listed twice";
            return false;
        }
        hit.push_back(b);
    }

    ThemeManager* themes = ThemeManager::Instance();
    result = Apply(hit, themes ? themes->GetBlockSpriteWithTag(spriteTag) : nullptr, spriteTag);
    if (UIFeedback* feedback = UIFeedback::Instance()) feedback->PlayBlockShapePlaceEffect();
    // Comes after Apply, which raises no event itself, so this call runs with the new score and
    // counters in place.
    ui->OnShapePlaced();
    return true;
}

ScriptedPlacement::Result ScriptedPlacement::Apply(const std::vector<Block*>& cells, const SpriteRef& sprite,
                                                  const std::string& spriteTag) {
    Result result;
    GamePlay* gp = GamePlay::Existing();
    GamePlayUI* ui = GamePlayUI::Existing();
    ScoreManager* score = ui ? ui->scoreManager.get() : nullptr;
    // Without a running game the result is empty: no lines and a count of 0.
    if (!gp || !ui || !score) return result;
    const rules::Lines lines = gp->CompletedLines(cells);
    result.rows.assign(lines.rows.begin(), lines.rows.end());
    result.columns.assign(lines.columns.begin(), lines.columns.end());
    result.grids.assign(lines.grids.begin(), lines.grids.end());
    const int n = lines.Count();
    result.linesCompleted = n;
    rules::ScoreState state{score->stepMultiplier, score->comboMultiplier, 0};
    // Runs for every placement, also with n = 0, so that one without lines can end the run of
    // steps.
    rules::AdvanceStep(state, n);
    score->stepMultiplier = state.step;
    score->comboMultiplier = state.combo;

    for (Block* b : cells) b->PlaceBlock(sprite, spriteTag);
    if (!result.rows.empty()) gp->ClearRows(result.rows, false);
    if (!result.columns.empty()) gp->ClearColumns(result.columns, false);
    if (!result.grids.empty()) gp->ClearGrids(result.grids, false);
    if (n >= 1)
        if (AudioController* audio = AudioController::Instance()) audio->PlayLineBreakSound(n);
    score->AddScore(result.rows, result.columns, result.grids, static_cast<int>(cells.size()));
    if (ui->currentModeSettings.addTimeLimits && ui->timeModeProgresssBar)
        ui->timeModeProgresssBar->AddTime(rules::SecondsAdded(ui->timeModeAddSecondsOnLineBreak(), n));
    return result;
}

}  // namespace Tessel
