#pragma once
// The star row of the review prompt. Every star is two images, a left and a right half, named
// "img-star-" + their index; pressing or dragging over a half star fills the row up to it.
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace Tessel {

class ReviewAppScreen;

class SelectRatingStars : public engine::Component, public engine::IPointerDownHandler, public engine::IDragHandler {
public:
    engine::Ref<ReviewAppScreen> reviewAppScreen;
    engine::SpriteRef emptyLeftStarSprite;
    engine::SpriteRef emptyRightStarSprite;
    engine::SpriteRef filledLeftStarSprite;
    engine::SpriteRef filledRightStarSprite;
    /// One image per half star, left and right halves alternating, the first a left half.
    std::vector<engine::Ref<engine::Image>> allStars;

    /// Name prefix of the half-star images.
    static constexpr const char* kStarPrefix = "img-star-";

    /// Selects the half star under the pointer.
    void OnPointerDown(engine::PointerEventData& e) override;
    /// Selects the half star under the pointer as it moves.
    void OnDrag(engine::PointerEventData& e) override;
    /// Selects by the object under the pointer: nothing happens unless it is a half star of the row.
    void SelectStarObject(const engine::GameObject* hit);
    /// Fills the row up to half star `index` (or empties it after `index`) and sets the rating.
    void SelectHalfStar(int index);
    /// The half star's index from its object name; -1 when the name is not one.
    static int HalfStarIndex(const std::string& objectName);
};

}  // namespace Tessel
