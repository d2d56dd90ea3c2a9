/*
 * Builds the grid of cells for a game and puts a saved game back onto it. GenerateBoard reads the
 * sizes from the session's mode settings, turns down a saved game that fails IsRestorable, draws
 * the holes, then creates the cells row by row into the board's allRows. Only when all cells stand
 * does RestoreBoard free them, replay blocks and multipliers, and add the bombs; the variant then
 * hears the highest multiplier and the board that its grid is ready. The size and start formulas
 * read sub-grid members that GenerateBoard sets, so those must be set first.
 */
#include "core/BoardGenerator.h"

#include <algorithm>
#include <cstdio>

#include "core/Block.h"
#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "core/GameVariant.h"
#include "core/MatchSetup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Physics2D.h"
#include "profile/ImageColorTag.h"
#include "profile/ImageSpriteTag.h"
#include "profile/ThemeManager.h"

namespace Tessel {

using namespace engine;

namespace {

using saved_text::ParseInt;
using saved_text::Split;
using saved_text::StatusTag;

SpriteRef ThemeSprite(const std::string& tag) {
    ThemeManager* themes = ThemeManager::Instance();
    return themes ? themes->GetThemeSpriteWithTag(tag) : nullptr;
}

}  // namespace

// --- Geometry --------------------------------------------------------------------------------

float BoardGenerator::GetGridSizeWithoutBorder(float blockSize, int rowSize) const {
    const GamePlayUI* ui = context.session.get();
    const float space = ui ? ui->currentModeSettings.blockSpace : 0;
    const float subGridSpace = ui ? ui->currentModeSettings.subGridSpace : 0;
    // N cells have N - 1 gaps, and each seam between sub-grids adds its own space. Nine cells of
    // 50 with space 2, three sub-grids across and sub-grid space 4 give 450 + 16 + 8 = 474.
    return rowSize * blockSize + space * (rowSize - 1) + subGridSpace * (subGridBlocksPerRow - 1);
}

float BoardGenerator::GetGridSize(float blockSize, int rowSize) const {
    const GamePlayUI* ui = context.session.get();
    return GetGridSizeWithoutBorder(blockSize, rowSize) + (ui ? ui->currentModeSettings.boardGridThickness : 0);
}

float BoardGenerator::GetStartPointX(float blockSize, int rowSize) const {
    // Cells are placed by their centre around the middle of the board, so the first one sits half
    // a cell inside the left edge: for a width of 474 and cells of 50, -(237 - 25) = -212.
    return -(GetGridSizeWithoutBorder(blockSize, rowSize) / 2 - blockSize / 2);
}

float BoardGenerator::GetStartPointY(float blockSize, int columnSize) const {
    // The same distance as in X but positive, because rows are laid out from the top down.
    return GetGridSizeWithoutBorder(blockSize, columnSize) / 2 - blockSize / 2;
}

bool BoardGenerator::IsAlternateSubGrid(int rowId, int columnId) const {
    if (subGridSize <= 0) return true;
    // Integer division gives the sub-grid's place, and the parity of the sum makes a checkerboard
    // of sub-grids. With size 3, cell (4, 1) lies in sub-grid (1, 0), an odd sum, so false; cell
    // (4, 4) lies in (1, 1), so true.
    return (rowId / subGridSize + columnId / subGridSize) % 2 == 0;
}

RectTransform* BoardGenerator::GetBlockInsideGrid() {
    GameObject* parent = blockRoot ? blockRoot.get() : gameObject();
    GameObject* cell = engine::Instantiate(blockTemplate, parent);
    if (!cell) return nullptr;
    cell->transform()->SetLocalScale(Vector3::one());
    return cell->rectTransform();
}

// --- Generation ------------------------------------------------------------------------------

void BoardGenerator::MakeHoles(int n) {
    const int count = context.variant ? context.variant->HolesForNextBoard() : 0;
    // When the variant asks for no holes the list stays as it is, so holes already in it are
    // marked on this board too.
    if (count <= 0) return;
    holes.clear();
    const int wanted = std::min(count, n * n);  // more holes than cells could never be drawn
    // A cell drawn a second time is dropped and drawn again, so the list ends with exactly the
    // wanted number of different cells.
    while (static_cast<int>(holes.size()) < wanted) {
        XYstruct cell(Random::Range(0, n), Random::Range(0, n));
        if (std::find(holes.begin(), holes.end(), cell) == holes.end()) holes.push_back(cell);
    }
}

void BoardGenerator::GenerateBoard(std::shared_ptr<const ProgressData> progressData) {
    GamePlayUI* ui = context.session.get();
    GamePlay* gp = context.board.get();
    if (!ui || !gp) {
        std::fprintf(stderr, "tessel: a board was asked for outside a game; none is built\n");
        return;
    }
    const int n = ui->GetBoardSize();
    const int g = ui->GetSubGridSize();
    subGridSize = g;
    // Must come before the start points and box sizes below, which read it through
    // GetGridSizeWithoutBorder. A board of 9 with sub-grids of 3 gives 3.
    subGridBlocksPerRow = n / g;
    const float b = ui->currentModeSettings.blockSize;
    const float s = ui->currentModeSettings.blockSpace;
    const float subGridSpace = ui->currentModeSettings.subGridSpace;

    std::string why;
    // Checked before any cell is built, so a damaged save leads to a whole new board and never to
    // a half-restored one. The reset drops only this call's pointer.
    if (progressData && !IsRestorable(*progressData, n, why)) {
        std::fprintf(stderr, "tessel: the saved board cannot be restored (%s); starting a new board\n", why.c_str());
        progressData.reset();
    }

    const float x0 = GetStartPointX(b, n);
    const float y0 = GetStartPointY(b, n);
    // Empties the lists only; the cell objects themselves are removed by ResetGame.
    gp->allRows.clear();
    gp->allColumns.clear();
    SpriteRef tile1 = ThemeSprite(defaultSpriteTagGrid1);
    SpriteRef tile2 = ThemeSprite(defaultSpriteTagGrid2);

    const float w0 = GetGridSizeWithoutBorder(b, n);
    const float w = GetGridSize(b, n);
    if (RectTransform* own = rectTransform()) own->SetSizeDelta({w0, w0});
    if (boardBorder) boardBorder->SetSizeDelta({w, w});
    // The cell pitch is one unit wider than the box formulas count, so the grid reaches N - 1
    // units past the box on the right and at the bottom; shapes use the same pitch, so
    // placements line up.

    MakeHoles(n);

    const float step = b + s + 1;
    float y = y0;
    for (int r = 0; r < n; ++r) {
        BlockLine row;
        row.reserve(static_cast<size_t>(n));
        float x = x0;
        for (int c = 0; c < n; ++c) {
            RectTransform* rt = GetBlockInsideGrid();
            if (!rt) continue;
            GameObject* go = rt->gameObject();
            rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rt->SetAnchoredPosition({x, y});
            rt->SetSizeDelta({b, b});
            if (auto* hit = go->GetComponent<BoxCollider2D>()) hit->size = {b, b};
            // The badges are drawn for the cell edge their holders were made for; scale them to this board.
            for (int i = 0; i < go->childCount(); ++i)
                if (GameObject* badges = go->GetChild(i);
                    badges->name == "Badges" && badges->rectTransform() && badges->rectTransform()->sizeDelta().x > 0)
                    badges->transform()->SetLocalScale(Vector3::one() * (b / badges->rectTransform()->sizeDelta().x));
            go->name = "block-" + std::to_string(r) + std::to_string(c);
            Block* cell = go->GetComponent<Block>();
            if (cell) cell->context = context;  // before it wakes
            go->SetActive(true);
            if (!cell) continue;
            cell->RowId = r;
            cell->ColumnId = c;
            row.push_back(cell);
            // Only the flag is set here. The cell's own Update then forces the rest: multiplier 0,
            // no image, not available.
            if (std::find(holes.begin(), holes.end(), XYstruct(r, c)) != holes.end()) cell->isHole = true;

            const bool first = IsAlternateSubGrid(r, c);
            const std::string& spriteTag = first ? defaultSpriteTagGrid1 : defaultSpriteTagGrid2;
            if (Image* img = cell->CellImage()) img->sprite = first ? tile1 : tile2;
            cell->defaultSpriteTag = spriteTag;
            // A free cell is one whose assigned tag equals its default tag; Clear and SetFree go
            // back to this value.
            cell->assignedSpriteTag = spriteTag;
            // The end of the cell's clear animation looks up its tile sprite by this tag, so it
            // must match the sprite set above.
            if (auto* tag = go->GetComponent<ImageSpriteTag>()) tag->spriteTag = spriteTag;
            if (auto* tint = go->GetComponent<ImageColorTag>()) {
                tint->colorTag = first ? defaultColorTagGrid1 : defaultColorTagGrid2;
                tint->ApplyTag();
            }

            x += step;
            // With sub-grids of 3 the extra space follows columns 2, 5 and 8; after the last
            // column it has no effect, since x starts afresh for each row.
            if (g > 0 && (c + 1) % g == 0) x += subGridSpace;
        }
        gp->allRows.push_back(std::move(row));
        y -= step;
        if (g > 0 && (r + 1) % g == 0) y -= subGridSpace;
    }

    // A new board reports 1, the multiplier of a plain cell.
    const int highest = progressData ? RestoreBoard(*progressData) : 1;
    if (context.variant) context.variant->MultiplierReached(highest);
    gp->OnBoardGridReady();
}

// Gives null for a place off the board, which lets RestoreBoard skip a saved bomb whose position
// does not fit.
Block* BoardGenerator::CellAt(int row, int column) const {
    GamePlay* gp = context.board.get();
    if (!gp || row < 0 || row >= static_cast<int>(gp->allRows.size())) return nullptr;
    const BlockLine& cells = gp->allRows[static_cast<size_t>(row)];
    if (column < 0 || column >= static_cast<int>(cells.size())) return nullptr;
    return cells[static_cast<size_t>(column)].get();
}

// --- Restoring a saved board -----------------------------------------------------------------

bool BoardGenerator::ParseSavedBool(const std::string& text) { return saved_text::ParseBool(text); }

void BoardGenerator::SetBlockStatus(Block* block, const std::string& statusData) {
    if (!block) return;
    const std::string flag = statusData.substr(0, statusData.find('-'));
    // A true flag means the cell was free, so only a false one places a block.
    if (!ParseSavedBool(flag)) block->PlaceBlock(StatusTag(statusData));
}

bool BoardGenerator::IsRestorable(const ProgressData& data, int boardSize, std::string& why) {
    // Saved rows beyond the board are ignored, and a save with fewer rows still passes; the cells
    // it does not list stay free.
    const size_t rows = std::min(data.gridData.size(), static_cast<size_t>(std::max(boardSize, 0)));
    for (size_t i = 0; i < rows; ++i) {
        const std::vector<std::string> statuses = Split(data.gridData[i], ',');
        const size_t cells = std::min(statuses.size(), static_cast<size_t>(boardSize));
        if (i >= data.multiplayers.size()) {
            why = "row " + std::to_string(i) + " has no multipliers";
            return false;
        }
        // Cells are separated by commas but multipliers by semicolons; the two lists are matched
        // by index.
        const std::vector<std::string> multipliers = Split(data.multiplayers[i], ';');
        for (size_t j = 0; j < cells; ++j) {
            const std::string& status = statuses[j];
            const std::string where = "row " + std::to_string(i) + ", cell " + std::to_string(j);
            if (status.find('-') == std::string::npos) {
                why = where + ": \"" + status + "\" has no tile tag";
                return false;
            }
            // A filled cell needs its tag, because the block's sprite is looked up from it when it
            // is placed.
            if (!ParseSavedBool(status.substr(0, status.find('-'))) && StatusTag(status).empty()) {
                why = where + ": a block without a sprite tag";
                return false;
            }
            int m = 0;
            if (j >= multipliers.size() || !ParseInt(multipliers[j], m) || m < 0 || m > rules::kMaxMultiplier) {
                why = where + ": no multiplier from 0 to 6";
                return false;
            }
        }
    }
    return true;
}

int BoardGenerator::RestoreBoard(const ProgressData& data) {
    GamePlay* gp = context.board.get();
    if (!gp) return 0;
    // Freeing comes first: SetFree destroys a cell's bomb and sets its multiplier back, so running
    // it later would undo the restored state.
    for (const BlockLine& row : gp->allRows)
        for (const auto& cell : row)
            if (cell) cell->SetFree();
    const int highest = RestoreCells(data, static_cast<int>(gp->allRows.size()));
    for (const BombInfo& bomb : data.allBombInfo)
        if (Block* cell = CellAt(bomb.rowId, bomb.columnId)) cell->PlaceBomb(bomb.remainCounter);
    return highest;
}

int BoardGenerator::RestoreCells(const ProgressData& data, int n) {
    int highest = 0;
    const std::vector<SavedCell> saved = SavedCellsOf(data, n);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            // The saved cells lie in one list, row after row: on a board of 9, row 2, column 3 is
            // entry 21.
            const SavedCell& s = saved[static_cast<size_t>(r * n + c)];
            Block* cell = CellAt(r, c);
            if (!s.listed || !cell) continue;
            if (s.filled) cell->PlaceBlock(s.tag);
            // A negative value leaves the multiplier SetFree gave and does not count towards the
            // highest.
            if (s.multiplier < 0) continue;
            // Only a hole carries 0; a played cell is worth at least its own point.
            const int m = !cell->isHole && s.multiplier < 1 ? 1 : s.multiplier;
            highest = std::max(highest, m);
            // The assignment writes through to the match when there is one; the repaint must
            // follow it, as it passes on the value read back.
            cell->multiplier = m;
            cell->MultiplayerChanged();
        }
    return highest;
}

void BoardGenerator::ResetGame() {
    GameObject* root = blockRoot ? blockRoot.get() : gameObject();
    // Only children that carry a Block go; anything else under the root stays.
    for (int i = 0; i < root->childCount(); ++i)
        if (root->GetChild(i)->GetComponent<Block>()) engine::Destroy(root->GetChild(i));
}

}  // namespace Tessel
