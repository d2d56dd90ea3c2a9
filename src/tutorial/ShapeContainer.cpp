/*
 * Looks after one tray slot: a box assigned beforehand is kept, and resetting an empty slot does
 * nothing.
 */
#include "tutorial/ShapeContainer.h"

#include "tutorial/BlockShape.h"

namespace Tessel::Tutorial {

void ShapeContainer::Awake() {
    if (!blockParent) blockParent = rectTransform();
}

void ShapeContainer::Reset() {
    if (BlockShape* shape = blockShape.get()) engine::Destroy(shape->gameObject());
    blockShape.reset();
}

}  // namespace Tessel::Tutorial
