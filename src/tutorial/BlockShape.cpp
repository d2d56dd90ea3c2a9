/*
 * Lays out one tutorial shape and carries it from press to landing. A press lifts the shape, a
 * drag moves it and tests the cells under its blocks, and a release either hands those cells to
 * the board's match or sends the shape home, with a quarter turn first where a short press allows
 * it. Preview and landing find their cells the same way, from the blocks' world positions. The lit
 * cells are remembered here and the lit lines on the board, so both have to be cleared together.
 */
#include "tutorial/BlockShape.h"

#include <algorithm>

#include "core/ScoreAnimator.h"
#include "engine/ui/Layout.h"
#include "profile/AudioController.h"
#include "profile/LocalizationManager.h"
#include "profile/ThemeManager.h"
#include "profile/UIFeedback.h"
#include "tutorial/Block.h"
#include "tutorial/BlockShapesController.h"
#include "tutorial/GamePlay.h"
#include "tutorial/GamePlayUI.h"
#include "utils/tween/TSTweenCore.h"
#include "utils/tween/TSTweenExtentions.h"
#include "utils/InputManager.h"

namespace Tessel::Tutorial {

using namespace engine;
using UITween::TSTweenCore;
using UITween::TSTweenExtentions;

namespace {

// Seconds: a press released sooner than this turns the shape, where the mode allows turning.
constexpr float kTapTime = 0.3f;
constexpr float kPickTime = 0.05f;
constexpr float kResetTime = 0.25f;
constexpr float kTapTurnTime = 0.2f;
/// A fitting shape's blocks shrink to this while it hangs over the gap.
constexpr float kFitScale = 0.8f;
constexpr float kFitTime = 0.2f;

// Compares by identity, so two blocks over the same cell are caught.
bool Contains(const std::vector<Ref<Block>>& list, const Block* v) {
    return std::any_of(list.begin(), list.end(), [v](const Ref<Block>& r) { return r.get() == v; });
}

// Points into the live settings, so a change there shows at the next call; null without a game UI,
// which is why callers carry fallbacks.
const GameModeSettings* ModeSettings() {
    GamePlayUI* ui = GamePlayUI::Existing();
    return ui ? &ui->currentModeSettings : nullptr;
}

void HideDragHint() {
    GamePlayUI* ui = GamePlayUI::Existing();
    if (ui && ui->shapeDragHandImage && ui->shapeDragHandImage->activeSelf()) ui->shapeDragHandImage->SetActive(false);
}

}  // namespace

BlockShape::BlockShape(const BlockShape& o)
    : Component(o),
      rowSize(o.rowSize),
      columnSize(o.columnSize),
      spriteTag(o.spriteTag),
      thisBlockSprite(o.thisBlockSprite),
      baseImage(o.baseImage),
      dragOffset(o.dragOffset),
      prepared_(o.prepared_) {}

void BlockShape::OnCloned(const CloneMap& map) {
    for (Ref<Transform>& t : activeBlocks) {
        auto it = map.find(t.get());
        t = it == map.end() ? nullptr : static_cast<Transform*>(it->second);
    }
}

void BlockShape::Awake() {
    thisTransform = transform();
    // Without a game UI the offset keeps the value it had.
    if (const GameModeSettings* mode = ModeSettings()) dragOffset = mode->shapeDragPositionOffset;
}

void BlockShape::Start() {
    if (!prepared_) PrepareBlockShape();
    // Read after the layout, so it holds the theme's sprite if there was one and otherwise the
    // block's own; it is the fallback when thisBlockSprite is empty.
    if (!activeBlocks.empty() && activeBlocks[0])
        if (Image* first = activeBlocks[0]->GetComponent<Image>()) baseImage = first->sprite;
    // The panel may be hidden at this point, hence the search through inactive objects. Without it
    // no line texts appear.
    if (Scene* s = Scene::Current())
        if (GameObject* panel = s->FindIncludingInactive("ScoreAnimationPanel")) scoreAnimator = panel->GetComponent<ScoreAnimator>();
}

void BlockShape::OnDisable() {
    // Only a shape switched off while held has highlights to take back. OnPointerUp clears
    // shouldDrag before it deactivates a placed shape, so a normal landing stops here.
    if (!shouldDrag) return;
    StopHighlight();
    if (GamePlay* gp = GamePlay::Existing()) gp->StopHighlight();
}

// --- Layout ----------------------------------------------------------------------------------

float BlockShape::GetStartPointX(float blockSize, int n) const {
    const GameModeSettings* mode = ModeSettings();
    // Centres the row of blocks on the shape's origin: 3 blocks of 100 with a space of 10 are 320
    // long, so the first centre is -(160 - 50) = -110 and the others follow at 0 and 110.
    const float length = n * blockSize + (n - 1) * (mode ? mode->blockSpace : 0);
    return -(length / 2 - blockSize / 2);
}

float BlockShape::GetStartPointY(float blockSize, int n) const {
    const GameModeSettings* mode = ModeSettings();
    // The same sum with the sign turned, since rows run downwards from the top: 2 blocks of 100
    // with a space of 10 start at 105 - 50 = 55, and the second sits at -55.
    const float length = n * blockSize + (n - 1) * (mode ? mode->blockSpace : 0);
    return length / 2 - blockSize / 2;
}

void BlockShape::PrepareBlockShape() {
    prepared_ = true;
    ThemeManager* themes = ThemeManager::Instance();
    thisBlockSprite = themes ? themes->GetBlockSpriteWithTag(spriteTag) : nullptr;
    const GameModeSettings* mode = ModeSettings();
    const float bs = mode ? mode->blockSize : 100;
    const float sp = mode ? mode->blockSpace : 0;
    const float x0 = GetStartPointX(bs, columnSize);
    const float y0 = GetStartPointY(bs, rowSize);
    // The tutorial board's own pitch (it has no extra unit per cell), so a shape lands square.
    const float step = bs + sp;
    const float z = transform()->localEulerAngles().z;
    for (int r = 0; r < rowSize; ++r)
        for (int c = 0; c < columnSize; ++c) {
            // A child's index is its slot, row by row: in a shape 3 wide, row 1 column 2 is child
            // 5. A gap must therefore stay in the list as an inactive child, or the blocks after
            // it would shift.
            const int index = r * columnSize + c;
            if (index >= gameObject()->childCount()) continue;
            RectTransform* block = gameObject()->GetChild(index)->rectTransform();
            if (!block) continue;
            block->SetLocalPosition({x0 + c * step, y0 - r * step, 0});
            // Undoes the shape's own turn so the picture on the block stays upright: a shape at
            // 270 gives its blocks 90, which adds up to 360.
            block->SetLocalEulerAngles({0, 0, 360 - z});
            block->SetSizeDelta({bs, bs});
            if (thisBlockSprite)
                if (Image* img = block->GetComponent<Image>()) img->sprite = thisBlockSprite;
        }
    activeBlocks.clear();
    for (int i = 0; i < gameObject()->childCount(); ++i)
        if (GameObject* child = gameObject()->GetChild(i); child->activeSelf()) activeBlocks.emplace_back(child->transform());
    // At rest the shape is small: its hit box fills the slot it rests in rather than only the blocks.
    if (RectTransform* root = rectTransform()) {
        // Measured at full scale, hence the division by the resting scale: a shape 200 long in a
        // slot of 180 that rests at 0.5 gets max(200, 180 / 0.5) = 360, which shows as 180 at
        // rest.
        float side = std::max(columnSize * bs + (columnSize - 1) * sp, rowSize * bs + (rowSize - 1) * sp);
        const Transform* parent = root->parent();
        if (parent && parent->IsRect() && mode && mode->shapeInactiveSize > 0) {
            const Rect box = static_cast<const RectTransform*>(parent)->rect();
            side = std::max(side, std::min(box.width, box.height) / mode->shapeInactiveSize);
        }
        root->SetSizeDelta({side, side});
    }
}

void BlockShape::ResetShape() {
    const GameModeSettings* mode = ModeSettings();
    const float rest = mode ? mode->shapeInactiveSize : 0.5f;
    // Home is the centre of the parent, so the shape must still be a child of its slot when this
    // runs.
    TSTweenExtentions::LocalPosition(transform(), Vector3::zero(), kResetTime);
    TSTweenExtentions::LocalScale(transform(), Vector3::one() * rest, kResetTime);
}

void BlockShape::StopMotion() {
    for (TSTweenCore* tween : gameObject()->GetComponents<TSTweenCore>()) {
        if (!tween->Animates(transform())) continue;
        // Switched off as well as destroyed, because destruction waits for the end of the frame
        // and the tween could move the shape once more until then.
        tween->SetEnabled(false);
        engine::Destroy(tween);
    }
}

// --- Pointer ---------------------------------------------------------------------------------

Vector3 BlockShape::ToWorld(Vector2 screen) {
    const Camera* cam = Camera::main();
    // With no camera, screen coordinates serve as world coordinates.
    if (!cam) return {screen.x, screen.y, 0};
    Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    w.z = 0;
    return w;
}

void BlockShape::FollowPointer(Vector2 screen) {
    const Vector3 w = ToWorld(screen);
    transform()->SetPosition({w.x, w.y + dragOffset, 0});
}

void BlockShape::OnPointerDown(PointerEventData& e) {
    if (e.pointerCurrentRaycast.get() != gameObject()) return;
    StopMotion();
    const GameModeSettings* mode = ModeSettings();
    // Where turning is allowed the press may turn out to be a tap, so the shape grows in place and
    // only the time is noted. Otherwise it glides to the pointer at once.
    if (mode && mode->allowRotation) {
        transform()->SetLocalScale(Vector3::one());
        pointerDownTime = Time::time;
    } else {
        if (UIFeedback* fb = UIFeedback::Instance()) fb->PlayBlockShapePickEffect();
        const Vector3 w = ToWorld(e.position);
        TSTweenExtentions::LocalScale(transform(), Vector3::one(), kPickTime);
        TSTweenExtentions::Position(transform(), {w.x, w.y + dragOffset, 0}, kPickTime);
    }
    shouldDrag = true;
}

void BlockShape::OnBeginDrag(PointerEventData& e) {
    dragging = true;
    HideDragHint();
    if (!shouldDrag) return;
    // A pick or reset tween still running would pull against the pointer. The scale is then set
    // outright, since the stopped tween may have left it halfway.
    StopMotion();
    transform()->SetLocalScale(Vector3::one());
    FollowPointer(e.position);
}

void BlockShape::OnDrag(PointerEventData& e) {
    if (!shouldDrag) return;
    FollowPointer(e.position);
    SetHighlighting(CheckCanPlaceShape());
}

void BlockShape::OnPointerUp(PointerEventData&) {
    // Both flags are read and cleared before anything else happens, so the next press starts fresh
    // and OnDisable sees the shape as no longer held.
    const bool dragged = dragging;
    dragging = false;
    const bool wasHeld = shouldDrag;
    shouldDrag = false;
    if (!wasHeld) return;
    // Only a drag puts a shape down: a tap sends the lifted shape home.
    const bool placed = dragged && TryPlacingShape();
    SetHighlighting(false);
    if (placed) {
        if (UIFeedback* fb = UIFeedback::Instance()) fb->PlayBlockShapePlaceEffect();
        if (GamePlayUI* ui = GamePlayUI::Existing()) ui->OnShapePlaced();
        // Out of the slot at once, so nothing counts it as waiting; gone at the end of the frame.
        gameObject()->SetActive(false);
        gameObject()->SetParent(nullptr, true);
        engine::Destroy(gameObject());
        return;
    }
    const GameModeSettings* mode = ModeSettings();
    // From here the length of the press decides between a turn and a plain return.
    if (mode && mode->allowRotation) {
        CheckForShapeRotation();
        return;
    }
    if (UIFeedback* fb = UIFeedback::Instance()) fb->PlayBlockShapeResetEffect();
    ResetShape();
}

void BlockShape::CheckForShapeRotation() {
    if (Time::time - pointerDownTime >= kTapTime) {
        ResetShape();
        return;
    }
    const float z = transform()->localEulerAngles().z;
    // Touch is closed for as long as the turn lasts, so a second tap cannot start from a
    // half-turned angle and leave the shape off the quarter.
    if (InputManager* gate = InputManager::Instance()) gate->DisableTouchForDelay(kTapTurnTime);
    // The shape may be gone by the time the tween ends; the reference then reads as empty and the
    // callback does nothing.
    Ref<BlockShape> self(this);
    TSTweenExtentions::LocalRotationToZ(transform(), z - 90, kTapTurnTime)->OnComplete([self] {
        if (self) self->ResetShape();
    });
}

// --- Landing ---------------------------------------------------------------------------------

Block* BlockShape::CellAt(Vector2 world) {
    GamePlay* gp = GamePlay::Existing();
    if (!gp) return nullptr;
    // Every cell whose hit area is on may take a block: the step has closed the others.
    for (const BlockLine& row : gp->allRows)
        for (const Ref<Block>& cell : row)
            if (cell && cell->Hits(world)) return cell.get();
    return nullptr;
}

Block* BlockShape::GetHittingBlock(Transform* draggingBlock) {
    if (!draggingBlock) return nullptr;
    // Only the block's own position is tested, not its area, so a shape can be somewhat off the
    // grid and still land.
    const Vector3 p = draggingBlock->position();
    return CellAt({p.x, p.y});
}

void BlockShape::StopHighlight() {
    for (auto& b : highlightingBlocks)
        if (b) b->Reset();
    highlightingBlocks.clear();
}

void BlockShape::StopHighlight(const std::vector<Ref<Block>>& excludingList) {
    // Cells in the excluded list stay lit, which spares them a reset on each move. The remembered
    // list is emptied all the same, so the caller must store the new one afterwards.
    for (auto& b : highlightingBlocks)
        if (b && !Contains(excludingList, b.get())) b->Reset();
    highlightingBlocks.clear();
}

void BlockShape::SetHighlighting(bool on) {
    // OnDrag calls this on every move; without this check the scale tweens would start again each
    // time.
    if (on == isHighlighting) return;
    isHighlighting = on;
    GamePlay* gp = GamePlay::Existing();
    const SpriteRef lit = gp ? gp->blockHighlightSprite : nullptr;
    const SpriteRef own = thisBlockSprite ? thisBlockSprite : baseImage;
    for (auto& t : activeBlocks) {
        if (!t) continue;
        TSTweenExtentions::LocalScale(t.get(), Vector3::one() * (on ? kFitScale : 1.0f), kFitTime);
        if (Image* img = t->GetComponent<Image>()) img->sprite = on ? lit : own;
    }
}

bool BlockShape::CheckCanPlaceShape() {
    GamePlay* gp = GamePlay::Existing();
    if (!gp) return false;
    std::vector<Ref<Block>> hits;
    std::vector<Block*> landing;
    for (auto& t : activeBlocks) {
        Block* b = GetHittingBlock(t.get());
        // One block over no open cell, or two over the same cell, rules out the whole landing, and
        // what an earlier move lit is taken back.
        if (!b || Contains(hits, b)) {
            StopHighlight();
            gp->StopHighlight();
            return false;
        }
        hits.emplace_back(b);
        landing.push_back(b);
        // The rest runs once, when the last block has found its cell: with 4 blocks the first 3
        // passes stop here. A shape without blocks never gets this far and ends in false.
        if (hits.size() != activeBlocks.size()) continue;
        const tessel::rules::Lines lines = gp->CompletedLines(landing);
        const std::vector<int> rows(lines.rows.begin(), lines.rows.end());
        const std::vector<int> columns(lines.columns.begin(), lines.columns.end());
        const std::vector<int> grids(lines.grids.begin(), lines.grids.end());
        // The new cells and lines are lit first, then the old ones that are not among them go
        // dark, and only then are the new lists stored, because StopHighlight empties the list of
        // cells.
        for (auto& cell : hits) cell->Highlight(gp->shapeHighlightSprite);
        gp->HighlightAllRows(rows);
        gp->HighlightAllColmns(columns);
        gp->HighlightAllGrids(grids);
        StopHighlight(hits);
        gp->StopHighlight(rows, columns, grids);
        highlightingBlocks = hits;
        gp->highlightingRows = rows;
        gp->highlightingColumns = columns;
        gp->highlightingGrids = grids;
        return true;
    }
    return false;
}

void BlockShape::AnnounceLines(ScoreAnimator* pops, size_t lines, const std::string& tag) {
    if (!pops) return;
    // One text per line, so two lines at once show it twice.
    for (size_t i = 0; i < lines; ++i) pops->AnimateText(Localization::LocalizationManager::GetTextWithTag(tag));
}

bool BlockShape::TryPlacingShape() {
    GamePlay* gp = GamePlay::Existing();
    if (!gp) return false;
    std::vector<Ref<Block>> hits;
    std::vector<Block*> landing;
    // The cells are looked up again at release instead of relying on the last drag's answer.
    for (auto& t : activeBlocks) {
        Block* b = GetHittingBlock(t.get());
        if (!b || Contains(hits, b)) {
            StopHighlight();
            gp->StopHighlight();
            return false;
        }
        hits.emplace_back(b);
        landing.push_back(b);
        if (hits.size() != activeBlocks.size()) continue;
        const SpriteRef sprite = thisBlockSprite ? thisBlockSprite : baseImage;
        // The blocks are shown before PlaceCells, since that call may already sweep the lines they
        // complete.
        for (auto& cell : hits) cell->ShowBlock(sprite, spriteTag);
        // The lists are emptied without resetting what they hold, so that no later StopHighlight
        // resets cells that now carry blocks.
        highlightingBlocks.clear();
        gp->highlightingRows.clear();
        gp->highlightingColumns.clear();
        gp->highlightingGrids.clear();
        gp->cachedHighlightingRows.clear();
        gp->cachedHighlightingColumns.clear();
        gp->cachedHighlightingGrids.clear();
        // The match places the blocks and clears the lines they complete; the board sweeps them.
        const tessel::rules::Lines lines = gp->PlaceCells(landing).place.lines;
        // Rows and columns share one text and grids have their own: a row, a column and a grid
        // together give two line texts and one square text.
        AnnounceLines(scoreAnimator.get(), static_cast<size_t>(lines.rows.count + lines.columns.count), "txtTutorialLine");
        AnnounceLines(scoreAnimator.get(), static_cast<size_t>(lines.grids.count), "txtTutorialSquare");
        if (const int n = lines.Count(); n >= 1)
            if (AudioController* audio = AudioController::Instance()) audio->PlayLineBreakSound(n);
        return true;
    }
    return false;
}

}  // namespace Tessel::Tutorial
