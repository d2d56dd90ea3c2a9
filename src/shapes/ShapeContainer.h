#pragma once
// One slot of the tray under the board. A shape waiting here is a child of the slot's box.
#include "engine/Engine.h"

namespace Tessel {

class BlockShape;

class ShapeContainer : public engine::Component {
public:
    /// The slot's own box; a shape in it is its child.
    engine::Ref<engine::RectTransform> blockParent;
    /// The shape in this slot, or none (a placed shape reads as none).
    engine::Ref<BlockShape> blockShape;

    /// Takes its own box.
    void Awake() override;
    /// The held shape shows `sprite`; nothing when empty.
    void ChangeImage(engine::SpriteRef sprite);
    /// The held shape shows its own sprite again; nothing when empty.
    void ToBaseImage();
    /// The held shape turns back to its saved orientation; nothing when empty.
    void ResetRotation();
    /// Destroys the held shape and empties the slot.
    void Reset();
};

}  // namespace Tessel
