/*
 * Adapts the game's cell to the tutorial: the constructor changes the settings of the clear
 * animation, and Enable and Disable open and close the cell. Those two set the hit area and the
 * tile's opacity together, while Hits looks only at the hit area, so a closed cell takes no block.
 */
#include "tutorial/Block.h"

#include "mechanics/BlockUIUpdater.h"

namespace Tessel::Tutorial {

using namespace engine;

namespace {
/// Opacity of the tiles outside the current step.
constexpr float kDimmed = 0.7f;
}  // namespace

Block::Block() {
    // Quicker than the game's: there are no score dots to wait for.
    motion.shrinkTime = 0.35f;
    motion.turnDegrees = 90;
    motion.blockFadeTime = 0.3f;
    motion.hapticOnEveryClear = true;
    motion.rewards = false;
    motion.shakes = false;
    motion.hitAreaWhileFree = true;
    motion.dropsSprite = true;
}

void Block::Awake() {
    ::Tessel::Block::Awake();
    // An updater set beforehand is kept; when none is found the badge is left unpainted.
    if (!blockUIUpdater) blockUIUpdater = GetComponentInParent<BlockUIUpdater>();
}

void Block::Start() { MultiplayerChanged(); }

void Block::Clear() {
    MultiplayerChanged();
    ::Tessel::Block::Clear();
}

void Block::MultiplayerChanged() {
    if (blockUIUpdater) blockUIUpdater->ChangeUIMuiltiyer(this, multiplier);
}

void Block::Enable() {
    FinishClearAnimation();
    if (thisCollider) thisCollider->SetEnabled(true);
    if (Image* tile = CellImage()) tile->color = tile->color.WithAlpha(1.0f);
}

void Block::Disable() {
    FinishClearAnimation();
    if (thisCollider) thisCollider->SetEnabled(false);
    if (Image* tile = CellImage()) tile->color = tile->color.WithAlpha(kDimmed);
}

bool Block::Hits(Vector2 world) const {
    // A missing hit area counts as a miss.
    const BoxCollider2D* area = thisCollider.get();
    return area && area->isActiveAndEnabled() && area->OverlapPoint(world);
}

}  // namespace Tessel::Tutorial
