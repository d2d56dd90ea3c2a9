#pragma once
// A tutorial shape: laid out on the tutorial board's pitch, pressed and dragged like a game
// shape, and placed only on cells whose hit areas the current step has opened. While it
// fits, its own blocks shrink a little and light up, and a placement names the lines it
// clears in the pop-up over the board. No pocket, bonuses, score or timer.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace Tessel {
class ScoreAnimator;
}

namespace Tessel::Tutorial {

class Block;

class BlockShape : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IPointerUpHandler {
public:
    int32_t rowSize = 1;
    int32_t columnSize = 1;
    /// The cells now showing this shape's landing place.
    std::vector<engine::Ref<Block>> highlightingBlocks;
    /// A press was accepted: the shape follows the pointer.
    bool shouldDrag = false;
    engine::Ref<engine::Transform> thisTransform;
    /// Theme sprite tag of the blocks.
    std::string spriteTag;
    engine::SpriteRef thisBlockSprite;
    /// Game time of the last accepted press (for tap-to-rotate, where allowed).
    float pointerDownTime = 0;
    /// The present blocks, in child order.
    std::vector<engine::Ref<engine::Transform>> activeBlocks;
    /// The first present block's sprite after layout.
    engine::SpriteRef baseImage;
    /// World units the dragged shape is held above the pointer.
    float dragOffset = 1.0f;
    bool dragging = false;
    /// The pop-up over the board ("ScoreAnimationPanel").
    engine::Ref<ScoreAnimator> scoreAnimator;
    /// The shape's own blocks show that it fits where it hangs.
    bool isHighlighting = false;

    BlockShape() = default;
    /// A copy tracks its own blocks.
    BlockShape(const BlockShape& o);
    BlockShape& operator=(const BlockShape&) = delete;

    /// Takes its transform and the tutorial's drag offset.
    void Awake() override;
    /// Lays out the blocks and finds the pop-up.
    void Start() override;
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

    /// Lays out the blocks on the tutorial board's pitch, themes them, collects activeBlocks.
    void PrepareBlockShape();
    /// Local x of the first column for `rowSize` cells.
    float GetStartPointX(float blockSize, int rowSize) const;
    /// Local y of the first row for `columnSize` cells.
    float GetStartPointY(float blockSize, int columnSize) const;
    /// Back to the rest pose in its slot over 0.25 s.
    void ResetShape();

    /// The open tutorial cell under a world point, or none.
    static Block* CellAt(engine::Vector2 world);

private:
    bool CheckCanPlaceShape();
    bool TryPlacingShape();
    Block* GetHittingBlock(engine::Transform* draggingBlock);
    void StopHighlight();
    void StopHighlight(const std::vector<engine::Ref<Block>>& excludingList);
    void SetHighlighting(bool on);
    void FollowPointer(engine::Vector2 screen);
    void StopMotion();
    void CheckForShapeRotation();
    static engine::Vector3 ToWorld(engine::Vector2 screen);
    static void AnnounceLines(ScoreAnimator* pops, size_t lines, const std::string& tag);

    bool prepared_ = false;
};

}  // namespace Tessel::Tutorial
