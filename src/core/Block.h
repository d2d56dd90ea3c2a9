#pragma once
// One cell of the board: its logical state (free, filled, bomb, hole), its score multiplier,
// its sprite tags and its visuals (tile, block image, multiplier badges, shine, score dots).
#include <cstdint>
#include <string>
#include <vector>

#include "core/GameContext.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Physics2D.h"
#include "engine/ui/Pointer.h"

class BlockUIUpdater;
namespace tessel::rules {
class Match;
}

namespace Tessel {

class Bomb;
class Block;

/// A cell's multiplier as the match holds it: reading and setting it reach the match's cell.
class CellMultiplier {
public:
    explicit CellMultiplier(const Block* cell) : cell_(cell) {}
    CellMultiplier(const CellMultiplier&) = delete;
    CellMultiplier& operator=(const CellMultiplier&) = delete;
    operator int32_t() const;
    CellMultiplier& operator=(int32_t value);

private:
    const Block* cell_;
    /// What a cell off any match shows (before the first game's match exists).
    int32_t offMatch_ = 1;
};

/// Written into JSON as the number it reads.
template <class Json>
void to_json(Json& j, const CellMultiplier& m) {
    j = static_cast<int32_t>(m);
}

class Block : public engine::Component, public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
public:
    /// How the cell shows a clear and a preview: the game board's by default; a board of its
    /// own (the guided first game) plays it quicker and plainer.
    struct Motion {
        float shrinkTime = 0.5f;
        /// The block image turns this far while it shrinks (over 0.3 s).
        float turnDegrees = 180;
        float blockFadeTime = 0.5f;
        /// The light haptic on every clear, not only on a bonus's.
        bool hapticOnEveryClear = false;
        /// The shine and the score dots once the block has turned.
        bool rewards = true;
        /// A previewed line trembles (and a cell goes back to its place after).
        bool shakes = true;
        /// The hit area is on exactly while the cell is free: shapes land only on free cells.
        bool hitAreaWhileFree = false;
        /// The shrunk block image lets its sprite go.
        bool dropsSprite = false;
    };
    Motion motion;

    int32_t RowId = 0;
    int32_t ColumnId = 0;
    /// Score multiplier, 1 to 6 on a playable cell, 0 on a hole (the match's).
    CellMultiplier multiplier{this};
    int32_t GridId = 0;
    /// Counts as filled for line completion (a block, a bomb, or a preview drawn on it).
    bool isFilled = false;
    /// Holds nothing and can take a block.
    bool isAvailable = true;
    bool isHole = false;
    bool isBomb = false;
    engine::Ref<Bomb> thisBomb;
    /// Tile tag of the empty cell.
    std::string defaultSpriteTag;
    /// Tag of what the cell shows now: the placed shape's tag, or defaultSpriteTag when free.
    std::string assignedSpriteTag;
    /// Sprite of the last block placed on the cell.
    engine::SpriteRef defaultSprite;
    engine::Ref<engine::BoxCollider2D> thisCollider;
    engine::Ref<BlockUIUpdater> blockUIUpdater;
    engine::Ref<engine::Image> blockImage;
    /// Multiplier badge shown while the cell is free ("img-mult-free").
    engine::Ref<engine::GameObject> imgBlockFree;
    /// Multiplier badge shown while a block sits on the cell ("img-mult-withblock").
    engine::Ref<engine::GameObject> imgBlockWithBlock;
    /// The score dot template.
    engine::Template Dot;
    /// Carries the "Shine" animation played when the cell is cleared.
    engine::Ref<engine::GameObject> shineImage;
    /// Points still to be shown by dots when the cell is cleared.
    int32_t amountToAdd = 0;
    bool inDotSequence = false;
    /// The looping shake of a previewed line; built paused.
    engine::tween::TweenHandle seq;
    /// Resting position in the board (the cell's anchored position).
    engine::Vector3 startPos;
    bool mouseOnMe = false;
    /// Where flying dots are drawn (over the whole screen); the cell itself when none.
    engine::Ref<engine::GameObject> dotLayer;
    /// The game the cell belongs to, handed by the board that builds it.
    GameContext context;

    Block() = default;
    /// A copy starts with its own (empty) handles to tweens and dots.
    Block(const Block& o);
    Block& operator=(const Block&) = delete;

    /// Finds the hit area and the multiplier painter.
    void Awake() override;
    /// Bonus taps and the forced state of holes.
    void Update() override;
    /// Takes its flying dots with it.
    void OnDestroy() override;
    /// The pointer came over the cell: an armed row or column bonus lights its line.
    void OnPointerEnter(engine::PointerEventData& e) override;
    /// The pointer left: the lit line goes back to rest.
    void OnPointerExit(engine::PointerEventData& e) override;

    /// Puts a block on the cell: the sprite at full opacity, the tag, state Filled (a prepared
    /// board: the match holds the block too).
    void PlaceBlock(engine::SpriteRef sprite, const std::string& spriteTag);
    /// Shows a block the match has placed on the cell (it may be cleared already with its line).
    void ShowBlock(engine::SpriteRef sprite, const std::string& spriteTag);
    /// The same with the current theme's sprite for the tag (restoring a saved board).
    void PlaceBlock(const std::string& spriteTag);
    /// Shows a dragged shape's landing preview; the cell counts as filled.
    void HighlightShape(engine::SpriteRef sprite);
    /// Shows a line about to clear: the sprite, filled, and the shake.
    void Highlight(engine::SpriteRef sprite);
    /// Shows the image and shakes (bonus hover).
    void Highlight();
    /// Ends a preview: shake stopped, back in place; free cells lose their image.
    void Reset(bool gray = false);
    /// Shows the cell freed (the match has freed it): its clear animation, shine and score dots.
    void Clear(bool bonus = false);
    /// Plays the "Shine" animation.
    void Shine();
    /// Repaints the multiplier badges.
    virtual void MultiplayerChanged();
    /// Puts a bomb counting down from `remainCounter` on the cell.
    void PlaceBomb(int remainCounter);
    /// Removes the bomb and frees the cell (a rescue).
    void ClearBombExplicitly();
    /// Back at once, with no animation, to the state a newly built cell has: free, multiplier
    /// 1 (0 on a hole), no bomb. A saved board is restored onto cells in this state.
    void SetFree();
    /// Flies `count` score dots to the level display, one point each.
    void StartScoreAnimation(int count);

    /// The cell's own (tile) image.
    engine::Image* CellImage() const;
    /// The dots still flying from this cell.
    int FlyingDots() const;

protected:
    /// The match the cell shows: its session's.
    virtual ::tessel::rules::Match* GameMatch() const;
    /// Finishes a clear animation still under way, so that a new block is not hidden by it.
    void FinishClearAnimation();

private:
    /// The match of the game on the board with this cell's place in it; none off the board.
    ::tessel::rules::Match* MatchCell(int& index) const;
    friend class CellMultiplier;
    void ClearBomb();
    void StopShake();
    void ShowImage(engine::SpriteRef sprite);
    void HideImage();
    void ShowBadges(bool withBlock);
    engine::Coroutine RefreshMultiplierLater();
    engine::Coroutine ScoreDots(int count);
    void FlyDot();
    void ForEachHoverCell(const std::function<void(Block&)>& fn);

    std::vector<engine::Ref<engine::GameObject>> dots_;
    /// The shrink of the block image while a clear animation runs (reads as not valid after).
    engine::tween::TweenHandle clearing_;
};

}  // namespace Tessel
