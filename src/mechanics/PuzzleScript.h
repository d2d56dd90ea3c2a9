#pragma once
// The puzzle picture of the meta screen: the current meta level's picture cut into a square
// grid of tiles, the uncovered ones shown. Tiles are numbered column by column from the left,
// each column from the bottom, and are uncovered in that order.
#include <vector>

#include "engine/Engine.h"
#include "engine/Media.h"
#include "engine/Statics.h"

class MetaGameLevelsManager;

class PuzzleScript : public engine::Component {
public:
    /// The picture of the current meta level; null while the art has none (plain tiles then).
    engine::SpriteRef texture;
    /// One tile: an image, themed as the placeholder look.
    engine::Template tileTemplate;
    /// Optional: the look of a covered tile, laid under every tile.
    engine::Template coverTemplate;
    /// Holds the tiles; its width sets the tile size.
    engine::Ref<engine::GameObject> target;
    /// The tiles made, in number order.
    std::vector<engine::Ref<engine::GameObject>> puzzles;
    /// Uncovered tiles per meta level, index = meta level index.
    static inline engine::Static<std::vector<int>> openedPuzzles{};
    /// The meta level whose picture is shown (−1 beyond the campaign).
    int currentLevel = -1;
    /// Tiles per side of the current picture.
    int tilesPerLine = 0;
    /// The campaign's meta levels, handed by the screen that builds the picture.
    engine::Ref<MetaGameLevelsManager> levels;

    /// Loads the uncovered counts and builds the tiles.
    void OnEnable() override;
    /// Destroys the tiles.
    void OnDisable() override;

    /// Uncovers `count` more tiles of the current picture (never more than it has) and stores the counts.
    void OpenPuzzles(int count);
    /// The stored uncovered counts ("PuzzlesOpened"), one entry at least per meta level; zeros
    /// when absent or unreadable. Leaves openedPuzzles as it is.
    static std::vector<int> LoadPuzzles();
    /// Whether the current picture is complete.
    bool IsComplete() const;

private:
    std::vector<engine::Ref<engine::GameObject>> covers_;
    engine::GameObject* MakeAt(const engine::Template& t, int i, int j, float b);
    void LoadPuzzle();
    void PreparePuzzle();
    void DeletePuzzles();
    void SavePuzzle();
};
