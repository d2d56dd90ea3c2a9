/*
 * Puts blocks on chosen board cells by asking the match for the move first and changing the board
 * only once it agrees. Place resolves coordinates to blocks and checks them, then hands them to
 * Apply and, on success, plays the placing effect and calls the UI's OnShapePlaced. Apply turns
 * the blocks into a bit set, lets the match decide, then shows the blocks, sweeps the lines, plays
 * the sound and updates score and timer bar from the outcome.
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
// Null stands for a column outside the row; the sign is tested before the cast, because -1 as a
// size_t would become a huge index.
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
        const std::string where = fmt::format("({}, {})", at.RowId, at.ColumnId);
        if (!b) {
            error = "cell " + where + " is not on the board";
            return false;
        }
        if (!b->isAvailable) {
            error = "cell " + where + " is not free";
            return false;
        }
        // Blocks are compared by pointer: for (0, 0), (0, 1), (0, 0) the third lookup finds the
        // first block again and is refused. Without this the bit set would merge the two while
        // cells.size() still counted both for the score.
        if (std::find(hit.begin(), hit.end(), b) != hit.end()) {
            error = "cell " + where + " is listed twice";
            return false;
        }
        hit.push_back(b);
    }

    ThemeManager* themes = ThemeManager::Instance();
    result = Apply(hit, themes ? themes->GetBlockSpriteWithTag(spriteTag) : nullptr, spriteTag);
    if (!result.placed) {
        error = "the game holds a block or a bomb on one of the cells";
        return false;
    }
    if (UIFeedback* feedback = UIFeedback::Instance()) feedback->PlayBlockShapePlaceEffect();
    ui->OnShapePlaced();
    return true;
}

ScriptedPlacement::Result ScriptedPlacement::Apply(const std::vector<Block*>& cells, const SpriteRef& sprite,
                                                  const std::string& spriteTag, const rules::From* from) {
    Result result;
    GamePlay* gp = GamePlay::Existing();
    GamePlayUI* ui = GamePlayUI::Existing();
    ScoreManager* score = ui ? ui->scoreManager.get() : nullptr;
    rules::Match* match = ui ? ui->MatchForMove() : nullptr;
    if (!gp || !ui || !score || !match) return result;
    const int n = match->GetBoard().Size();
    rules::Bits landing;
    for (const Block* b : cells)
        if (b && b->RowId >= 0 && b->RowId < n && b->ColumnId >= 0 && b->ColumnId < n) landing.Set(rules::Bits::Index(b->RowId, b->ColumnId));
    // The match decides the move (lines, points, multipliers, the count of moves and the bombs
    // it brings); the board shows it.
    const rules::MoveOutcome move = from ? match->Place(*from, landing) : match->PlaceCells(landing);
    // Leaving here comes before the blocks, the score and the last move are touched; `placed` is
    // still false, which Place turns into its error.
    if (!move.placed) return result;
    ui->SetLastMove(move);
    result.placed = true;
    const rules::Lines& lines = move.place.lines;
    result.rows.assign(lines.rows.begin(), lines.rows.end());
    result.columns.assign(lines.columns.begin(), lines.columns.end());
    result.grids.assign(lines.grids.begin(), lines.grids.end());
    result.linesCompleted = lines.Count();

    // Blocks go up before the sweep because the completed lines may run through these very cells.
    for (Block* b : cells) b->ShowBlock(sprite, spriteTag);
    gp->SweepLines(lines);
    if (result.linesCompleted >= 1)
        if (AudioController* audio = AudioController::Instance()) audio->PlayLineBreakSound(result.linesCompleted);
    score->AddScore(result.rows, result.columns, result.grids, static_cast<int>(cells.size()));
    // The bar reads its seconds from the match, which has already taken the move, so it is only
    // redrawn and no time is added here.
    if (ui->currentModeSettings.addTimeLimits && ui->timeModeProgresssBar) ui->timeModeProgresssBar->ShowFill();
    return result;
}

}  // namespace Tessel
