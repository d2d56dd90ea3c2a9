#pragma once
// Builds the tutorial's fixed 6 × 6 board, dims it, and prepares it for each step: lights the
// step's lines, pre-fills them except for the gap the player is to fill, and frames the area.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace Tessel::Tutorial {

class Block;

class BoardGenerator : public engine::Component {
public:
    /// The cell template: a tutorial Block with an image, a layout box and a hit area.
    engine::Template blockTemplate;
    /// Parent of every cell.
    engine::Ref<engine::GameObject> blockRoot;
    /// The board's frame, sized to the board plus its border.
    engine::Ref<engine::RectTransform> boardBorder;
    std::string defaultSpriteTagGrid1;
    std::string defaultSpriteTagGrid2;
    /// Theme colour tags tinting the two tile styles.
    std::string defaultColorTagGrid1;
    std::string defaultColorTagGrid2;
    int32_t subGridSize = 0;
    int32_t subGridBlocksPerRow = 0;
    /// The frame around the board area of the current step (a child of this object).
    engine::Ref<engine::GameObject> boardHighlightImage;
    /// Theme sprite tag of the pre-filled cells.
    std::string filledBlockSpriteTag;

    /// Builds the dimmed board of the tutorial settings (no saved game, holes or bombs).
    void GenerateBoard();
    /// Width of the cells and gaps: N cells, N − 1 gaps, K − 1 sub-grid gaps.
    float GetGridSizeWithoutBorder(float blockSize, int rowSize) const;
    /// The same plus the frame's thickness.
    float GetGridSize(float blockSize, int rowSize) const;
    /// Local x of the first column's centre.
    float GetStartPointX(float blockSize, int rowSize) const;
    /// Local y of the first row's centre.
    float GetStartPointY(float blockSize, int columnSize) const;
    /// Makes one cell under blockRoot at scale 1; returns its layout box.
    engine::RectTransform* GetBlockInsideGrid();
    /// True for cells of the first tile style: (row / g) + (column / g) is even.
    bool IsAlternateSubGrid(int rowId, int columnId) const;
    /// Prepares the board for `step` (1 to 3; later steps change nothing).
    void UpdateBoardForTutorial(int step);
    /// Every cell dimmed and closed to shapes.
    void DisableEntireBoard();
    /// Destroys every cell.
    void ResetGame();

    /// The cells of a step's two lines minus the gap, as the step pre-fills them; `lines` are
    /// the two middle rows or columns, `n` the board size.
    static std::vector<engine::Ref<Block>> WithoutGap(const std::vector<std::vector<engine::Ref<Block>>>& lines, int first,
                                                      int n);

private:
    void PrefillCells(const std::vector<engine::Ref<Block>>& cells);
    void ShowFrame(engine::Vector2 size, engine::Vector2 centre, float degrees);
};

}  // namespace Tessel::Tutorial
