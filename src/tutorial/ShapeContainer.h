#pragma once
// One slot of the tutorial's tray. A shape waiting here is a child of the slot's box.
#include "engine/Engine.h"

namespace Tessel::Tutorial {

class BlockShape;

class ShapeContainer : public engine::Component {
public:
    /// The slot's own box; a shape in it is its child.
    engine::Ref<engine::RectTransform> blockParent;
    /// The shape in this slot, or none (a placed shape reads as none).
    engine::Ref<BlockShape> blockShape;

    /// Takes its own box.
    void Awake() override;
    /// Destroys the held shape and empties the slot.
    void Reset();
};

}  // namespace Tessel::Tutorial
