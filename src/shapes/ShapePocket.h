#pragma once
// The pocket beside the tray: it parks one shape from the tray, which can later be dragged
// onto the board like any other; a parked shape never goes back to the tray. While a shape is
// dragged the pocket glows whenever a release would park it.
#include "engine/Engine.h"
#include "engine/ui/Graphic.h"

namespace Tessel {

class BlockShape;

class ShapePocket : public engine::Component {
public:
    /// The pocket may take a shape.
    bool isFree = true;
    /// The pocket's own box: a parked shape rests at its centre.
    engine::Ref<engine::RectTransform> blockParent;
    /// The parked shape, or none.
    engine::Ref<BlockShape> blockShape;
    /// Background while no release would park the dragged shape.
    engine::SpriteRef regularImg;
    /// Background while a release would park the dragged shape.
    engine::SpriteRef canPlaceImg;
    /// World orientation of the parked shape before the first RotateShape; (−1, −1, −1) for none.
    engine::Vector3 baseRotation{-1, -1, -1};
    /// The child "Glow", shown while a release would park the dragged shape.
    engine::Ref<engine::GameObject> glow;

    /// Takes its box and finds its glow.
    void Awake() override;
    /// Frees the pocket and destroys a parked shape.
    void Reset();
    /// Glows and shows canPlaceImg when `canPlace`, else shows regularImg.
    void CanPlace(bool canPlace);
    /// The parked shape shows `sprite`; nothing when empty.
    void ChangeImage(engine::SpriteRef sprite);
    /// The parked shape shows its own sprite again; nothing when empty.
    void ToBaseImage();
    /// The parked shape turns back to its saved orientation; nothing when empty.
    void ResetRotation();
    /// Turns the parked shape a quarter, remembering its first orientation.
    void RotateShape();
};

}  // namespace Tessel
