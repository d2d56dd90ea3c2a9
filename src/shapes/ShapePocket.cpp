/*
 * Forwards picture and rotation requests to the parked shape, if there is one, and shows through
 * CanPlace whether a release would park the dragged shape. isFree is a flag kept beside
 * blockShape, so Reset sets both.
 */
#include "shapes/ShapePocket.h"

#include "shapes/BlockShape.h"

namespace Tessel {

using namespace engine;

void ShapePocket::Awake() {
    if (!blockParent) blockParent = rectTransform();
    if (!glow)
        if (GameObject* g = gameObject()->Find("Glow")) glow = g;
}

void ShapePocket::Reset() {
    isFree = true;
    if (BlockShape* shape = blockShape.get()) engine::Destroy(shape->gameObject());
    blockShape.reset();
}

void ShapePocket::CanPlace(bool canPlace) {
    if (glow) glow->SetActive(canPlace);
    if (Image* background = GetComponent<Image>()) {
        const SpriteRef& wanted = canPlace ? canPlaceImg : regularImg;
        if (wanted) background->sprite = wanted;
    }
}

void ShapePocket::ChangeImage(SpriteRef sprite) {
    if (BlockShape* shape = blockShape.get()) shape->ChangeImage(std::move(sprite));
}

void ShapePocket::ToBaseImage() {
    if (BlockShape* shape = blockShape.get()) shape->ToBaseImage();
}

void ShapePocket::ResetRotation() {
    if (BlockShape* shape = blockShape.get()) shape->ResetRotation();
}

void ShapePocket::RotateShape() {
    BlockShape* shape = blockShape.get();
    if (!shape) return;
    // Saved only while the field still holds its marker value, so later turns keep the first
    // reading: a shape parked at 90 and turned twice still has 90 here.
    if (baseRotation == Vector3{-1, -1, -1}) baseRotation = Vector3{0, 0, shape->transform()->worldRotationZ()};
    shape->Rotate();
}

}  // namespace Tessel
