#pragma once
// One cell of the tutorial board. Unlike a game cell it has no bombs, holes, score dots or
// shake: its hit area is what decides whether a shape may land on it, so a dimmed or filled
// cell simply has its hit area switched off.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Physics2D.h"
#include "rules/Match.h"

class BlockUIUpdater;

namespace Tessel::Tutorial {

class Block : public engine::Component {
public:
    int32_t RowId = 0;
    int32_t ColumnId = 0;
    int32_t GridId = 0;
    /// The multiplier the badge shows: the match's for this cell (the match raises it with every
    /// clear, as on the game board), read whenever the badge is repainted.
    int32_t multiplier = 1;
    /// The tutorial's game, handed by the board that made the cell.
    std::weak_ptr<tessel::rules::Match> match;
    /// The badge pictures (the tutorial board's own painter).
    engine::Ref<BlockUIUpdater> blockUIUpdater;
    /// Counts as filled for line completion (a block or a preview on it).
    bool isFilled = false;
    /// Holds nothing.
    bool isAvailable = true;
    std::string defaultSpriteTag;
    std::string assignedSpriteTag;
    /// Sprite of the last block placed on the cell.
    engine::SpriteRef defaultSprite;
    engine::Ref<engine::BoxCollider2D> thisCollider;
    engine::Ref<engine::GameObject> imgBlockFree;
    engine::Ref<engine::GameObject> imgBlockWithBlock;
    engine::Ref<engine::Image> blockImage;

    /// Finds its hit area and the badge painter above it.
    void Awake() override;
    /// Paints the multiplier badge once the cell is on the board.
    void Start() override;

    /// Puts a block on the cell (a prepared board: the match holds the block too), as ShowBlock.
    void PlaceBlock(engine::SpriteRef sprite, const std::string& spriteTag);
    /// Shows a block the match has placed: the sprite at full opacity, the tag, filled, hit area off.
    void ShowBlock(engine::SpriteRef sprite, const std::string& spriteTag);
    /// Shows a preview sprite; the cell counts as filled.
    void Highlight(engine::SpriteRef sprite);
    /// Ends a preview: a free cell loses its image, a filled one shows its block again.
    void Reset();
    /// Shows the cell freed (the match has freed it and raised its multiplier): its clear animation.
    void Clear();
    /// Repaints the multiplier badges with the match's multiplier.
    void MultiplayerChanged();
    /// Takes part in the current step: hit area on, tile at full opacity.
    void Enable();
    /// Dimmed: hit area off, tile at 70 %.
    void Disable();
    /// Whether a dragged block over `world` lands here (the hit area is on and holds the point).
    bool Hits(engine::Vector2 world) const;

    /// The cell's own (tile) image.
    engine::Image* CellImage() const;

private:
    void ShowBadges(bool withBlock);
    void FinishClearAnimation();
    engine::tween::TweenHandle clearing_;
};

}  // namespace Tessel::Tutorial
