/*
 * Chooses the pictures for a cell's multiplier badges from the theme and the multiplier. A
 * positive multiplier updates both badges; zero or less resets only the free-cell one.
 */
#include "mechanics/BlockUIUpdater.h"

#include "core/Block.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "profile/ThemeManager.h"

using namespace engine;

namespace {
/// Index of the picture of a cell without a multiplier.
constexpr size_t kNoMultiplier = 6;

Image* ImageOf(const Ref<GameObject>& go) { return go ? go->GetComponent<Image>() : nullptr; }

// An index past the end gives no sprite, so a short picture list is not read out of bounds.
SpriteRef At(const std::vector<SpriteRef>& set, size_t i) { return i < set.size() ? set[i] : nullptr; }
}  // namespace

void BlockUIUpdater::ChangeUIMuiltiyer(Tessel::Block* block, int multiplayer) {
    if (!block) return;
    Image* freeImage = ImageOf(block->imgBlockFree);
    Image* blockBadge = ImageOf(block->imgBlockWithBlock);
    Tessel::ThemeManager* themes = Tessel::ThemeManager::Existing();
    const bool darkTheme = themes && themes->GetCurrentThemeName() == Tessel::ThemeManager::kDarkThemeName;
    // The sets are named for the picture, not the theme: the dark theme takes the light ones.
    const std::vector<SpriteRef>& freeSet = darkTheme ? lightImages : darkImages;
    if (multiplayer <= 0) {
        if (freeImage) {
            freeImage->sprite = At(freeSet, kNoMultiplier);
            if (RectTransform* rt = freeImage->rectTransform()) {
                // Anchors on opposite corners with no size difference stretch the plain picture
                // over its whole parent.
                rt->SetAnchors({0, 0}, {1, 1});
                rt->SetAnchoredPosition({0, 0});
                rt->SetSizeDelta({0, 0});
            }
        }
        return;
    }
    // Multiplier 2 reads index 1. The subtraction cannot wrap, since zero and below have already
    // returned.
    const size_t index = static_cast<size_t>(multiplayer - 1);
    if (freeImage) {
        freeImage->sprite = At(freeSet, index);
        freeImage->SetNativeSize();
    }
    if (blockBadge) {
        blockBadge->sprite = At(darkImages, index);
        blockBadge->SetNativeSize();
    }
}
