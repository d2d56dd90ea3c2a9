#pragma once
// One piece the player puts on the board: a small grid of block slots, some present, laid
// out on the board's own cell pitch. It rests small in its tray slot or in the pocket; a
// press lifts it above the finger, a drag previews where it would land and which lines it
// would complete, and the release places it, parks it in the pocket or sends it home (a
// quick tap turns it where the mode allows).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/GameContext.h"
#include "engine/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"
#include "profile/AppServices.h"
#include "rules/Shape.h"

struct GameModeSettings;

namespace Tessel {

class Block;
class BlockShapesController;
class ShapePocket;

class BlockShape : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IPointerUpHandler {
public:
    /// Rows of the template grid.
    int32_t rowSize = 1;
    /// Columns of the template grid.
    int32_t columnSize = 1;
    /// Quarter turns made by Rotate since the last ResetRotation, 0 to 3.
    int32_t rotated = 0;
    /// The player dropped this shape into the pocket.
    bool isInPocket = false;
    /// The cells now showing this shape's landing place.
    std::vector<engine::Ref<Block>> highlightingBlocks;
    /// A press was accepted: the shape follows the pointer.
    bool shouldDrag = false;
    engine::Ref<engine::Transform> thisTransform;
    /// Theme sprite tag of the blocks (from the catalogue).
    std::string spriteTag;
    /// The template comes from the advanced catalogue.
    bool isAdvanceShape = false;
    /// The current theme's block sprite for spriteTag.
    engine::SpriteRef thisBlockSprite;
    /// Game time of the last accepted press (for tap-to-rotate).
    float pointerDownTime = 0;
    /// The present blocks, in child order.
    std::vector<engine::Ref<engine::Transform>> activeBlocks;
    /// World orientation saved by the first Rotate; (−1, −1, −1) when nothing is saved.
    engine::Vector3 baseRotation{-1, -1, -1};
    /// The first present block's sprite after layout; what ToBaseImage restores.
    engine::SpriteRef baseImage;
    engine::Ref<ShapePocket> pocket;
    /// World units the dragged shape is held above the pointer.
    float dragOffset = 1.0f;
    /// How near the pocket's centre (world units) a release must be to park the shape.
    float radius = 0.7f;
    /// This placement has already raised the step multiplier.
    bool stepadded = false;
    /// A drag gesture is in progress.
    bool dragging = false;
    /// The game it belongs to, handed by the tray that made it.
    GameContext context;
    /// The player's services, handed by the tray that made it.
    AppServices services;
    /// The tray that made it.
    engine::Ref<BlockShapesController> supply;

    BlockShape() = default;
    /// A copy lays out and tracks its own blocks.
    BlockShape(const BlockShape& o);
    BlockShape& operator=(const BlockShape&) = delete;

    /// Takes its transform.
    void Awake() override;
    /// The tray that has just made it hands it the game, the player's services and itself; it
    /// takes the mode's drag offset.
    void Join(const GameContext& game, const AppServices& app, BlockShapesController* tray);
    /// Lays out the blocks, remembers the first block's sprite, takes the tray's pocket.
    void Start() override;
    /// Lights the pocket while a release would park the shape there.
    void Update() override;
    /// Leaves no landing preview behind.
    void OnDisable() override;
    /// Points the copy's block list at the copy's own children.
    void OnCloned(const engine::CloneMap& map) override;

    /// A press on the shape.
    void OnPointerDown(engine::PointerEventData& e) override;
    /// The pointer moved past the drag threshold.
    void OnBeginDrag(engine::PointerEventData& e) override;
    /// The pointer moved during the drag.
    void OnDrag(engine::PointerEventData& e) override;
    /// The press ended, dragged or not.
    void OnPointerUp(engine::PointerEventData& e) override;

    /// Lays out the blocks on the board's pitch, gives them the themed sprite, collects activeBlocks.
    void PrepareBlockShape();
    /// Sets the theme sprite tag of the blocks.
    void SetSpriteTag(const std::string& tag) { spriteTag = tag; }
    /// Every present block shows `sprite`.
    void ChangeImage(engine::SpriteRef sprite);
    /// Every present block shows baseImage again.
    void ToBaseImage();
    /// One quarter turn clockwise, blocks kept upright; counts in `rotated`.
    void Rotate();
    /// Back to the orientation saved by the first Rotate (nothing when none is saved).
    void ResetRotation();
    /// Every block upright on screen.
    void ResetBlocksRotation();
    /// Local x of the first column for `rowSize` cells (called with the number of columns).
    float GetStartPointX(float blockSize, int rowSize) const;
    /// Local y of the first row for `columnSize` cells (called with the number of rows).
    float GetStartPointY(float blockSize, int columnSize) const;
    /// The layout box of child `index`.
    engine::RectTransform* GetBlockInsideGrid(int index) const;
    /// Back to the rest pose in its slot: centred, at the resting scale, over 0.25 s.
    void ResetShape();

    /// The shape's cells for the rules, from its template grid (the present slots), in slot order;
    /// none when it has no present block or does not fit the rules' largest shape.
    std::optional<tessel::rules::Shape> CellShape() const;
    /// Clockwise quarter turns of its present orientation from the template's, 0 to 3.
    int QuarterTurns() const;

    /// Centre-to-centre distance of neighbouring blocks in the shape's own units.
    float Step() const;

private:
    bool CheckCanPlaceShape();
    bool TryPlacingShape();
    Block* GetHittingBlock(engine::Transform* draggingBlock);
    void StopHighlight();
    void StopHighlight(const std::vector<engine::Ref<Block>>& excludingList);
    void CheckForShapeRotation();
    /// The match turns the shape it holds where this one waits.
    void TurnInMatch(int quarters);
    void ResetShapeWithAddRotation();

    /// The pointer's screen position in world units at depth 0.
    static engine::Vector3 ToWorld(engine::Vector2 screen);
    void FollowPointer(engine::Vector2 screen);
    bool NearFreePocket(engine::Vector2 screenPoint) const;
    void DropIntoPocket();
    void StopMotion();
    float RestScale() const;
    const GameModeSettings* ModeSettings() const;

    engine::Vector2 lastPointer_;
    bool prepared_ = false;
};

}  // namespace Tessel
