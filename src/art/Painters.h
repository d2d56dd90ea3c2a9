#pragma once
// Internal to the sprite generator: the painters for each family of sprites and the
// helpers they share.
#include <string>
#include <unordered_map>
#include <vector>

#include "art/Canvas.h"
#include "engine/Media.h"

namespace art {

using SpriteMap = std::unordered_map<std::string, engine::SpriteRef>;

/// 9-slice borders in pixels: left, bottom, right, top.
struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
    /// The same border on all four sides.
    static Border All(float v) { return {v, v, v, v}; }
};

/// Stores the canvas as a sprite named `name`, with optional 9-slice borders.
void Put(SpriteMap& out, const std::string& name, const Canvas& canvas, Border border = {});

/// How a block is finished.
enum class BlockStyle { Glossy, Soft };
/// Paints one block into `area` of `canvas` (the block fills the area, minus a small inset).
void PaintBlock(Canvas& canvas, engine::Rect area, Color color, BlockStyle style);

/// Tiles, blocks, highlights, multiplier badges and cubes: AddTileSprites and AddMarkSprites.
void AddBoardSprites(SpriteMap& out);
/// The two tiles and every block.
void AddTileSprites(SpriteMap& out);
/// The highlights, the multiplier badges and the cubes.
void AddMarkSprites(SpriteMap& out);
/// Gem, bomb, dice, hand, stars and the score dot.
void AddItemSprites(SpriteMap& out);
/// The white interface icons.
void AddIconSprites(SpriteMap& out);
/// Panels, rings, shadows, glows, gradients, sliders, toggles and the app icon.
void AddUiSprites(SpriteMap& out);
/// The colour-blind aid's pattern overlays, one per block colour.
void AddPatternSprites(SpriteMap& out);
/// The names AddPatternSprites makes, in block-colour order.
const std::vector<std::string>& PatternSpriteNames();
/// The bonus bar's armed button, the Rotate selection frames and the rotatable block.
void AddBonusSprites(SpriteMap& out);
/// The campaign's puzzle pictures "puzzle-1" … "puzzle-9", one per meta level.
void AddPuzzleSprites(SpriteMap& out);
/// Puzzle picture `index` (from 0) of AddPuzzleSprites alone.
void AddPuzzleSprite(size_t index, SpriteMap& out);
/// The names AddPuzzleSprites makes, in meta-level order.
const std::vector<std::string>& PuzzleSpriteNames();

/// Makes the next sound ahead of MakeSounds (MakeAhead's half for sounds); false when none is left.
bool MakeSoundAhead();

}  // namespace art
