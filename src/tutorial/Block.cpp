#include "tutorial/Block.h"

#include "engine/ui/Controls.h"
#include "mechanics/BlockUIUpdater.h"
#include "profile/ImageSpriteTag.h"
#include "profile/ThemeManager.h"
#include "profile/UIFeedback.h"


namespace Tessel::Tutorial {

using namespace engine;

namespace {
// The clear animation (seconds): quicker than the game's, there are no score dots to wait for.
constexpr float kShrinkTime = 0.35f;
constexpr float kTurnTime = 0.3f;
constexpr float kBlockFadeTime = 0.3f;
constexpr float kTileFadeDelay = 0.3f;
constexpr float kTileFadeTime = 0.35f;
/// Opacity of the tiles outside the current step.
constexpr float kDimmed = 0.7f;
/// Index of the badge picture of a cell without a multiplier.
constexpr size_t kNoMultiplier = 6;

SpriteRef At(const std::vector<SpriteRef>& set, size_t i) { return i < set.size() ? set[i] : nullptr; }
}  // namespace

Image* Block::CellImage() const { return GetComponent<Image>(); }

void Block::Awake() {
    thisCollider = GetComponent<BoxCollider2D>();
    if (!blockUIUpdater) blockUIUpdater = GetComponentInParent<BlockUIUpdater>();
}

void Block::Start() { MultiplayerChanged(); }

void Block::ShowBadges(bool withBlock) {
    if (imgBlockFree) imgBlockFree->SetActive(!withBlock);
    if (imgBlockWithBlock) imgBlockWithBlock->SetActive(withBlock);
}

void Block::FinishClearAnimation() {
    // A block placed while the cell's clear animation still runs must not be hidden by its end.
    if (!clearing_.IsValid()) return;
    if (blockImage) tween::Kill(blockImage.get(), true);
    if (Image* tile = CellImage()) tween::Kill(tile, true);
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
    const BoxCollider2D* area = thisCollider.get();
    return area && area->isActiveAndEnabled() && area->OverlapPoint(world);
}

void Block::PlaceBlock(SpriteRef sprite, const std::string& spriteTag) {
    if (const std::shared_ptr<tessel::rules::Match> m = match.lock(); m && RowId >= 0 && ColumnId >= 0)
        m->Fill(tessel::rules::Bits::Index(RowId, ColumnId));
    ShowBlock(std::move(sprite), spriteTag);
}

void Block::ShowBlock(SpriteRef sprite, const std::string& spriteTag) {
    FinishClearAnimation();
    if (blockImage) {
        if (sprite) blockImage->sprite = sprite;
        blockImage->color = Color::white();
        blockImage->SetEnabled(true);
    }
    defaultSprite = std::move(sprite);
    assignedSpriteTag = spriteTag;
    isFilled = true;
    isAvailable = false;
    if (thisCollider) thisCollider->SetEnabled(false);
    ShowBadges(true);
}

void Block::Highlight(SpriteRef sprite) {
    if (blockImage) {
        FinishClearAnimation();
        if (sprite) blockImage->sprite = std::move(sprite);
        blockImage->SetEnabled(true);
    }
    isFilled = true;
}

void Block::Reset() {
    if (isAvailable) {
        if (blockImage) blockImage->SetEnabled(false);
        isFilled = false;
        return;
    }
    if (blockImage) blockImage->sprite = defaultSprite;
    isFilled = true;
}

void Block::Clear() {
    MultiplayerChanged();
    if (UIFeedback* fb = UIFeedback::Instance()) fb->PlayHapticLight();
    FinishClearAnimation();
    Image* tile = CellImage();
    if (tile) tile->color = tile->color.WithAlpha(0.2f);
    ShowBadges(false);
    if (blockImage) {
        Image* img = blockImage.get();
        Transform* t = img->transform();
        img->color = Color::white();
        clearing_ = tween::Scale(t, 0.0f, kShrinkTime).SetTarget(img).OnComplete([t, img] {
            t->SetLocalScale(Vector3::one());
            img->sprite = nullptr;
        });
        tween::LocalRotate(t, {0, 0, 90}, kTurnTime).SetTarget(img).OnComplete([t] { t->SetLocalEulerAngles(Vector3::zero()); });
        tween::Fade(img, 0.5f, kBlockFadeTime).OnComplete([img] { img->SetEnabled(false); });
    }
    if (tile) tween::Fade(tile, 1.0f, kTileFadeTime).SetDelay(kTileFadeDelay);
    if (thisCollider) thisCollider->SetEnabled(true);
    isFilled = false;
    isAvailable = true;
    assignedSpriteTag = defaultSpriteTag;
    if (imgBlockFree) imgBlockFree->SetActive(true);
}

void Block::MultiplayerChanged() {
    // The badges use the game board's pictures, so the first game looks the same.
    const std::shared_ptr<tessel::rules::Match> m = match.lock();
    if (m && RowId >= 0 && RowId < m->GetBoard().Size() && ColumnId >= 0 && ColumnId < m->GetBoard().Size())
        multiplier = m->GetBoard().multiplier[static_cast<size_t>(tessel::rules::Bits::Index(RowId, ColumnId))];
    BlockUIUpdater* painter = blockUIUpdater.get();
    if (!painter) return;
    Image* freeImage = imgBlockFree ? imgBlockFree->GetComponent<Image>() : nullptr;
    Image* blockBadge = imgBlockWithBlock ? imgBlockWithBlock->GetComponent<Image>() : nullptr;
    ThemeManager* themes = ThemeManager::Existing();
    const bool darkTheme = themes && themes->GetCurrentThemeName() == ThemeManager::kDarkThemeName;
    const std::vector<SpriteRef>& freeSet = darkTheme ? painter->lightImages : painter->darkImages;
    const size_t index = multiplier >= 1 ? static_cast<size_t>(multiplier - 1) : kNoMultiplier;
    if (freeImage) freeImage->sprite = At(freeSet, index);
    if (blockBadge) blockBadge->sprite = At(painter->darkImages, index);
}

}  // namespace Tessel::Tutorial
