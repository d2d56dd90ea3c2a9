#pragma once
// The tutorial board's lines: the row, column and sub-grid indexes, the completion tests, the
// preview of the lines a dragged shape would complete, and their timed clearing. No scoring,
// rescue, bombs or freezing: the tutorial only shows how lines go.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "rules/Match.h"
#include "rules/Place.h"
#include "utils/Singleton.h"

namespace Tessel::Tutorial {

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
    std::vector<BlockLine> allRows;
    std::vector<BlockLine> allColumns;
    std::vector<BlockLine> allGrids;
    std::vector<int> highlightingRows, highlightingColumns, highlightingGrids;
    std::vector<int> cachedHighlightingRows, cachedHighlightingColumns, cachedHighlightingGrids;
    /// Tag and sprite of completable lines and of a fitting dragged shape's own blocks.
    std::string blockHighlightSpriteTag;
    engine::SpriteRef blockHighlightSprite;
    /// Tag and sprite of the cells under a dragged shape.
    std::string shapeHighlightSpriteTag;
    engine::SpriteRef shapeHighlightSprite;
    int32_t subGridSize = 0;
    int32_t subGridBlocksPerRow = 0;
    /// The tutorial's game, handed by its controller; the board shows what it decides.
    std::weak_ptr<tessel::rules::Match> match;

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
    tessel::rules::Lines CompletedLines(const std::vector<Block*>& landing) const;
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

    /// Blocks on `landing`, as the match places them: the lines they complete, which the match
    /// has cleared and the board then sweeps away cell by cell, 0.03 s apart. Nothing (placed
    /// false) when the match refuses the cells.
    tessel::rules::MoveOutcome PlaceCells(const std::vector<Block*>& landing);
    /// Clears the listed rows cell by cell, 0.03 s apart (the match has cleared them).
    void ClearRows(const std::vector<int>& rowIds);
    /// Clears the listed columns.
    void ClearColumns(const std::vector<int>& columnIds);
    /// Clears the listed sub-grids.
    void ClearGrids(const std::vector<int>& gridIds);

    /// `noOfLines` consecutive indexes around the middle of the board, ascending.
    std::vector<int> GetMiddleLinesFromGrid(int noOfLines);
    /// Builds the column and sub-grid indexes once the rows are made.
    void OnBoardGridReady();
    /// Numbers the sub-grids and fills their index lists.
    void PrepareBlockGrids();

private:
    enum class LineKind { RowLine, ColumnLine, GridLine };
    BlockLine& LineOf(LineKind kind, int id);
    std::vector<int>& CacheOf(LineKind kind);
    std::vector<int>& HighlightingOf(LineKind kind);
    bool IsLineCompleted(LineKind kind, int id);
    void HighlightLine(LineKind kind, int id);
    void StopHighlightingLine(LineKind kind, int id);
    void StopHighlightExcept(LineKind kind, const std::vector<int>& excluding);
    void ClearLines(LineKind kind, const std::vector<int>& ids);
    engine::Coroutine ClearLineSequence(BlockLine cells);
    tessel::rules::Bits CellsOf(const std::vector<Block*>& cells) const;
};

}  // namespace Tessel::Tutorial
