/*
 * Turns presses and drags over a row of half stars into a rating. Both handlers take the object
 * under the pointer, derive an index from its name, repaint the row and pass the rating to the
 * review screen. The sprites themselves record which halves are filled.
 */
#include "profile/SelectRatingStars.h"

#include <charconv>

#include "profile/ReviewAppScreen.h"

namespace Tessel {

using namespace engine;

void SelectRatingStars::OnPointerDown(PointerEventData& e) {
    GameObject* hit = e.pointerCurrentRaycast ? e.pointerCurrentRaycast.get() : EventSystem::RaycastTop(e.position);
    SelectStarObject(hit);
}

void SelectRatingStars::OnDrag(PointerEventData& e) {
    // The raycast of a drag event can be stale between frames: ask for what is under the pointer now.
    SelectStarObject(EventSystem::RaycastTop(e.position));
}

// Removes the prefix and requires all that remains to be a non-negative number; other names give
// -1, which SelectHalfStar ignores.
int SelectRatingStars::HalfStarIndex(const std::string& objectName) {
    const size_t at = objectName.find(kStarPrefix);
    if (at == std::string::npos) return -1;
    const std::string rest = objectName.substr(0, at) + objectName.substr(at + std::char_traits<char>::length(kStarPrefix));
    int index = -1;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), index);
    if (rest.empty() || ec != std::errc() || end != rest.data() + rest.size() || index < 0) return -1;
    return index;
}

void SelectRatingStars::SelectStarObject(const GameObject* hit) {
    if (!hit || hit->name.find("img-star") == std::string::npos) return;
    SelectHalfStar(HalfStarIndex(hit->name));
}

void SelectRatingStars::SelectHalfStar(int index) {
    if (index < 0 || index >= static_cast<int>(allStars.size())) return;
    const Image* picked = allStars[static_cast<size_t>(index)].get();
    // The sprite's name decides the direction, so only the empty sprites may have "empty" in
    // theirs.
    const bool wasEmpty = picked && picked->sprite && picked->sprite->name.find("empty") != std::string::npos;
    if (wasEmpty) {
        // Even indices are left halves, odd ones right. Picking empty index 6 fills 0 to 6 and
        // rates 7 * 0.5 = 3.5 stars.
        for (int i = 0; i <= index; ++i)
            if (Image* star = allStars[static_cast<size_t>(i)].get())
                star->SetSprite(i % 2 == 0 ? filledLeftStarSprite : filledRightStarSprite);
    } else {
        // A filled pick stays filled and only the halves after it are emptied, so the lowest
        // rating to pick is 0.5.
        for (int i = static_cast<int>(allStars.size()) - 1; i > index; --i)
            if (Image* star = allStars[static_cast<size_t>(i)].get())
                star->SetSprite(i % 2 == 0 ? emptyLeftStarSprite : emptyRightStarSprite);
    }
    if (reviewAppScreen) reviewAppScreen->currentRating = static_cast<float>(index + 1) * 0.5f;
}

}  // namespace Tessel
