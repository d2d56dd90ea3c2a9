#pragma once
// The board's lines: the row, column and sub-grid indexes over the cells, the completion
// tests, the preview of the lines a dragged shape would complete, the timed clearing of
// lines, the board side of a rescue, the freeze at a level's end and the reset.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/BombInfo.h"
#include "core/GameContext.h"
#include "core/GameOverReason.h"
#include "engine/Engine.h"
#include "rules/Board.h"
#include "rules/Match.h"
#include "rules/Place.h"
#include "utils/Singleton.h"

class BonusesScript;

namespace Tessel {

namespace rules = ::tessel::rules;

class Block;
class BoardGenerator;
class BlockShapesController;

using BlockLine = std::vector<engine::Ref<Block>>;

class GamePlay : public Singleton<GamePlay> {
public:
    /// Seconds between the clearing of neighbouring cells of a line.
    static constexpr double kClearStep = 0.03;

    engine::Ref<BoardGenerator> boardGenerator;
    engine::Ref<BlockShapesController> blockShapeController;
    engine::Ref<BonusesScript> bonuses;
    /// Shown by every filled cell when the board is frozen.
    engine::SpriteRef freezeImg;
    engine::Template bombTemplate;
    /// Theme sprite tag drawn on completable lines; the dragged shape's tag while dragging.
    std::string highLightSpriteTag;
    std::vector<BlockLine> allRows;
    std::vector<BlockLine> allColumns;
    std::vector<BlockLine> allGrids;
    std::vector<int> highlightingRows, highlightingColumns, highlightingGrids;
    std::vector<int> cachedHighlightingRows, cachedHighlightingColumns, cachedHighlightingGrids;
    std::string blockHighlightSpriteTag;
    engine::SpriteRef blockHighlightSprite;
    std::string shapeHighlightSpriteTag;
    engine::SpriteRef shapeHighlightSprite;
    int32_t subGridSize = 0;
    int32_t subGridBlocksPerRow = 0;
    /// What the screen that built the board handed it.
    GameContext context;

    /// The row's index list itself (empty for an index off the board).
    BlockLine& GetEntireRow(int rowId);
    /// The column's index list itself (empty for an index off the board).
    BlockLine& GetEntireColumn(int columnId);
    /// The sub-grid's index list itself (empty for an index off the board).
    BlockLine& GetEntireGrid(int gridId);

    /// True when no cell of the row is without isFilled.
    bool IsRowCompleted(int rowId);
    /// True when no cell of the column is without isFilled.
    bool IsColumnCompleted(int columnId);
    /// True when no cell of the sub-grid is without isFilled.
    bool IsGridCompleted(int gridId);
    /// The rows, columns and sub-grids that blocks on `landing` would complete now.
    rules::Lines CompletedLines(const std::vector<Block*>& landing);
    /// The completion test, as asked while a shape is dragged.
    bool CanHighlightRow(int rowId) { return IsRowCompleted(rowId); }
    /// The completion test of a column, while dragging.
    bool CanHighlightColumn(int columnId) { return IsColumnCompleted(columnId); }
    /// The completion test of a sub-grid, while dragging.
    bool CanHighlightGrid(int gridId) { return IsGridCompleted(gridId); }

    /// Lights every listed row (a row already lit stays as it is).
    void HighlightAllRows(const std::vector<int>& hittingRows);
    /// Lights every listed column.
    void HighlightAllColmns(const std::vector<int>& hittingColumns);
    /// Lights every listed sub-grid.
    void HighlightAllGrids(const std::vector<int>& hittingGrids);
    /// Unlights every previewed line and forgets them.
    void StopHighlight();
    /// Unlights the previewed lines except the excluded ones, then forgets them all.
    void StopHighlight(const std::vector<int>& excludingRows, const std::vector<int>& excludingColumns,
                       const std::vector<int>& excludingGrids);

    /// Clears, cell by cell, the lines a placement completed (the match has cleared and scored them).
    void SweepLines(const rules::Lines& lines);
    /// Clears the listed rows cell by cell; a bonus clear scores the first row's blocks instead of counting lines.
    void ClearRows(const std::vector<int>& rowIds, bool bonus = false);
    /// Clears the listed columns (as ClearRows).
    void ClearColumns(const std::vector<int>& columnIds, bool bonus = false);
    /// Clears the listed sub-grids (as ClearRows; a bonus scores each block of the first one apart).
    void ClearGrids(const std::vector<int>& gridIds, bool bonus = false);

    /// The board side of an accepted rescue.
    void PerfromRescueAction(GameOverReason reason);
    /// The board side of a rescue for every cause of the ending (bit 1 << reason each), as the
    /// match gives it.
    void PerfromRescueAction(unsigned causes);
    /// Sweeps away the three middle rows and columns a rescue cleared.
    void ClearBoardLinesForRescue();
    /// `noOfLines` consecutive indexes around the middle of the board, ascending.
    std::vector<int> GetMiddleLinesFromGrid(int noOfLines);
    /// Removes every bomb with four moves or fewer left.
    void RemoveCriticalBombs();
    /// One entry per bomb, row by row from the top, left to right.
    std::vector<BombInfo> GetAllBombInfo();
    /// Puts a new bomb on a random free cell of a row that keeps another free cell; none when no row qualifies.
    void PlaceBombAtRandomPlace();
    /// Shows the bomb the match put on `cell` (a move brought it), with the bomb tip the first time.
    void ShowNewBomb(int cell);
    /// Clears at once every cell that a running clearing sequence has not reached yet (the game is closing).
    void FinishClearingNow();
    /// True while `cell` waits in a running clearing sequence: it is as good as free.
    bool IsBeingCleared(const Block* cell) const;

    /// Reset(true) on every cell, row by row.
    void ResetAllBocks();
    /// Every filled cell shows the frozen block.
    void FreezeAllBlocks();
    /// Builds the column and sub-grid indexes once the rows are made.
    void OnBoardGridReady();
    /// Numbers the sub-grids and fills their index lists.
    void PrepareBlockGrids();
    /// Destroys the cells, then empties the shape supply.
    void ResetGame();

private:
    /// A line being cleared cell by cell; `next` is the first cell not cleared yet.
    struct LineClearing {
        BlockLine cells;
        bool bonus = false;
        size_t next = 0;
    };
    enum class LineKind { RowLine, ColumnLine, GridLine };
    BlockLine& LineOf(LineKind kind, int id);
    std::vector<int>& CacheOf(LineKind kind);
    std::vector<int>& HighlightingOf(LineKind kind);
    bool IsLineCompleted(LineKind kind, int id);
    void HighlightLine(LineKind kind, int id);
    void StopHighlightingLine(LineKind kind, int id);
    void StopHighlightExcept(LineKind kind, const std::vector<int>& excluding);
    void ClearLines(LineKind kind, const std::vector<int>& ids, bool bonus);
    void SweepLine(LineKind kind, int id, bool bonus);
    engine::Coroutine ClearLineSequence(std::shared_ptr<LineClearing> line);
    static void ClearCell(Block& cell, bool bonus);

    std::vector<std::shared_ptr<LineClearing>> clearing_;
    /// A bomb has shown on this board (restored or placed), so the bomb tip has had its turn.
    bool bombSeen_ = false;
};

}  // namespace Tessel
