/*
 * Keeps the board on screen in step with the rules match: it indexes the cells by row, column and
 * sub-grid, lights lines for the preview, and clears lines, bombs and rescued cells. When lines
 * go, the match changes first and at once, while the cells follow one by one in timed sequences,
 * so the screen may lag behind the rules. Each sequence has a record in clearing_ whose `next`
 * marks the first cell still to go, and finishing early, asking about a cell or showing a new bomb
 * all work from that mark. The column and sub-grid lists are derived from allRows, so
 * OnBoardGridReady has to run after the rows are filled.
 */
#include "core/GamePlay.h"

#include <algorithm>

#include "core/Block.h"
#include "core/BoardGenerator.h"
#include "core/Bomb.h"
#include "core/GamePlayUI.h"
#include "core/IGameScreens.h"
#include "core/ScoreManager.h"
#include "core/TimeModeProgresssBar.h"
#include "rules/Bombs.h"
#include "rules/Levels.h"
#include "profile/AudioController.h"
#include "profile/ThemeManager.h"
#include "core/IGameTray.h"

namespace Tessel {

using namespace engine;

namespace {
bool Contains(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// Gives null when there is no theme manager or the tag is empty; callers pass that null on as the
// sprite.
SpriteRef ThemeSprite(const std::string& tag) {
    ThemeManager* themes = ThemeManager::Instance();
    return themes && !tag.empty() ? themes->GetThemeSpriteWithTag(tag) : nullptr;
}

}  // namespace

// --- Index lists -----------------------------------------------------------------------------

BlockLine& GamePlay::LineOf(LineKind kind, int id) {
    // Stands in for a line that does not exist, so callers can loop over the result without a
    // check. It is shared by every call and emptied each time, so anything a caller put into it
    // does not show up in a later lookup.
    static BlockLine none;
    none.clear();
    std::vector<BlockLine>& lists = kind == LineKind::RowLine ? allRows : kind == LineKind::ColumnLine ? allColumns : allGrids;
    if (id < 0 || id >= static_cast<int>(lists.size())) return none;
    return lists[static_cast<size_t>(id)];
}

// The cache holds the ids that are lit right now, and HighlightLine consults it to avoid lighting
// a line twice. HighlightingOf gives a separate list, the candidates that StopHighlightExcept goes
// through.
std::vector<int>& GamePlay::CacheOf(LineKind kind) {
    return kind == LineKind::RowLine ? cachedHighlightingRows
           : kind == LineKind::ColumnLine ? cachedHighlightingColumns
                                          : cachedHighlightingGrids;
}

std::vector<int>& GamePlay::HighlightingOf(LineKind kind) {
    return kind == LineKind::RowLine ? highlightingRows : kind == LineKind::ColumnLine ? highlightingColumns : highlightingGrids;
}

BlockLine& GamePlay::GetEntireRow(int rowId) { return LineOf(LineKind::RowLine, rowId); }
BlockLine& GamePlay::GetEntireColumn(int columnId) { return LineOf(LineKind::ColumnLine, columnId); }
BlockLine& GamePlay::GetEntireGrid(int gridId) { return LineOf(LineKind::GridLine, gridId); }

// --- Completion ------------------------------------------------------------------------------

bool GamePlay::IsLineCompleted(LineKind kind, int id) {
    // Works on a copy of the match's board, so the previewed cells never reach the match itself.
    // Cells are only added to the copy: one that the match holds as filled stays filled whatever
    // the screen shows.
    const rules::Match* match = RunningMatch();
    if (allRows.empty() || !match) return false;
    // Asked of the cells as they show now: a previewed landing place counts as filled.
    rules::Board shown = match->GetBoard();
    for (const BlockLine& row : allRows)
        for (const Ref<Block>& cell : row)
            if (cell && cell->isFilled && !cell->isHole && cell->RowId >= 0 && cell->RowId < shown.Size() && cell->ColumnId >= 0 &&
                cell->ColumnId < shown.Size())
                shown.filled.Set(rules::Bits::Index(cell->RowId, cell->ColumnId));
    const rules::Geometry& g = *shown.geometry;
    // Sub-grids are counted by their own list, while rows and columns both number g.size because
    // the board is square. The id is checked against this count before it indexes the geometry.
    const int lines = kind == LineKind::GridLine ? static_cast<int>(g.grids.size()) : g.size;
    if (id < 0 || id >= lines) return false;
    const size_t i = static_cast<size_t>(id);
    return rules::IsComplete(shown, kind == LineKind::RowLine ? g.rows[i] : kind == LineKind::ColumnLine ? g.columns[i] : g.grids[i]);
}

// Asks which lines would be complete if the landing cells were filled, without changing the match.
// Null blocks and blocks off the board are skipped, because their ids would give a wrong bit
// index.
rules::Lines GamePlay::CompletedLines(const std::vector<Block*>& landing) {
    const rules::Match* match = RunningMatch();
    if (!match) return {};
    const rules::Board& board = match->GetBoard();
    rules::Bits cells;
    for (const Block* b : landing)
        if (b && b->RowId >= 0 && b->RowId < board.Size() && b->ColumnId >= 0 && b->ColumnId < board.Size())
            cells.Set(rules::Bits::Index(b->RowId, b->ColumnId));
    return rules::CompletedLines(board, cells);
}

bool GamePlay::IsRowCompleted(int rowId) { return IsLineCompleted(LineKind::RowLine, rowId); }
bool GamePlay::IsColumnCompleted(int columnId) { return IsLineCompleted(LineKind::ColumnLine, columnId); }
bool GamePlay::IsGridCompleted(int gridId) { return IsLineCompleted(LineKind::GridLine, gridId); }

// --- Preview ---------------------------------------------------------------------------------

void GamePlay::HighlightLine(LineKind kind, int id) {
    // A line already in the cache is left alone, so calling this repeatedly during a drag costs no
    // sprite lookup and no repainting.
    std::vector<int>& cache = CacheOf(kind);
    if (Contains(cache, id)) return;
    SpriteRef sprite = ThemeSprite(highLightSpriteTag);
    for (const Ref<Block>& cell : LineOf(kind, id))
        if (cell) cell->Highlight(sprite);
    cache.push_back(id);
}

void GamePlay::StopHighlightingLine(LineKind kind, int id) {
    for (const Ref<Block>& cell : LineOf(kind, id))
        if (cell) cell->Reset(false);
    // The id must leave the cache, or HighlightLine would take the line for lit and never light it
    // again.
    std::vector<int>& cache = CacheOf(kind);
    cache.erase(std::remove(cache.begin(), cache.end(), id), cache.end());
}

void GamePlay::HighlightAllRows(const std::vector<int>& hittingRows) {
    for (int id : hittingRows) HighlightLine(LineKind::RowLine, id);
}
void GamePlay::HighlightAllColmns(const std::vector<int>& hittingColumns) {
    for (int id : hittingColumns) HighlightLine(LineKind::ColumnLine, id);
}
void GamePlay::HighlightAllGrids(const std::vector<int>& hittingGrids) {
    for (int id : hittingGrids) HighlightLine(LineKind::GridLine, id);
}

void GamePlay::StopHighlightExcept(LineKind kind, const std::vector<int>& excluding) {
    const std::vector<int> lit = HighlightingOf(kind);  // unlighting edits the cache, not this list
    for (int id : lit)
        if (!Contains(excluding, id)) StopHighlightingLine(kind, id);
    HighlightingOf(kind).clear();
}

void GamePlay::StopHighlight() { StopHighlight({}, {}, {}); }

void GamePlay::StopHighlight(const std::vector<int>& excludingRows, const std::vector<int>& excludingColumns,
                             const std::vector<int>& excludingGrids) {
    StopHighlightExcept(LineKind::RowLine, excludingRows);
    StopHighlightExcept(LineKind::ColumnLine, excludingColumns);
    StopHighlightExcept(LineKind::GridLine, excludingGrids);
}

// --- Clearing --------------------------------------------------------------------------------

void GamePlay::ClearCell(Block& cell, bool bonus) {
    // Added, not set: points of an earlier clear may still be waiting for their dots.
    if (bonus && cell.isFilled) cell.amountToAdd += cell.multiplier;
    // Clearing comes after the points are added, since the sum above reads isFilled and multiplier
    // as they were before the clear. An empty cell adds nothing.
    cell.Clear(bonus);
}

Coroutine GamePlay::ClearLineSequence(std::shared_ptr<LineClearing> line) {
    while (line->next < line->cells.size()) {
        if (Block* b = line->cells[line->next].get()) ClearCell(*b, line->bonus);
        // Moved on before the wait, so that while the sequence sleeps `next` already points at the
        // first uncleared cell. The other methods that read the record rely on this.
        ++line->next;
        co_await Seconds(kClearStep);
    }
    // Does nothing if FinishClearingNow has already emptied the list. The sequence's own shared
    // pointer keeps the record alive until here.
    clearing_.erase(std::remove(clearing_.begin(), clearing_.end(), line), clearing_.end());
    co_await NextFrame();
}

void GamePlay::FinishClearingNow() {
    // The board must be saved as it will be once the lines are gone, not half cleared.
    for (const std::shared_ptr<LineClearing>& line : clearing_) {
        // Advances the shared `next` to the end rather than a local index. With 9 cells and `next`
        // at 4, cells 4 to 8 are cleared here, and the sleeping sequence wakes to find 9 of 9 and
        // clears nothing more.
        for (; line->next < line->cells.size(); ++line->next)
            if (Block* b = line->cells[line->next].get()) ClearCell(*b, line->bonus);
    }
    clearing_.clear();
}

// Looks only from `next` onwards, so a cell its line has passed no longer counts. A cell where two
// lines cross counts until both have passed it.
bool GamePlay::IsBeingCleared(const Block* cell) const {
    for (const std::shared_ptr<LineClearing>& line : clearing_)
        for (size_t i = line->next; i < line->cells.size(); ++i)
            if (line->cells[i].get() == cell) return true;
    return false;
}

void GamePlay::SweepLine(LineKind kind, int id, bool bonus) {
    // A copy, because the record is edited on its own: ShowNewBomb blanks entries in it, which
    // must not blank the board's own lists.
    BlockLine cells = LineOf(kind, id);
    if (isActiveAndEnabled()) {
        auto line = std::make_shared<LineClearing>(LineClearing{std::move(cells), bonus, 0});
        // Recorded before the coroutine starts, so that the removal at the end of the sequence
        // finds the record however soon it comes.
        clearing_.push_back(line);
        StartCoroutine(ClearLineSequence(line));
    } else {
        for (const Ref<Block>& cell : cells)  // no running board to pace it: clear at once
            if (cell) ClearCell(*cell, bonus);
    }
}

// Touches the screen only: unlike ClearLines, it neither frees cells in the match nor adds to
// totalLinesCompleted. The lines run side by side, each with its own sequence.
void GamePlay::SweepLines(const rules::Lines& lines) {
    for (int id : lines.rows) SweepLine(LineKind::RowLine, id, false);
    for (int id : lines.columns) SweepLine(LineKind::ColumnLine, id, false);
    for (int id : lines.grids) SweepLine(LineKind::GridLine, id, false);
}

void GamePlay::ClearLines(LineKind kind, const std::vector<int>& ids, bool bonus) {
    // Also guards ids.front() below, which needs at least one id.
    if (ids.empty()) return;
    GamePlayUI* ui = context.session.get();
    rules::Match* match = RunningMatch();
    // The lines are gone at once for the match; their cells are cleared one by one on screen.
    // A bonus clear is scored by the match from the first line as it is before anything goes.
    if (match) {
        const int n = match->GetBoard().Size();
        // For rows 3 and 4, `cleared` holds the cells of both rows and `scored` only those of row
        // 3. Being bit sets, they hold a cell once even if an id is repeated.
        rules::Bits cleared, scored;
        for (int id : ids)
            for (const Ref<Block>& cell : LineOf(kind, id))
                if (cell && cell->RowId >= 0 && cell->RowId < n && cell->ColumnId >= 0 && cell->ColumnId < n) {
                    const int i = rules::Bits::Index(cell->RowId, cell->ColumnId);
                    cleared.Set(i);
                    if (id == ids.front()) scored.Set(i);
                }
        if (bonus)
            match->ClearByBonus(cleared, scored);
        else
            cleared.ForEach([match](int i) { match->Free(i); });
    }
    // Runs even without a match, so the cells on screen are still cleared.
    for (int id : ids) SweepLine(kind, id, bonus);
    if (!bonus && ui) ui->totalLinesCompleted += static_cast<int>(ids.size());
}

void GamePlay::ClearRows(const std::vector<int>& rowIds, bool bonus) { ClearLines(LineKind::RowLine, rowIds, bonus); }
void GamePlay::ClearColumns(const std::vector<int>& columnIds, bool bonus) {
    ClearLines(LineKind::ColumnLine, columnIds, bonus);
}
void GamePlay::ClearGrids(const std::vector<int>& gridIds, bool bonus) { ClearLines(LineKind::GridLine, gridIds, bonus); }

// --- Rescue ----------------------------------------------------------------------------------

void GamePlay::PerfromRescueAction(GameOverReason reason) { PerfromRescueAction(1u << reason); }

void GamePlay::PerfromRescueAction(unsigned causes) {
    GamePlayUI* ui = context.session.get();
    rules::Match* match = ui ? ui->MatchForMove() : nullptr;
    if (!match) return;
    IGameTray* shapes = context.tray.get();
    // The match rescues, and knows whether its waiting shapes leave a move.
    const rules::RescueOutcome rescue = match->RescueFor(causes);
    // The match decides first, and when it gives no rescue nothing on screen changes. From here on
    // the board only shows what the outcome reports.
    if (!rescue.given) return;
    for (const BlockLine& row : allRows)
        for (const Ref<Block>& cell : row)
            if (cell && cell->RowId < rules::kMaxBoardSize && cell->ColumnId < rules::kMaxBoardSize &&
                rescue.bombsRemoved.Test(rules::Bits::Index(cell->RowId, cell->ColumnId)))
                cell->ClearBombExplicitly();
    if (rescue.secondsAdded > 0 && ui->timeModeProgresssBar) ui->timeModeProgresssBar->ShowFill();
    if (rescue.linesCleared > 0) ClearBoardLinesForRescue();
    // The shapes that fit nowhere now are dimmed (and the way to the pocket shown) at once.
    const bool timed = ui->currentModeSettings.addTimeLimits;
    // A time cause counts only in a mode with a time limit, while a bomb cause always does. Causes
    // of 2 without a timer, or of 1 alone, leave the tray unchecked here.
    if (shapes && (((causes & (1u << TIME_OVER)) && timed) || (causes & (1u << BOMB_BLAST)))) shapes->CheckBlockShapeCanPlaced();
}

void GamePlay::ClearBoardLinesForRescue() {
    // The match has cleared the lines and counted them: the board sweeps them away.
    const std::vector<int> lines = GetMiddleLinesFromGrid(rules::kRescueLines);
    for (int id : lines) SweepLine(LineKind::RowLine, id, false);
    for (int id : lines) SweepLine(LineKind::ColumnLine, id, false);
    if (AudioController* audio = AudioController::Instance()) audio->PlayLineBreakSound(2 * static_cast<int>(lines.size()));
}

std::vector<int> GamePlay::GetMiddleLinesFromGrid(int noOfLines) {
    GamePlayUI* ui = context.session.get();
    // Without a session the number of indexed rows stands in for the board size.
    const int n = ui ? ui->GetBoardSize() : static_cast<int>(allRows.size());
    return rules::MiddleLines(n, noOfLines);
}

std::vector<BombInfo> GamePlay::GetAllBombInfo() {
    std::vector<BombInfo> out;
    const rules::Match* match = RunningMatch();
    if (!match) return out;
    const rules::Board& board = match->GetBoard();
    // A cell's index is its row times kStride plus its column, so division gives back the row and
    // the remainder the column. The stride is fixed and is not the board's size.
    board.bombs.ForEach([&](int i) { out.emplace_back(i / rules::kStride, i % rules::kStride, board.counter[static_cast<size_t>(i)]); });
    return out;
}

// The match must hold the bomb already: this only shows it, and returns when the match has none on
// that cell. A negative index is turned away before the bit test.
void GamePlay::ShowNewBomb(int cell) {
    const rules::Match* match = RunningMatch();
    if (!match || cell < 0 || !match->GetBoard().bombs.Test(cell)) return;
    BlockLine& row = GetEntireRow(cell / rules::kStride);
    const size_t column = static_cast<size_t>(cell % rules::kStride);
    Block* chosen = column < row.size() ? row[column].get() : nullptr;
    if (!chosen) return;
    const int counter = match->GetBoard().counter[static_cast<size_t>(cell)];
    // A cell its line has not reached yet is cleared now, so the line's sequence cannot take
    // the bomb away when it gets there (the bomb is put back on it below).
    for (const std::shared_ptr<LineClearing>& line : clearing_)
        for (size_t k = line->next; k < line->cells.size(); ++k)
            if (line->cells[k].get() == chosen) {
                ClearCell(*chosen, line->bonus);
                // Blanked rather than erased, so the record keeps its length and `next` stays
                // right. The sequence skips the empty entry but still waits its step.
                line->cells[k] = nullptr;
            }
    chosen->PlaceBomb(counter);
    if (bombSeen_) return;
    // The tip is shown once per board, at the first bomb that arrives during play.
    bombSeen_ = true;
    if (context.screens) context.screens->ShowBombPlaceTip();
}

void GamePlay::PlaceBombAtRandomPlace() {
    GamePlayUI* ui = context.session.get();
    rules::Match* match = ui ? ui->MatchForMove() : nullptr;
    // The returned index goes on unchecked, because ShowNewBomb ignores a negative one.
    if (match) ShowNewBomb(match->PlaceRandomBomb());
}

void GamePlay::RemoveCriticalBombs() {
    // The list is a fresh copy, so it holds still while bombs are removed. A counter equal to
    // kCriticalBombCounter is critical too.
    for (const BombInfo& bomb : GetAllBombInfo()) {
        if (bomb.remainCounter > rules::kCriticalBombCounter) continue;
        BlockLine& row = GetEntireRow(bomb.rowId);
        if (bomb.columnId >= 0 && bomb.columnId < static_cast<int>(row.size()) && row[static_cast<size_t>(bomb.columnId)])
            row[static_cast<size_t>(bomb.columnId)]->ClearBombExplicitly();
    }
}

// --- Whole board -----------------------------------------------------------------------------

void GamePlay::ResetAllBocks() {
    for (const BlockLine& row : allRows)
        for (const Ref<Block>& cell : row)
            if (cell) cell->Reset(true);
}

void GamePlay::FreezeAllBlocks() {
    for (const BlockLine& row : allRows)
        for (const Ref<Block>& cell : row)
            if (cell && cell->isFilled && cell->blockImage) {
                // Only the image changes: isFilled and the match stay as they were.
                cell->blockImage->sprite = freezeImg;
                cell->blockImage->SetEnabled(true);
            }
}

// Expects allRows complete and allColumns empty, since columns are appended here without clearing
// the old ones.
void GamePlay::OnBoardGridReady() {
    const size_t width = allRows.empty() ? 0 : allRows.front().size();
    for (size_t c = 0; c < width; ++c) {
        BlockLine column;
        column.reserve(allRows.size());
        // A row too short for this column adds an empty entry, so that a cell's position in the
        // column still equals its row's position in allRows.
        for (const BlockLine& row : allRows) column.push_back(c < row.size() ? row[c] : Ref<Block>());
        allColumns.push_back(std::move(column));
    }
    bombSeen_ = false;
    // A board that starts with bombs on it, as a restored game can, counts as having shown one, so
    // the tip stays away.
    for (const BlockLine& row : allRows)
        for (const Ref<Block>& cell : row)
            if (cell && cell->isBomb) bombSeen_ = true;
    blockHighlightSprite = ThemeSprite(blockHighlightSpriteTag);
    shapeHighlightSprite = ThemeSprite(shapeHighlightSpriteTag);
    PrepareBlockGrids();
}

void GamePlay::PrepareBlockGrids() {
    GamePlayUI* ui = context.session.get();
    subGridSize = ui ? ui->GetSubGridSize() : 3;
    // Whole division: 9 rows with sub-grids of 3 give 3 per row and 9 lists, and 8 rows with
    // sub-grids of 4 give 2 per row and 4 lists.
    subGridBlocksPerRow = subGridSize > 0 ? static_cast<int>(allRows.size()) / subGridSize : 0;
    allGrids.assign(static_cast<size_t>(subGridBlocksPerRow * subGridBlocksPerRow), BlockLine{});
    // Such a board is never passed to the geometry; its sub-grid lists stay empty and the cells
    // keep the GridId they had.
    if (subGridSize <= 0 || allRows.empty() || allRows.size() > static_cast<size_t>(rules::kMaxBoardSize)) return;
    const rules::Geometry& g = rules::Geometry::Of(static_cast<int>(allRows.size()), subGridSize);
    for (const BlockLine& row : allRows)
        for (const Ref<Block>& cell : row) {
            if (!cell) continue;
            const bool onBoard = cell->RowId >= 0 && cell->RowId < g.size && cell->ColumnId >= 0 && cell->ColumnId < g.size;
            // Cells off the board get -1, which the check below keeps out of the lists.
            cell->GridId = onBoard ? g.GridAt(cell->RowId, cell->ColumnId) : -1;
            if (cell->GridId >= 0 && cell->GridId < static_cast<int>(allGrids.size()))
                allGrids[static_cast<size_t>(cell->GridId)].push_back(cell);
        }
}

// The generator and the tray are each reset only if present. The line lists and clearing_ are not
// emptied here.
void GamePlay::ResetGame() {
    if (boardGenerator) boardGenerator->ResetGame();
    if (IGameTray* shapes = context.tray.get()) shapes->ResetGame();
}

}  // namespace Tessel
