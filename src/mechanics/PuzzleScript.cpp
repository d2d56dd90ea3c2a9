/*
 * Cuts the current meta level's picture into a square grid and shows as many tiles as have been
 * uncovered. Enabling loads first and builds second, because the build reads the texture,
 * currentLevel and openedPuzzles that loading sets. Disabling destroys the tiles but keeps the
 * counts, which are static and shared by all instances. OpenPuzzles raises the count, grows the
 * new tiles into view and stores the whole list.
 */
#include "mechanics/PuzzleScript.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "mechanics/MetaGameLevelsManager.h"
#include "profile/ImageColorTag.h"

using namespace engine;

namespace {
constexpr float kOpenSeconds = 1.0f;

// LoadPuzzles is static and has no `levels` to ask, so the size comes from the singleton; 0
// without a manager.
size_t LevelCount() {
    MetaGameLevelsManager* meta = MetaGameLevelsManager::Instance();
    return meta ? meta->allLevels.size() : 0;
}
}  // namespace

std::vector<int> PuzzleScript::LoadPuzzles() { return MetaGameLevelsManager::ReadOpenedPuzzles(LevelCount()); }

void PuzzleScript::OnEnable() {
    LoadPuzzle();
    PreparePuzzle();
}

void PuzzleScript::OnDisable() { DeletePuzzles(); }

void PuzzleScript::LoadPuzzle() {
    MetaGameLevelsManager* meta = levels.get();
    currentLevel = meta ? meta->GetCampaignMetaLevelId() : -1;
    const bool known = meta && currentLevel >= 0 && static_cast<size_t>(currentLevel) < meta->allLevels.size();
    texture = known ? meta->allLevels[static_cast<size_t>(currentLevel)].image() : nullptr;
    openedPuzzles = MetaGameLevelsManager::ReadOpenedPuzzles(meta ? meta->allLevels.size() : 0);
}

void PuzzleScript::PreparePuzzle() {
    DeletePuzzles();
    MetaGameLevelsManager* meta = levels.get();
    const MetaLevel* level = meta ? meta->GetCurrentMetaLevel() : nullptr;
    // Beyond the campaign this is 0, which ends the build below before anything is divided by it.
    tilesPerLine = level ? std::max(level->tilesPerPuzzleLine, 0) : 0;
    Scene* scene = gameObject()->scene();
    if (tilesPerLine == 0 || !target || !target->rectTransform() || !scene || !scene->HasTemplate(tileTemplate.name)) return;
    const float b = target->rectTransform()->rect().width / static_cast<float>(tilesPerLine);
    // b is the tile size on the target, w the tile size in picture pixels. Whole division drops
    // the remainder: 500 pixels in 3 tiles give w = 166 and leave 2 columns unused.
    const int w = texture ? static_cast<int>(texture->rect.width) / tilesPerLine : 0;
    const int opened = currentLevel >= 0 && static_cast<size_t>(currentLevel) < openedPuzzles->size()
                           ? openedPuzzles.get()[static_cast<size_t>(currentLevel)]
                           : 0;
    for (int i = 0; i < tilesPerLine; ++i) {
        for (int j = 0; j < tilesPerLine; ++j) {
            if (scene->HasTemplate(coverTemplate.name))
                if (GameObject* cover = MakeAt(coverTemplate, i, j, b)) covers_.emplace_back(cover);
            GameObject* tile = MakeAt(tileTemplate, i, j, b);
            if (!tile) continue;
            tile->name = "Tile" + std::to_string(i * tilesPerLine + j);
            Image* image = tile->GetComponent<Image>();
            // Without a usable picture the tile keeps its template look. For a 300 by 300 picture
            // with w = 100, row j = 0 is cut at top 200 and j = 2 at top 0.
            if (image && texture && w > 0) {
                // Rows count from the bottom; the sprite's rectangle counts from the top.
                const float top = std::max(0.0f, texture->rect.height - static_cast<float>(w * (j + 1)));
                SpriteRef piece = texture->Cut(texture->name + "-" + std::to_string(i) + "-" + std::to_string(j),
                                               Rect{static_cast<float>(w * i), top, static_cast<float>(w), static_cast<float>(w)});
                piece->pivot = {0, 0};
                piece->pixelsPerUnit = 100.0f;
                image->sprite = piece;
                if (auto* tag = tile->GetComponent<Tessel::ImageColorTag>()) tag->SetEnabled(false);
                image->color = Color::white();
            }
            puzzles.emplace_back(tile);
            // The tile is already counted here, so with opened = 4 the fifth is the first one
            // hidden. Hidden tiles exist at scale zero, ready for OpenPuzzles to grow.
            if (static_cast<int>(puzzles.size()) > opened) tile->transform()->SetLocalScale({0, 0, 0});
        }
    }
}

GameObject* PuzzleScript::MakeAt(const Template& t, int i, int j, float b) {
    GameObject* go = gameObject()->scene()->Instantiate(t, target.get());
    if (!go) return nullptr;
    if (RectTransform* r = go->rectTransform()) {
        // Anchors and pivot sit at the bottom left, so the position is a plain offset from the
        // target's corner: i = 2, j = 1, b = 200 lands at (400, 200).
        r->SetAnchors({0, 0}, {0, 0});
        r->SetPivot({0, 0});
        r->SetAnchoredPosition({b * static_cast<float>(i), b * static_cast<float>(j)});
        r->SetSizeDelta({b, b});
    }
    return go;
}

void PuzzleScript::DeletePuzzles() {
    for (auto& tile : puzzles)
        if (tile) engine::Destroy(tile.get());
    // The list has to be empty before a rebuild, since PreparePuzzle compares its size with the
    // opened count.
    puzzles.clear();
    for (auto& cover : covers_)
        if (cover) engine::Destroy(cover.get());
    covers_.clear();
}

bool PuzzleScript::IsComplete() const {
    const std::vector<int>& all = openedPuzzles;
    if (currentLevel < 0 || static_cast<size_t>(currentLevel) >= all.size()) return false;
    const float tiles = static_cast<float>(tilesPerLine) * static_cast<float>(tilesPerLine);
    // The test for tilesPerLine matters: with no grid, 0 tiles against a count of 0 would pass as
    // complete.
    return tilesPerLine > 0 && tiles <= static_cast<float>(all[static_cast<size_t>(currentLevel)]);
}

void PuzzleScript::OpenPuzzles(int count) {
    // Beyond the campaign there is no picture to uncover.
    if (currentLevel < 0) return;
    std::vector<int>& opened = openedPuzzles.get();
    if (opened.size() < static_cast<size_t>(currentLevel) + 1) opened.resize(static_cast<size_t>(currentLevel) + 1, 0);
    const int old = opened[static_cast<size_t>(currentLevel)];
    const int total = tilesPerLine * tilesPerLine;
    int now = old + std::max(count, 0);
    // With 9 tiles, 7 open and count 4, 11 is cut to 9 and tiles 7 and 8 grow. A stored count
    // already above the total is kept, not lowered.
    if (now > total) now = std::max(total, old);
    opened[static_cast<size_t>(currentLevel)] = now;
    for (int n = std::max(old, 0); n < now && n < static_cast<int>(puzzles.size()); ++n)
        if (puzzles[static_cast<size_t>(n)]) tween::Scale(puzzles[static_cast<size_t>(n)]->transform(), 1.0f, kOpenSeconds);
    SavePuzzle();
}

void PuzzleScript::SavePuzzle() { MetaGameLevelsManager::StoreOpenedPuzzles(openedPuzzles.get()); }
