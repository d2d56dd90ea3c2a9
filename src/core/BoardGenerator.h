#pragma once
// Builds the board when a game starts: creates the cells from the cell template, lays them
// out, paints the sub-grids in a checkerboard of two tile styles, marks sandbox holes,
// restores the cells of a saved game, then has GamePlay index the rows, columns and sub-grids.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GameContext.h"
#include "core/ProgressData.h"
#include "core/XYstruct.h"
#include "engine/Engine.h"

namespace Tessel {

class Block;

class BoardGenerator : public engine::Component {
public:
    /// The cell template: a Block with an image, a layout box and a hit area.
    engine::Template blockTemplate;
    /// Parent of every cell.
    engine::Ref<engine::GameObject> blockRoot;
    /// The board's frame, sized to the board plus its border.
    engine::Ref<engine::RectTransform> boardBorder;
    /// Cells that become holes (kept from board to board while no new count is set).
    std::vector<XYstruct> holes;
    std::string defaultSpriteTagGrid1;
    std::string defaultSpriteTagGrid2;
    /// Theme colour tags tinting the two tile styles.
    std::string defaultColorTagGrid1;
    std::string defaultColorTagGrid2;
    int32_t subGridSize = 0;
    int32_t subGridBlocksPerRow = 0;
    /// The game the board belongs to; each cell made is handed it.
    GameContext context;

    /// Builds the board for the current mode, restoring `progressData` when given.
    void GenerateBoard(std::shared_ptr<const ProgressData> progressData);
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
    /// Destroys every cell.
    void ResetGame();

    /// Puts a saved game on the board as built: every cell set free, then the saved cells,
    /// multipliers and bombs. Returns the highest multiplier restored. `progressData` must be
    /// restorable on this board (IsRestorable).
    int RestoreBoard(const ProgressData& progressData);
    /// Restores one cell from its saved status ("False-Tag" places a block of Tag; "True-..." leaves it free).
    static void SetBlockStatus(Block* block, const std::string& statusData);
    /// Whether a saved board can be restored on an N × N board; `why` names the first fault.
    static bool IsRestorable(const ProgressData& progressData, int boardSize, std::string& why);
    /// The saved free flag: "True" or "False" in any case, white space around allowed; anything else is false.
    static bool ParseSavedBool(const std::string& text);

private:
    void MakeHoles(int n);
    int RestoreCells(const ProgressData& progressData, int n);
    Block* CellAt(int row, int column) const;
};

}  // namespace Tessel
