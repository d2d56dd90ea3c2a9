/*
 * Builds the tutorial board and turns it into the scene of each step. GenerateBoard creates the
 * cells, stores them row by row in GamePlay's allRows, closes them all and lets GamePlay derive
 * columns and sub-grids. UpdateBoardForTutorial relies on those lists, so it needs a built board:
 * it opens the step's area, fills all of it but the gap, and moves the frame over it. The size
 * formulas take their gaps from the current mode settings and from subGridBlocksPerRow, which
 * GenerateBoard sets.
 */
#include "tutorial/BoardGenerator.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/Physics2D.h"
#include "profile/ImageColorTag.h"
#include "profile/ImageSpriteTag.h"
#include "profile/ThemeManager.h"
#include "tutorial/Block.h"
#include "tutorial/GamePlay.h"
#include "tutorial/GamePlayUI.h"
#include "tutorial/TutorialSteps.h"

namespace Tessel::Tutorial {

using namespace engine;

namespace {

/// The frame reaches this far (layout units) past the area it marks.
constexpr float kFrameMargin = 50;

SpriteRef ThemeSprite(const std::string& tag) {
    ThemeManager* themes = ThemeManager::Instance();
    return themes && !tag.empty() ? themes->GetThemeSpriteWithTag(tag) : nullptr;
}

// Null while no GamePlayUI exists; the size formulas then count gaps and border as 0.
const GameModeSettings* Settings() {
    GamePlayUI* ui = GamePlayUI::Existing();
    return ui ? &ui->currentModeSettings : nullptr;
}

}  // namespace

// With 6 cells of 100, a gap of 4 and 2 sub-grids per row set 10 apart: 600 + 4 * 5 + 10 * 1 =
// 630.
float BoardGenerator::GetGridSizeWithoutBorder(float blockSize, int rowSize) const {
    const GameModeSettings* s = Settings();
    const float space = s ? s->blockSpace : 0;
    const float subGridSpace = s ? s->subGridSpace : 0;
    return rowSize * blockSize + space * (rowSize - 1) + subGridSpace * (subGridBlocksPerRow - 1);
}

float BoardGenerator::GetGridSize(float blockSize, int rowSize) const {
    const GameModeSettings* s = Settings();
    return GetGridSizeWithoutBorder(blockSize, rowSize) + (s ? s->boardGridThickness : 0);
}

// Half the width back from the centre, then half a cell in, because cells are placed by their
// centres. A width of 630 with cells of 100 gives -(315 - 50) = -265, and the last column ends up
// at +265.
float BoardGenerator::GetStartPointX(float blockSize, int rowSize) const {
    return -(GetGridSizeWithoutBorder(blockSize, rowSize) / 2 - blockSize / 2);
}

float BoardGenerator::GetStartPointY(float blockSize, int columnSize) const {
    return GetGridSizeWithoutBorder(blockSize, columnSize) / 2 - blockSize / 2;
}

// With sub-grids of 3, cell (1, 4) gives 0 + 1, odd, so the second style; cell (4, 4) gives 1 + 1,
// even, so the first. The test for 0 also keeps the divisions valid and puts the whole board in
// the first style.
bool BoardGenerator::IsAlternateSubGrid(int rowId, int columnId) const {
    if (subGridSize <= 0) return true;
    return (rowId / subGridSize + columnId / subGridSize) % 2 == 0;
}

RectTransform* BoardGenerator::GetBlockInsideGrid() {
    GameObject* parent = blockRoot ? blockRoot.get() : gameObject();
    GameObject* cell = engine::Instantiate(blockTemplate, parent);
    if (!cell) return nullptr;
    cell->transform()->SetLocalScale(Vector3::one());
    return cell->rectTransform();
}

void BoardGenerator::GenerateBoard() {
    GamePlayUI* ui = GamePlayUI::Instance();
    GamePlay* gp = GamePlay::Instance();
    ResetGame();
    const int n = ui->GetBoardSize();
    const int g = ui->GetSubGridSize();
    subGridSize = g;
    // Has to be set before the first size formula below, which reads it to count the sub-grid
    // gaps; 6 cells in sub-grids of 3 give 2.
    subGridBlocksPerRow = n / g;
    const GameModeSettings& s = ui->currentModeSettings;
    const float b = s.blockSize;
    const float w0 = GetGridSizeWithoutBorder(b, n);
    if (RectTransform* own = rectTransform()) own->SetSizeDelta({w0, w0});
    if (boardBorder) boardBorder->SetSizeDelta({GetGridSize(b, n), GetGridSize(b, n)});
    SpriteRef tile1 = ThemeSprite(defaultSpriteTagGrid1);
    SpriteRef tile2 = ThemeSprite(defaultSpriteTagGrid2);

    gp->allRows.clear();
    gp->allColumns.clear();
    // Cells sit exactly on the box the size formulas describe (no extra unit per cell).
    const float step = b + s.blockSpace;
    float y = GetStartPointY(b, n);
    for (int r = 0; r < n; ++r) {
        BlockLine row;
        float x = GetStartPointX(b, n);
        for (int c = 0; c < n; ++c) {
            RectTransform* rt = GetBlockInsideGrid();
            Block* cell = rt ? rt->gameObject()->GetComponent<Block>() : nullptr;
            if (!cell) continue;
            GameObject* go = rt->gameObject();
            rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rt->SetAnchoredPosition({x, y});
            rt->SetSizeDelta({b, b});
            if (auto* hit = go->GetComponent<BoxCollider2D>()) hit->size = {b, b};
            // Scales the badge layer to the cell: a layer 200 wide in a cell of 100 gets scale
            // 0.5. The width test avoids a division by zero.
            if (GameObject* badges = go->Find("Badges"); badges && badges->rectTransform() && badges->rectTransform()->sizeDelta().x > 0)
                badges->transform()->SetLocalScale(Vector3::one() * (b / badges->rectTransform()->sizeDelta().x));
            go->name = "tutorial-block-" + std::to_string(r) + std::to_string(c);
            go->SetActive(true);
            cell->RowId = r;
            cell->ColumnId = c;
            // Cells take the match GamePlay holds at this moment; one set on GamePlay after the
            // build does not reach them from here.
            cell->match = gp->match;
            const bool first = IsAlternateSubGrid(r, c);
            const std::string& tag = first ? defaultSpriteTagGrid1 : defaultSpriteTagGrid2;
            if (Image* img = cell->CellImage()) img->sprite = first ? tile1 : tile2;
            cell->defaultSpriteTag = tag;
            cell->assignedSpriteTag = tag;
            if (auto* spriteTag = go->GetComponent<ImageSpriteTag>()) spriteTag->spriteTag = tag;
            if (auto* tint = go->GetComponent<ImageColorTag>()) {
                tint->colorTag = first ? defaultColorTagGrid1 : defaultColorTagGrid2;
                tint->ApplyTag();
            }
            row.push_back(cell);
            x += step;
            // With sub-grids of 3 the extra gap follows columns 2 and 5. The one after the last
            // column has no effect, since x starts afresh for each row.
            if (g > 0 && (c + 1) % g == 0) x += s.subGridSpace;
        }
        gp->allRows.push_back(std::move(row));
        y -= step;
        if (g > 0 && (r + 1) % g == 0) y -= s.subGridSpace;
    }
    // Closing the cells and deriving the columns and sub-grids both read allRows, so they have to
    // wait until the last row is stored.
    DisableEntireBoard();
    gp->OnBoardGridReady();
}

void BoardGenerator::DisableEntireBoard() {
    GamePlay* gp = GamePlay::Existing();
    if (!gp) return;
    for (const BlockLine& row : gp->allRows)
        for (const Ref<Block>& cell : row)
            if (cell) cell->Disable();
}

std::vector<Ref<Block>> BoardGenerator::WithoutGap(const std::vector<BlockLine>& lines, int first, int n) {
    // The two lines' cells one after the other; taking out index m twice, then m + N − 2
    // twice, removes the cells where the lines cross the other two middle lines.
    std::vector<Ref<Block>> cells;
    for (const BlockLine& line : lines) cells.insert(cells.end(), line.begin(), line.end());
    for (size_t at : {static_cast<size_t>(first), static_cast<size_t>(first), static_cast<size_t>(first + n - 2),
                      static_cast<size_t>(first + n - 2)})
        if (at < cells.size()) cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(at));
    return cells;
}

void BoardGenerator::PrefillCells(const std::vector<Ref<Block>>& cells) {
    ThemeManager* themes = ThemeManager::Instance();
    SpriteRef sprite = themes ? themes->GetBlockSpriteWithTag(filledBlockSpriteTag) : nullptr;
    for (const Ref<Block>& cell : cells)
        if (cell) cell->PlaceBlock(sprite, filledBlockSpriteTag);
}

void BoardGenerator::ShowFrame(Vector2 size, Vector2 centre, float degrees) {
    if (!boardHighlightImage) return;
    RectTransform* rt = boardHighlightImage->rectTransform();
    if (rt) {
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(centre);
    }
    boardHighlightImage->transform()->SetLocalEulerAngles({0, 0, degrees});
    boardHighlightImage->SetAsLastSibling();
    boardHighlightImage->SetActive(true);
}

void BoardGenerator::UpdateBoardForTutorial(int step) {
    GamePlay* gp = GamePlay::Existing();
    GamePlayUI* ui = GamePlayUI::Existing();
    const TutorialStep* script = TutorialStepAt(step);
    if (!gp || !ui || !script) return;
    const int n = ui->GetBoardSize();
    const float b = ui->currentModeSettings.blockSize;
    // The first step finds the board dimmed as it was built.
    if (step > 1) DisableEntireBoard();
    BlockLine open;
    BlockLine prefilled;
    if (script->area == TutorialStep::Area::FirstSubGrid) {
        open = gp->GetEntireGrid(0);
        // The sub-grid's cells run row by row: its last rows are the gap.
        const size_t gap = static_cast<size_t>(script->gapRows * gp->subGridSize);
        // With one gap row in a sub-grid of 3, the last 3 of 9 cells stay free and the first 6 are
        // filled. The min keeps the end of the range from falling before its start when the gap is
        // larger than the area.
        prefilled.assign(open.begin(), open.end() - static_cast<std::ptrdiff_t>(std::min(gap, open.size())));
    } else {
        const std::vector<int> middle = gp->GetMiddleLinesFromGrid(script->lines);
        std::vector<BlockLine> lines;
        for (int id : middle)
            lines.push_back(script->area == TutorialStep::Area::MiddleColumns ? gp->GetEntireColumn(id) : gp->GetEntireRow(id));
        for (const BlockLine& line : lines) open.insert(open.end(), line.begin(), line.end());
        prefilled = WithoutGap(lines, middle.front(), n);
    }
    for (const Ref<Block>& cell : open)
        if (cell) cell->Enable();
    PrefillCells(prefilled);
    const float across = script->frameCells * b + kFrameMargin;
    // The frame stays at {0, 0} unless the step names a centre cell that exists, so an index of -1
    // keeps it there.
    Vector2 centre{0, 0};
    if (script->centreRow >= 0 && script->centreRow < static_cast<int>(gp->allRows.size())) {
        const BlockLine& row = gp->allRows[static_cast<size_t>(script->centreRow)];
        if (script->centreColumn >= 0 && script->centreColumn < static_cast<int>(row.size()) && row[static_cast<size_t>(script->centreColumn)])
            if (RectTransform* middle = row[static_cast<size_t>(script->centreColumn)]->rectTransform()) centre = middle->anchoredPosition();
    }
    // The size is that of the unturned frame: a board-spanning one is always made tall, and the
    // step's degrees then turn it, 90 laying it along a row.
    ShowFrame({across, script->spansBoard ? GetGridSize(b, n) + kFrameMargin : across}, centre, script->degrees);
}

// Only children with a Block go, so other objects under the same root, such as the frame, survive.
// The loop counts upwards and so needs Destroy to leave the child list as it is meanwhile;
// removing children at once would make it skip cells.
void BoardGenerator::ResetGame() {
    GameObject* root = blockRoot ? blockRoot.get() : gameObject();
    for (int i = 0; i < root->childCount(); ++i)
        if (root->GetChild(i)->GetComponent<Block>()) engine::Destroy(root->GetChild(i));
}

}  // namespace Tessel::Tutorial
