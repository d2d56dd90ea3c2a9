#include "shapes/BlockShape.h"

#include <algorithm>
#include <cmath>

#include "core/Block.h"
#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "core/GameVariant.h"
#include "core/ScriptedPlacement.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Physics2D.h"
#include "profile/ThemeManager.h"
#include "profile/UIFeedback.h"
#include "rules/Place.h"
#include "shapes/BlockShapePlacementChecker.h"
#include "shapes/BlockShapesController.h"
#include "shapes/InputManager.h"
#include "shapes/ShapeContainer.h"
#include "shapes/ShapePocket.h"
#include "utils/tween/TSTweenExtentions.h"

namespace Tessel {

using namespace engine;
using UITween::TSTweenCore;
using UITween::TSTweenExtentions;

namespace {

/// A press shorter than this (game seconds) is a tap that turns the shape.
constexpr float kTapTime = 0.3f;
/// The lift from the tray to the finger.
constexpr float kPickTime = 0.05f;
/// The way back to the slot.
constexpr float kResetTime = 0.25f;
/// The quarter turn of a tap, during which all input waits.
constexpr float kTapTurnTime = 0.2f;

template <class T>
bool Contains(const std::vector<Ref<T>>& list, const T* v) {
    return std::any_of(list.begin(), list.end(), [v](const Ref<T>& r) { return r.get() == v; });
}

float NormalisedDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    return std::fabs(d - 360.0f) < 1e-3f ? 0.0f : d;
}

}  // namespace

BlockShape::BlockShape(const BlockShape& o)
    : Component(o),
      rowSize(o.rowSize),
      columnSize(o.columnSize),
      rotated(o.rotated),
      isInPocket(o.isInPocket),
      spriteTag(o.spriteTag),
      isAdvanceShape(o.isAdvanceShape),
      thisBlockSprite(o.thisBlockSprite),
      baseRotation(o.baseRotation),
      baseImage(o.baseImage),
      pocket(o.pocket),
      dragOffset(o.dragOffset),
      radius(o.radius),
      context(o.context),
      services(o.services),
      supply(o.supply),
      prepared_(o.prepared_) {}

void BlockShape::OnCloned(const CloneMap& map) {
    for (Ref<Transform>& t : activeBlocks) {
        auto it = map.find(t.get());
        t = it == map.end() ? nullptr : static_cast<Transform*>(it->second);
    }
}

// --- Life ------------------------------------------------------------------------------------

void BlockShape::Awake() { thisTransform = transform(); }

void BlockShape::Join(const GameContext& game, const AppServices& app, BlockShapesController* tray) {
    context = game;
    services = app;
    supply = tray;
    if (const GameModeSettings* mode = ModeSettings()) dragOffset = mode->shapeDragPositionOffset;
}

const GameModeSettings* BlockShape::ModeSettings() const {
    GamePlayUI* ui = context.session.get();
    return ui ? &ui->currentModeSettings : nullptr;
}

void BlockShape::Start() {
    if (!prepared_) PrepareBlockShape();
    if (!activeBlocks.empty() && activeBlocks[0])
        if (Image* first = activeBlocks[0]->GetComponent<Image>()) baseImage = first->sprite;
    pocket = supply ? supply->Pocket() : nullptr;
}

void BlockShape::Update() {
    if (!shouldDrag || !pocket) return;
    // While the board shows where the shape would land, a release places it: no glow then.
    pocket->CanPlace(NearFreePocket(lastPointer_) && highlightingBlocks.empty());
}

void BlockShape::OnDisable() {
    // Taken away in the middle of a drag (a new game, a level's end): no preview stays lit.
    if (!shouldDrag) return;
    StopHighlight();
    if (GamePlay* gp = context.board.get()) gp->StopHighlight();
}

// --- Layout ----------------------------------------------------------------------------------

float BlockShape::GetStartPointX(float blockSize, int rowSize_) const {
    const GameModeSettings* mode = ModeSettings();
    const float sp = mode ? mode->blockSpace : 0;
    const float length = rowSize_ * blockSize + (rowSize_ - 1) * sp;
    return -(length / 2 - blockSize / 2);
}

float BlockShape::GetStartPointY(float blockSize, int columnSize_) const {
    const GameModeSettings* mode = ModeSettings();
    const float sp = mode ? mode->blockSpace : 0;
    const float length = columnSize_ * blockSize + (columnSize_ - 1) * sp;
    return length / 2 - blockSize / 2;
}

float BlockShape::Step() const {
    const GameModeSettings* mode = ModeSettings();
    return mode ? mode->blockSize + mode->blockSpace + 1 : 1;
}

RectTransform* BlockShape::GetBlockInsideGrid(int index) const {
    if (index < 0 || index >= gameObject()->childCount()) return nullptr;
    return gameObject()->GetChild(index)->rectTransform();
}

void BlockShape::PrepareBlockShape() {
    prepared_ = true;
    ThemeManager* themes = services.theme.get();
    thisBlockSprite = themes ? themes->GetBlockSpriteWithTag(spriteTag) : nullptr;
    const bool themed = thisBlockSprite != nullptr;
    const GameModeSettings* mode = ModeSettings();
    const float bs = mode ? mode->blockSize : 100;
    const float sp = mode ? mode->blockSpace : 0;
    const float x0 = GetStartPointX(bs, columnSize);
    const float y0 = GetStartPointY(bs, rowSize);
    const float step = bs + sp + 1;
    const float z = transform()->localEulerAngles().z;
    for (int r = 0; r < rowSize; ++r)
        for (int c = 0; c < columnSize; ++c) {
            RectTransform* block = GetBlockInsideGrid(r * columnSize + c);
            if (!block) continue;
            block->SetLocalPosition({x0 + c * step, y0 - r * step, 0});
            block->SetLocalEulerAngles({0, 0, 360 - z});
            block->SetSizeDelta({bs, bs});
            if (themed)
                if (Image* img = block->GetComponent<Image>()) img->sprite = thisBlockSprite;
        }
    activeBlocks.clear();
    for (int i = 0; i < gameObject()->childCount(); ++i)
        if (GameObject* child = gameObject()->GetChild(i); child->activeSelf()) activeBlocks.emplace_back(child->transform());

    // The whole shape takes the press. At rest it is small, so its hit box fills the slot it
    // rests in rather than only the blocks.
    if (RectTransform* root = rectTransform()) {
        const float width = columnSize * bs + (columnSize - 1) * sp;
        const float height = rowSize * bs + (rowSize - 1) * sp;
        float side = std::max(width, height);
        const RectTransform* slot = root->parent() && root->parent()->IsRect() ? static_cast<RectTransform*>(root->parent()) : nullptr;
        if (slot && mode && mode->shapeInactiveSize > 0) {
            const Rect box = slot->rect();
            side = std::max(side, std::min(box.width, box.height) / mode->shapeInactiveSize);
        }
        root->SetSizeDelta({side, side});
    }
}

std::optional<tessel::rules::Shape> BlockShape::CellShape() const {
    std::vector<bool> present(static_cast<size_t>(std::max(0, rowSize * columnSize)), false);
    for (int i = 0; i < gameObject()->childCount() && i < static_cast<int>(present.size()); ++i)
        present[static_cast<size_t>(i)] = gameObject()->GetChild(i)->activeSelf();
    std::string error;
    return tessel::rules::Shape::FromGrid(rowSize, columnSize, present, error);
}

int BlockShape::QuarterTurns() const {
    // A turn on screen is clockwise, and the angle about the screen's axis counts the other way.
    const long quarters = std::lround(NormalisedDegrees(transform()->localEulerAngles().z) / 90.0f);
    return static_cast<int>((4 - quarters % 4) % 4);
}

void BlockShape::ChangeImage(SpriteRef sprite) {
    for (auto& t : activeBlocks)
        if (t)
            if (Image* img = t->GetComponent<Image>()) img->sprite = sprite;
}

void BlockShape::ToBaseImage() { ChangeImage(baseImage); }

// --- Turning ---------------------------------------------------------------------------------

void BlockShape::TurnInMatch(int quarters) {
    GamePlayUI* ui = context.session.get();
    tessel::rules::Match* match = ui ? ui->match() : nullptr;
    if (const std::optional<tessel::rules::From> from = supply ? supply->FromOf(this) : std::nullopt; from && match)
        match->TurnHeld(*from, quarters);
}

void BlockShape::Rotate() {
    TurnInMatch(1);
    Transform* t = transform();
    if (baseRotation == Vector3{-1, -1, -1}) baseRotation = {0, 0, t->worldRotationZ()};
    Vector3 e = t->localEulerAngles();
    e.z -= 90;
    t->SetLocalEulerAngles(e);
    rotated = rotated + 1 == 4 ? 0 : rotated + 1;
    for (int i = 0; i < gameObject()->childCount(); ++i) {
        Transform* child = gameObject()->GetChild(i)->transform();
        Vector3 ce = child->localEulerAngles();
        ce.z += 90;
        child->SetLocalEulerAngles(ce);
    }
}

void BlockShape::ResetRotation() {
    if (baseRotation == Vector3{-1, -1, -1}) return;
    const int before = QuarterTurns();
    rotated = 0;
    transform()->SetWorldRotationZ(baseRotation.z);
    ResetBlocksRotation();
    // Back to the orientation it had before the first turn, whatever turned it since.
    TurnInMatch(QuarterTurns() - before);
    baseRotation = {-1, -1, -1};
}

void BlockShape::ResetBlocksRotation() {
    for (int i = 0; i < gameObject()->childCount(); ++i) gameObject()->GetChild(i)->transform()->SetWorldRotationZ(0);
}

float BlockShape::RestScale() const {
    const GameModeSettings* mode = ModeSettings();
    return mode ? mode->shapeInactiveSize : 0.5f;
}

void BlockShape::ResetShape() {
    TSTweenExtentions::LocalPosition(transform(), Vector3::zero(), kResetTime);
    TSTweenExtentions::LocalScale(transform(), Vector3::one() * RestScale(), kResetTime);
}

void BlockShape::StopMotion() {
    // A shape still sliding in or flying home follows the finger from where it is.
    for (TSTweenCore* tween : gameObject()->GetComponents<TSTweenCore>()) {
        if (!tween->Animates(transform())) continue;
        tween->SetEnabled(false);
        engine::Destroy(tween);
    }
}

// --- Pointer ---------------------------------------------------------------------------------

Vector3 BlockShape::ToWorld(Vector2 screen) {
    const Camera* cam = Camera::main();
    if (!cam) return {screen.x, screen.y, 0};
    Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    w.z = 0;
    return w;
}

void BlockShape::FollowPointer(Vector2 screen) {
    lastPointer_ = screen;
    const Vector3 w = ToWorld(screen);
    transform()->SetPosition({w.x, w.y + dragOffset, 0});
}

bool BlockShape::NearFreePocket(Vector2 screenPoint) const {
    ShapePocket* p = pocket.get();
    if (!p || !p->blockParent) return false;
    const Vector3 w = ToWorld(screenPoint);
    const Vector3 centre = p->blockParent->position();
    const float d = Vector2::Distance({w.x, w.y}, {centre.x, centre.y});
    return d < radius && p->isFree && !p->blockShape;
}

void BlockShape::OnPointerDown(PointerEventData& e) {
    if (supply) supply->StopAllHints();
    if (e.pointerCurrentRaycast.get() != gameObject()) return;
    lastPointer_ = e.position;
    StopMotion();
    const GameModeSettings* mode = ModeSettings();
    if (mode && mode->allowRotation) {
        transform()->SetLocalScale(Vector3::one());
        pointerDownTime = Time::time;
    } else {
        if (UIFeedback* fb = services.feedback.get()) fb->PlayBlockShapePickEffect();
        const Vector3 w = ToWorld(e.position);
        TSTweenExtentions::LocalScale(transform(), Vector3::one(), kPickTime);
        TSTweenExtentions::Position(transform(), {w.x, w.y + dragOffset, 0}, kPickTime);
    }
    shouldDrag = true;
}

void BlockShape::OnBeginDrag(PointerEventData& e) {
    dragging = true;
    if (GamePlayUI* ui = context.session.get(); ui && ui->bonusHint) ui->bonusHint->SetActive(false);
    if (!shouldDrag) return;
    // The lift's tweens would pull the shape back towards the press point: the finger leads now.
    StopMotion();
    transform()->SetLocalScale(Vector3::one());
    FollowPointer(e.position);
    if (context.variant) context.variant->ShapeDragStarted();
}

void BlockShape::OnDrag(PointerEventData& e) {
    if (!shouldDrag) return;
    FollowPointer(e.position);
    CheckCanPlaceShape();
}

void BlockShape::OnPointerUp(PointerEventData& e) {
    if (supply) supply->StopAllHints();
    const Ref<GameVariant> variant = context.variant;
    const bool dragged = dragging;
    if (!dragged && variant && variant->RotateBonusArmed()) Rotate();
    dragging = false;
    shouldDrag = false;
    // A tap is not a move: the press lifts the shape above the finger, where it may well hang
    // over free cells (the tray sits just under the board), but only a drag puts it down or
    // parks it. A tap sends it home (turned, with the rotate bonus armed).
    const bool placed = dragged && TryPlacingShape();
    if (pocket) pocket->CanPlace(false);
    // A shape held above a finger near the pocket may hang over free cells too. Then it is
    // placed (its landing place was showing, the pocket was not glowing) and not parked as
    // well: that would be two moves for one release.
    if (dragged && !placed && NearFreePocket(e.position)) DropIntoPocket();

    if (placed) {
        if (isInPocket && pocket) pocket->isFree = true;
        if (variant && rotated >= 1) variant->TurnedShapePlaced();
        if (UIFeedback* fb = services.feedback.get()) fb->PlayBlockShapePlaceEffect();
        if (GamePlayUI* ui = context.session.get()) ui->OnShapePlaced();
        // Out of the slot at once, so nothing counts it as waiting; gone at the end of the frame.
        gameObject()->SetActive(false);
        gameObject()->SetParent(nullptr, true);
        engine::Destroy(gameObject());
        return;
    }
    const GameModeSettings* mode = ModeSettings();
    if (mode && mode->allowRotation) {
        CheckForShapeRotation();
        return;
    }
    if (UIFeedback* fb = services.feedback.get()) fb->PlayBlockShapeResetEffect();
    ResetShape();
}

void BlockShape::DropIntoPocket() {
    const std::optional<tessel::rules::From> from = supply ? supply->FromOf(this) : std::nullopt;
    // The match parks the shape (a move for the bombs and the save, not a placed shape).
    if (!from || from->pocket || !supply->ParkShape(from->slot)) return;
    supply->CheckBlockShapeCanPlaced();
    if (GamePlayUI* ui = context.session.get()) ui->OnShapePlaced();
}

void BlockShape::CheckForShapeRotation() {
    if (Time::time - pointerDownTime < kTapTime)
        ResetShapeWithAddRotation();
    else
        ResetShape();
}

void BlockShape::ResetShapeWithAddRotation() {
    const float z = transform()->localEulerAngles().z;
    if (InputManager* gate = InputManager::Instance()) gate->DisableTouchForDelay(kTapTurnTime);
    // The match turns it at once; the screen catches up over the turn's tween.
    TurnInMatch(1);
    Ref<BlockShape> self(this);
    TSTweenExtentions::LocalRotationToZ(transform(), z - 90, kTapTurnTime)->OnComplete([self] {
        if (!self) return;
        Transform* t = self->transform();
        Vector3 e = t->localEulerAngles();
        e.z = NormalisedDegrees(e.z);
        t->SetLocalEulerAngles(e);
        self->ResetShape();
    });
}

// --- Landing ---------------------------------------------------------------------------------

Block* BlockShape::GetHittingBlock(Transform* draggingBlock) {
    if (!draggingBlock) return nullptr;
    const Vector3 p = draggingBlock->position();
    Block* cell = nullptr;
        BoardLattice* lattice = supply && supply->blockShapePlacementChecker ? supply->blockShapePlacementChecker->Lattice() : nullptr;
    if (lattice) {
        cell = lattice->CellAt({p.x, p.y});
    } else if (Collider2D* area = Physics2D::OverlapPoint({p.x, p.y})) {
        cell = area->GetComponent<Block>();
    }
    return cell && cell->isAvailable ? cell : nullptr;
}

void BlockShape::StopHighlight() {
    for (auto& b : highlightingBlocks)
        if (b) b->Reset(false);
    highlightingBlocks.clear();
}

void BlockShape::StopHighlight(const std::vector<Ref<Block>>& excludingList) {
    for (auto& b : highlightingBlocks)
        if (b && !Contains(excludingList, b.get())) b->Reset(false);
    highlightingBlocks.clear();
}

bool BlockShape::CheckCanPlaceShape() {
    GamePlay* gp = context.board.get();
    if (!gp) return false;
    std::vector<Ref<Block>> hits;
    std::vector<Block*> landing;
    hits.reserve(activeBlocks.size());
    for (auto& t : activeBlocks) {
        Block* b = GetHittingBlock(t.get());
        if (!b || Contains(hits, b)) {
            StopHighlight();
            gp->StopHighlight();
            return false;
        }
        hits.emplace_back(b);
        landing.push_back(b);
        if (hits.size() == activeBlocks.size()) {
            // The lines the release would complete, from the board as it is (not as the last
            // preview left it lit).
            const rules::Lines lines = gp->CompletedLines(landing);
            const std::vector<int> rows(lines.rows.begin(), lines.rows.end());
            const std::vector<int> columns(lines.columns.begin(), lines.columns.end());
            const std::vector<int> grids(lines.grids.begin(), lines.grids.end());
            for (auto& cell : hits) cell->HighlightShape(gp->shapeHighlightSprite);
            gp->highLightSpriteTag = spriteTag;
            gp->HighlightAllRows(rows);
            gp->HighlightAllColmns(columns);
            gp->HighlightAllGrids(grids);
            StopHighlight(hits);
            gp->StopHighlight(rows, columns, grids);
            // Unlighting a line lit by the last preview resets its cells, the landing cells among
            // them: they must stay previewed, or the release misses the lines they complete.
            for (auto& cell : hits)
                if (cell && !cell->isFilled) cell->HighlightShape(gp->shapeHighlightSprite);
            highlightingBlocks.insert(highlightingBlocks.end(), hits.begin(), hits.end());
            gp->highlightingRows.insert(gp->highlightingRows.end(), rows.begin(), rows.end());
            gp->highlightingColumns.insert(gp->highlightingColumns.end(), columns.begin(), columns.end());
            gp->highlightingGrids.insert(gp->highlightingGrids.end(), grids.begin(), grids.end());
            return true;
        }
    }
    return false;
}

bool BlockShape::TryPlacingShape() {
    GamePlay* gp = context.board.get();
    GamePlayUI* ui = context.session.get();
    if (!gp || !ui || !ui->scoreManager) return false;
    std::vector<Block*> hits;
    hits.reserve(activeBlocks.size());
    for (auto& t : activeBlocks) {
        Block* b = GetHittingBlock(t.get());
        if (!b || std::find(hits.begin(), hits.end(), b) != hits.end()) {
            StopHighlight();
            gp->StopHighlight();
            stepadded = false;
            return false;
        }
        hits.push_back(b);
    }
    if (hits.empty()) return false;
    // The match takes the shape it holds where this one waits; a shape of no slot places nothing.
    const std::optional<tessel::rules::From> from = supply ? supply->FromOf(this) : std::nullopt;
    if (!from) return false;
    // Without a theme sprite for the tag the blocks show the template's own sprite.
    const ScriptedPlacement::Result placed =
        ScriptedPlacement::Apply(hits, thisBlockSprite ? thisBlockSprite : baseImage, spriteTag, &*from);
    stepadded = placed.linesCompleted >= 1;
    return placed.placed;
}

}  // namespace Tessel
