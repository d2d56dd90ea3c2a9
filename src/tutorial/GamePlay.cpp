/*
 * Holds the board's cells as rows, columns and sub-grids, lights the lines a held shape would
 * complete, and clears the lines a placement completes. The board builder fills allRows and then
 * calls OnBoardGridReady, which derives the other two lists; after that the line methods reach
 * their cells through LineOf. Which lines a move completes is decided by the match, held here only
 * weakly, while the cells just show the result. Highlighting uses two lists per kind: the cache
 * stops a line from being lit twice, and the highlighting list tells StopHighlight which lines to
 * put back.
 */
#include "tutorial/GamePlay.h"

#include <algorithm>

#include "profile/ThemeManager.h"
#include "tutorial/Block.h"
#include "tutorial/GamePlayUI.h"

namespace Tessel::Tutorial {

using namespace engine;

namespace {
bool Contains(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

SpriteRef ThemeSprite(const std::string& tag) {
    ThemeManager* themes = ThemeManager::Instance();
    return themes && !tag.empty() ? themes->GetThemeSpriteWithTag(tag) : nullptr;
}
}  // namespace

// An id outside the list yields a shared empty line, so callers can loop without a test. It is
// emptied on each call, so nothing written to it lasts until the next one.
BlockLine& GamePlay::LineOf(LineKind kind, int id) {
    static BlockLine none;
    none.clear();
    std::vector<BlockLine>& lists = kind == LineKind::RowLine ? allRows : kind == LineKind::ColumnLine ? allColumns : allGrids;
    if (id < 0 || id >= static_cast<int>(lists.size())) return none;
    return lists[static_cast<size_t>(id)];
}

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

bool GamePlay::IsLineCompleted(LineKind kind, int id) {
    const BlockLine& cells = LineOf(kind, id);
    // all_of is true for an empty range, so without this test an unknown id would count as a
    // completed line.
    if (cells.empty()) return false;
    return std::all_of(cells.begin(), cells.end(), [](const Ref<Block>& c) { return c && c->isFilled; });
}

// Off-board and null cells are dropped and a repeated cell counts once. Without a match the size
// is 0, so the set comes out empty.
tessel::rules::Bits GamePlay::CellsOf(const std::vector<Block*>& cells) const {
    tessel::rules::Bits bits;
    const std::shared_ptr<tessel::rules::Match> m = match.lock();
    const int n = m ? m->GetBoard().Size() : 0;
    for (const Block* b : cells)
        if (b && b->RowId >= 0 && b->RowId < n && b->ColumnId >= 0 && b->ColumnId < n) bits.Set(tessel::rules::Bits::Index(b->RowId, b->ColumnId));
    return bits;
}

// Judged from the match's board together with the landing cells, not from the isFilled flags that
// IsLineCompleted reads.
tessel::rules::Lines GamePlay::CompletedLines(const std::vector<Block*>& landing) const {
    const std::shared_ptr<tessel::rules::Match> m = match.lock();
    return m ? tessel::rules::CompletedLines(m->GetBoard(), CellsOf(landing)) : tessel::rules::Lines{};
}

// The match decides first; if it refuses the move, no line is cleared and the refusal goes back to
// the caller. On success only the completed lines are touched here, not the look of the landing
// cells.
tessel::rules::MoveOutcome GamePlay::PlaceCells(const std::vector<Block*>& landing) {
    const std::shared_ptr<tessel::rules::Match> m = match.lock();
    if (!m) return {};
    const tessel::rules::MoveOutcome move = m->PlaceCells(CellsOf(landing));
    if (!move.placed) return move;
    const tessel::rules::Lines& lines = move.place.lines;
    ClearRows(std::vector<int>(lines.rows.begin(), lines.rows.end()));
    ClearColumns(std::vector<int>(lines.columns.begin(), lines.columns.end()));
    ClearGrids(std::vector<int>(lines.grids.begin(), lines.grids.end()));
    return move;
}

bool GamePlay::IsRowCompleted(int rowId) { return IsLineCompleted(LineKind::RowLine, rowId); }
bool GamePlay::IsColumnCompleted(int columnId) { return IsLineCompleted(LineKind::ColumnLine, columnId); }
bool GamePlay::IsGridCompleted(int gridId) { return IsLineCompleted(LineKind::GridLine, gridId); }

// Enters the id in the cache only, not in the highlighting list. The caller has to list it in
// highlightingRows, highlightingColumns or highlightingGrids, or StopHighlight will not put the
// line back.
void GamePlay::HighlightLine(LineKind kind, int id) {
    std::vector<int>& cache = CacheOf(kind);
    if (Contains(cache, id)) return;
    // The tutorial lights a line it would clear with one fixed sprite, whatever shape is held.
    for (const Ref<Block>& cell : LineOf(kind, id))
        if (cell) cell->Highlight(blockHighlightSprite);
    cache.push_back(id);
}

void GamePlay::StopHighlightingLine(LineKind kind, int id) {
    for (const Ref<Block>& cell : LineOf(kind, id))
        if (cell) cell->Reset();
    std::vector<int>& cache = CacheOf(kind);
    // Taking the id out of the cache lets HighlightLine light this line again later.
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
    const std::vector<int> lit = HighlightingOf(kind);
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

// The cells come by value because the coroutine outlives the call that starts it; a reference
// could dangle after the first wait. A missing cell still takes its step, so cell i is cleared
// after i steps in every line.
Coroutine GamePlay::ClearLineSequence(BlockLine cells) {
    for (const Ref<Block>& cell : cells) {
        if (cell) cell->Clear();
        co_await Seconds(kClearStep);
    }
    co_await NextFrame();
}

// Each line gets its own coroutine, so several completed lines clear side by side rather than one
// after another.
void GamePlay::ClearLines(LineKind kind, const std::vector<int>& ids) {
    for (int id : ids) {
        BlockLine cells = LineOf(kind, id);
        if (isActiveAndEnabled()) {
            StartCoroutine(ClearLineSequence(std::move(cells)));
        } else {
            for (const Ref<Block>& cell : cells)  // no running board to pace it: clear at once
                if (cell) cell->Clear();
        }
    }
}

void GamePlay::ClearRows(const std::vector<int>& rowIds) { ClearLines(LineKind::RowLine, rowIds); }
void GamePlay::ClearColumns(const std::vector<int>& columnIds) { ClearLines(LineKind::ColumnLine, columnIds); }
void GamePlay::ClearGrids(const std::vector<int>& gridIds) { ClearLines(LineKind::GridLine, gridIds); }

std::vector<int> GamePlay::GetMiddleLinesFromGrid(int noOfLines) {
    GamePlayUI* ui = GamePlayUI::Existing();
    const int n = ui ? ui->GetBoardSize() : static_cast<int>(allRows.size());
    int start = n / 2 - noOfLines / 2;
    // An even board has no single middle line, so an odd count moves one towards the start. On a
    // board of 6, two lines are 2 and 3, one line is 2, and three lines are 1, 2 and 3.
    if (n % 2 == 0 && noOfLines % 2 == 1) start -= 1;
    std::vector<int> lines;
    for (int i = 0; i < noOfLines; ++i) lines.push_back(start + i);
    return lines;
}

void GamePlay::OnBoardGridReady() {
    allColumns.clear();
    const size_t width = allRows.empty() ? 0 : allRows.front().size();
    for (size_t c = 0; c < width; ++c) {
        BlockLine column;
        // A row that is too short adds an empty reference instead of nothing, so position r in a
        // column is always row r.
        for (const BlockLine& row : allRows) column.push_back(c < row.size() ? row[c] : Ref<Block>());
        allColumns.push_back(std::move(column));
    }
    blockHighlightSprite = ThemeSprite(blockHighlightSpriteTag);
    shapeHighlightSprite = ThemeSprite(shapeHighlightSpriteTag);
    PrepareBlockGrids();
}

void GamePlay::PrepareBlockGrids() {
    GamePlayUI* ui = GamePlayUI::Existing();
    subGridSize = ui ? ui->GetSubGridSize() : 3;
    subGridBlocksPerRow = subGridSize > 0 ? static_cast<int>(allRows.size()) / subGridSize : 0;
    // A board of 6 with sub-grids of 3 gets 2 * 2 = 4 lists. They are made before the checks
    // below, so an oversized board leaves them present but empty.
    allGrids.assign(static_cast<size_t>(subGridBlocksPerRow * subGridBlocksPerRow), BlockLine{});
    if (subGridSize <= 0 || allRows.empty() || allRows.size() > static_cast<size_t>(tessel::rules::kMaxBoardSize)) return;
    const tessel::rules::Geometry& g = tessel::rules::Geometry::Of(static_cast<int>(allRows.size()), subGridSize);
    for (const BlockLine& row : allRows)
        for (const Ref<Block>& cell : row) {
            if (!cell) continue;
            const bool onBoard = cell->RowId >= 0 && cell->RowId < g.size && cell->ColumnId >= 0 && cell->ColumnId < g.size;
            cell->GridId = onBoard ? g.GridAt(cell->RowId, cell->ColumnId) : -1;
            // Rows are walked from the top, so each sub-grid lists its cells row by row. The board
            // builder relies on that order when it leaves the last rows of a sub-grid as the gap.
            if (cell->GridId >= 0 && cell->GridId < static_cast<int>(allGrids.size()))
                allGrids[static_cast<size_t>(cell->GridId)].push_back(cell);
        }
}

}  // namespace Tessel::Tutorial
