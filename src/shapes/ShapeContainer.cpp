/*
 * Forwards picture and rotation requests to the one shape the slot refers to, and does nothing
 * when there is none. Reset destroys the shape's whole object, then drops the reference so the
 * slot reads empty at once.
 */
#include "shapes/ShapeContainer.h"

#include "shapes/BlockShape.h"

namespace Tessel {

using namespace engine;

void ShapeContainer::Awake() {
    if (!blockParent) blockParent = rectTransform();
}

void ShapeContainer::ChangeImage(SpriteRef sprite) {
    if (BlockShape* shape = blockShape.get()) shape->ChangeImage(std::move(sprite));
}

void ShapeContainer::ToBaseImage() {
    if (BlockShape* shape = blockShape.get()) shape->ToBaseImage();
}

void ShapeContainer::ResetRotation() {
    if (BlockShape* shape = blockShape.get()) shape->ResetRotation();
}

void ShapeContainer::Reset() {
    if (BlockShape* shape = blockShape.get()) engine::Destroy(shape->gameObject());
    blockShape.reset();
}

}  // namespace Tessel
