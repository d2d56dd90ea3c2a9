#include "core/Block.h"

#include "core/Bomb.h"
#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "core/GameVariant.h"
#include "core/MatchNumber.h"
#include "core/ScoreManager.h"
#include "engine/Input.h"
#include "engine/ui/Animator.h"
#include "profile/ImageSpriteTag.h"
#include "profile/ThemeManager.h"
#include "profile/UIFeedback.h"

namespace Tessel {

using namespace engine;

namespace {
// The clear animation (seconds; the rest is the cell's motion).
constexpr float kTurnTime = 0.3f;
constexpr float kTileFadeDelay = 0.3f;
constexpr float kTileFadeTime = 0.35f;
// Score dots.
constexpr double kDotSpacing = 0.2;
constexpr float kDotMinFlight = 0.6f;
constexpr float kDotMaxFlight = 1.0f;
// A cell whose line is about to clear trembles slightly (layout units).
constexpr float kShakeStrength = 2;
}  // namespace

Block::Block(const Block& o)
    : Component(o),
      motion(o.motion),
      RowId(o.RowId),
      ColumnId(o.ColumnId),
      multiplier(this),
      GridId(o.GridId),
      isFilled(o.isFilled),
      isAvailable(o.isAvailable),
      isHole(o.isHole),
      defaultSpriteTag(o.defaultSpriteTag),
      assignedSpriteTag(o.assignedSpriteTag),
      defaultSprite(o.defaultSprite),
      Dot(o.Dot),
      startPos(o.startPos),
      context(o.context) {}

Image* Block::CellImage() const { return GetComponent<Image>(); }

void Block::Awake() {
    thisCollider = GetComponent<BoxCollider2D>();
    StartCoroutine(RefreshMultiplierLater());
    startPos = rectTransform() ? Vector3(rectTransform()->anchoredPosition()) : transform()->localPosition();
    if (RectTransform* rt = rectTransform(); rt && motion.shakes) {
        seq = tween::ShakeAnchorPos(rt, 1.0f, kShakeStrength, 10, 90, false, false).SetLoops(-1).SetAutoKill(false);
        seq.Pause();
    }
}

Coroutine Block::RefreshMultiplierLater() {
    co_await Seconds(0.1);
    MultiplayerChanged();
}

void Block::Update() {
    if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Ended && mouseOnMe && context.variant)
        context.variant->CellTapped(*this);
    if (isHole) {
        multiplier = 0;
        HideImage();
        isAvailable = false;
        isFilled = context.variant && context.variant->HolesCountAsFilled();
    }
}

void Block::OnDestroy() {
    // A dot may have been moved to dotLayer, where it would outlive the cell.
    for (auto& d : dots_)
        if (d) engine::Destroy(d.get());
    dots_.clear();
}

// Entries are not removed when a dot lands, so the live references are counted rather than the
// list's size.
int Block::FlyingDots() const {
    int n = 0;
    for (auto& d : dots_)
        if (d) ++n;
    return n;
}

// --- Visual helpers --------------------------------------------------------------------------

void Block::StopShake() {
    if (!motion.shakes) return;
    seq.Pause();
    if (RectTransform* rt = rectTransform())
        rt->SetAnchoredPosition(startPos.xy());
    else
        transform()->SetLocalPosition(startPos);
}

void Block::ShowImage(SpriteRef sprite) {
    if (!blockImage) return;
    // Must come before the sprite and the enable below: completing the fade disables the image. A
    // null sprite keeps the current picture, which the plain Highlight relies on.
    FinishClearAnimation();
    if (sprite) blockImage->sprite = std::move(sprite);
    blockImage->SetEnabled(true);
}

void Block::HideImage() {
    if (blockImage) blockImage->SetEnabled(false);
}

void Block::ShowBadges(bool withBlock) {
    if (imgBlockFree) imgBlockFree->SetActive(!withBlock);
    if (imgBlockWithBlock) imgBlockWithBlock->SetActive(withBlock);
}

void Block::FinishClearAnimation() {
    // Completing (not just killing) the tweens runs their ends: the image is put back upright
    // and the dots of the cleared line still fly.
    if (!clearing_.IsValid()) return;
    // The shrink and the turn were given the image as their target, so this one call reaches them.
    if (blockImage) tween::Kill(blockImage.get(), true);
    if (Image* tile = CellImage()) tween::Kill(tile, true);
}

// --- States ----------------------------------------------------------------------------------

CellMultiplier::operator int32_t() const {
    int i = 0;
    const ::tessel::rules::Match* match = cell_->MatchCell(i);
    return match ? match->GetBoard().multiplier[static_cast<size_t>(i)] : offMatch_;
}

CellMultiplier& CellMultiplier::operator=(int32_t value) {
    int i = 0;
    if (::tessel::rules::Match* match = cell_->MatchCell(i))
        match->SetMultiplier(i, value);
    else
        offMatch_ = value;
    return *this;
}

::tessel::rules::Match* Block::GameMatch() const { return context.session ? context.session->match() : nullptr; }

::tessel::rules::Match* Block::MatchCell(int& index) const {
    ::tessel::rules::Match* match = GameMatch();
    if (!match) return nullptr;
    const int n = match->GetBoard().Size();
    if (RowId < 0 || RowId >= n || ColumnId < 0 || ColumnId >= n) return nullptr;
    index = ::tessel::rules::Bits::Index(RowId, ColumnId);
    return match;
}

void Block::PlaceBlock(SpriteRef sprite, const std::string& spriteTag) {
    int i = 0;
    if (::tessel::rules::Match* match = MatchCell(i)) match->Fill(i);
    ShowBlock(std::move(sprite), spriteTag);
}

void Block::ShowBlock(SpriteRef sprite, const std::string& spriteTag) {
    ShowImage(sprite);
    if (blockImage) blockImage->color = Color::white();
    defaultSprite = std::move(sprite);
    assignedSpriteTag = spriteTag;
    isAvailable = false;
    isFilled = true;
    if (motion.hitAreaWhileFree && thisCollider) thisCollider->SetEnabled(false);
    ShowBadges(true);
}

void Block::PlaceBlock(const std::string& spriteTag) {
    ThemeManager* themes = ThemeManager::Instance();
    // Without a theme manager the cell is still filled and tagged, but keeps the picture it had.
    PlaceBlock(themes ? themes->GetBlockSpriteWithTag(spriteTag) : nullptr, spriteTag);
}

// Previews a shape: isFilled is set while isAvailable stays as it was. Reset recognises a preview
// on a free cell by that pair and undoes it.
void Block::HighlightShape(SpriteRef sprite) {
    ShowImage(std::move(sprite));
    isFilled = true;
}

// Like HighlightShape, with the tremble added.
void Block::Highlight(SpriteRef sprite) {
    ShowImage(std::move(sprite));
    isFilled = true;
    seq.Play();
}

// Leaves isFilled alone, so OnPointerExit can still tell the empty cells and hide them again.
void Block::Highlight() {
    ShowImage(nullptr);
    seq.Play();
}

void Block::Reset(bool gray) {
    StopShake();
    if (blockImage) blockImage->transform()->SetLocalScale(Vector3::one());
    if (imgBlockWithBlock) imgBlockWithBlock->transform()->SetLocalScale(Vector3::one());
    // Still available means that nothing was really placed, so the preview is dropped. An occupied
    // cell instead gets its own sprite back, unless `gray` asks to keep the one now showing.
    if (isAvailable) {
        HideImage();
        isFilled = false;
        return;
    }
    isFilled = true;
    if (!gray && blockImage) blockImage->sprite = defaultSprite;
}

void Block::Clear(bool bonus) {
    // Only the animation: whoever cleared the cell has told the match (a line it cleared, a
    // bonus, a rescue), which may already have put something new on it.
    StopShake();
    // A cell in two cleared lines is cleared twice within a few frames: the first clear's
    // animation carries on (and its dots pay out both lines' points).
    const bool animating = clearing_.IsValid();
    Image* tile = CellImage();
    // The tile flashes white, faint at first, and comes back to full opacity in its themed tint
    // (our tiles are white pictures that the theme tints).
    const Color themed = tile ? tile->color.WithAlpha(1.0f) : Color::white();
    if (tile && !animating) tile->color = Color::white().WithAlpha(0.2f);
    ShowBadges(false);
    if (bonus || motion.hapticOnEveryClear)
        if (UIFeedback* fb = UIFeedback::Instance()) fb->PlayHapticLight();

    if (blockImage && !animating) {
        Image* img = blockImage.get();
        Transform* t = img->transform();
        Ref<Block> self(this);
        clearing_ = tween::Scale(t, 0.0f, motion.shrinkTime).SetTarget(img).OnComplete([t, img, self] {
            t->SetLocalScale(Vector3::one());
            if (!self) return;
            if (self->motion.dropsSprite) img->sprite = nullptr;
            Image* cellImage = self->CellImage();
            ImageSpriteTag* tag = self->GetComponent<ImageSpriteTag>();
            ThemeManager* themes = ThemeManager::Existing();
            if (cellImage && tag && themes && !tag->spriteTag.empty())
                if (SpriteRef s = themes->GetThemeSpriteWithTag(tag->spriteTag)) cellImage->sprite = s;
        });
        tween::LocalRotate(t, {0, 0, motion.turnDegrees}, kTurnTime).SetTarget(img).OnComplete([t, self] {
            t->SetLocalEulerAngles(Vector3::zero());
            if (!self || !self->motion.rewards) return;
            self->Shine();
            if (!self->inDotSequence) self->StartScoreAnimation(self->amountToAdd);
        });
        tween::Fade(img, 0.5f, motion.blockFadeTime).OnComplete([img] { img->SetEnabled(false); });
        img->color = Color::white();
    }
    if (tile && !animating) tween::Color(tile, themed, kTileFadeTime).SetDelay(kTileFadeDelay);

    assignedSpriteTag = defaultSpriteTag;
    isFilled = false;
    isAvailable = true;
    if (motion.hitAreaWhileFree && thisCollider) thisCollider->SetEnabled(true);
    if (isBomb) {
        isBomb = false;
        if (thisCollider) thisCollider->SetEnabled(true);
        ClearBomb();
    }
}

void Block::Shine() {
    if (!shineImage) return;
    if (Animator* anim = shineImage->GetComponent<Animator>()) anim->Play("Shine");
}

void Block::MultiplayerChanged() {
    if (context.variant) context.variant->MultiplierShown(*this, multiplier);
}

// --- Bombs -----------------------------------------------------------------------------------

void Block::PlaceBomb(int remainCounter) {
    int i = 0;
    if (::tessel::rules::Match* match = MatchCell(i)) match->SetBomb(i, remainCounter);
    GamePlay* gp = context.board.get();
    if (thisCollider) thisCollider->SetEnabled(false);
    if (isBomb && thisBomb) {
        // A cell holds one bomb: a second one (a saved game naming the cell twice) only sets the
        // count, instead of stacking a bomb that nothing would ever take away.
        thisBomb->SetCounter(remainCounter);
    } else if (gp && gp->bombTemplate.valid() && blockImage && Scene::Current() && Scene::Current()->HasTemplate(gp->bombTemplate.name)) {
        GameObject* bombObject = engine::Instantiate(gp->bombTemplate, blockImage->gameObject());
        bombObject->transform()->SetLocalPosition(Vector3::zero());
        bombObject->transform()->SetLocalScale(Vector3::zero());
        thisBomb = bombObject->GetComponent<Bomb>();
        if (thisBomb) thisBomb->SetCounter(remainCounter);
        bombObject->SetActive(true);
        tween::Scale(bombObject->transform(), 1.0f, 0.25f);
    }
    isFilled = true;
    isAvailable = false;
    isBomb = true;
}

void Block::ClearBomb() {
    if (!blockImage) return;
    // The block image carries other children too (the colour-blind pattern): the bomb is the
    // one with a Bomb on it.
    GameObject* bombObject = thisBomb ? thisBomb->gameObject() : nullptr;
    // Searches the children only when thisBomb is empty.
    for (int i = 0; i < blockImage->gameObject()->childCount() && !bombObject; ++i)
        if (GameObject* child = blockImage->gameObject()->GetChild(i); child->GetComponent<Bomb>()) bombObject = child;
    if (!bombObject) return;
    if (UIFeedback* fb = UIFeedback::Instance()) fb->PlayHapticHeavy();
    Ref<Block> self(this);
    // thisBomb stays set during the 0.25 s of shrinking and is reset in the callback.
    tween::Scale(bombObject->transform(), 0.0f, 0.25f).OnComplete([bombObject, self] {
        // A new bomb may have come onto the cell while this one shrank: that one stays.
        if (self && self->thisBomb && self->thisBomb->gameObject() == bombObject) self->thisBomb.reset();
        engine::Destroy(bombObject);
    });
}

void Block::ClearBombExplicitly() {
    int i = 0;
    if (::tessel::rules::Match* match = MatchCell(i)) match->Free(i);
    isFilled = false;
    isAvailable = true;
    if (thisCollider) thisCollider->SetEnabled(true);
    assignedSpriteTag = defaultSpriteTag;
    isBomb = false;
    ClearBomb();
}

void Block::SetFree() {
    int i = 0;
    if (::tessel::rules::Match* match = MatchCell(i)) match->Free(i);
    FinishClearAnimation();
    if (thisBomb) {
        tween::Kill(thisBomb->gameObject());  // its grow must not outlive it
        engine::DestroyImmediate(thisBomb->gameObject());
    }
    thisBomb.reset();
    isBomb = false;
    if (thisCollider) thisCollider->SetEnabled(true);
    isFilled = false;
    isAvailable = true;
    assignedSpriteTag = defaultSpriteTag;
    multiplier = isHole ? 0 : 1;
    MultiplayerChanged();
    HideImage();
    ShowBadges(false);
}

// --- Score dots ------------------------------------------------------------------------------

void Block::StartScoreAnimation(int count) { StartCoroutine(ScoreDots(count)); }

Coroutine Block::ScoreDots(int count) {
    inDotSequence = true;
    if (imgBlockFree) imgBlockFree->SetActive(false);
    // Points the cell earns again while its dots fly get dots of their own after these, so
    // that every point reaches the shown score exactly once.
    int batch = count;
    // Subtracts instead of zeroing, so points booked beyond this batch are kept. With 3 booked and
    // 2 more earned while those fly, the second batch is 2 and five dots leave in all.
    amountToAdd -= batch;
    while (true) {
        for (int i = 0; i < batch; ++i) {
            FlyDot();
            co_await Seconds(kDotSpacing);
        }
        // Waits one more interval before giving up, so points that arrive just after the last dot
        // still join this sequence.
        if (amountToAdd <= 0) {
            co_await Seconds(kDotSpacing);
            if (amountToAdd <= 0) break;
        }
        batch = amountToAdd;
        amountToAdd = 0;
    }
    // A block may have been placed while the dots flew; the free badge returns only if the cell is
    // still free.
    if (imgBlockFree && isAvailable) imgBlockFree->SetActive(true);
    MultiplayerChanged();
    // A count larger than the booked amount leaves this negative; zero keeps that from eating into
    // the next clear's points.
    amountToAdd = 0;
    inDotSequence = false;
}

void Block::FlyDot() {
    ScoreManager* score = context.score.get();
    Scene* scene = Scene::Current();
    if (!score || !Dot.valid() || !scene || !scene->HasTemplate(Dot.name)) {
        // No dot to draw: the point still arrives, so the shown score catches up.
        if (score) score->SetScore(1);
        return;
    }
    GameObject* dot = engine::Instantiate(Dot, gameObject());
    dot->transform()->SetLocalPosition(Vector3::zero());
    // Drawn over the whole screen rather than under the next cells.
    if (dotLayer) dot->SetParent(dotLayer.get(), true);
    dots_.push_back(dot);
    Vector3 to = score->textCurrentLevel ? score->textCurrentLevel->transform()->position() : Vector3::zero();
    float flight = Random::Range(kDotMinFlight, kDotMaxFlight);
    Ref<ScoreManager> keeper(score);
    const int32_t round = score->round;
    tween::Move(dot->transform(), to, flight).SetEase(tween::Ease::InExpo).OnComplete([dot, keeper, round] {
        if (keeper && keeper->round == round) keeper->SetScore(1);
        engine::Destroy(dot);
    });
}

// --- Bonus hover -----------------------------------------------------------------------------

void Block::ForEachHoverCell(const std::function<void(Block&)>& fn) {
    GamePlay* gp = context.board.get();
    const LineBonus bonus = context.variant ? context.variant->ArmedLineBonus() : LineBonus::None;
    if (!gp || bonus == LineBonus::None) return;
    auto& line = bonus == LineBonus::Row ? gp->GetEntireRow(RowId) : gp->GetEntireColumn(ColumnId);
    for (auto& cell : line)
        if (cell) fn(*cell);
}

void Block::OnPointerEnter(PointerEventData&) {
    // Update reads this to decide whether a lifted finger belongs to this cell.
    mouseOnMe = true;
    ForEachHoverCell([](Block& b) { b.Highlight(); });
}

void Block::OnPointerExit(PointerEventData&) {
    mouseOnMe = false;
    // Stops the tremble along the whole line but hides only the empty cells, whose images were
    // switched on just for the hover.
    ForEachHoverCell([](Block& b) {
        b.StopShake();
        if (!b.isFilled) b.HideImage();
    });
}

}  // namespace Tessel
