/*
 * Keeps the shapes on screen in step with those the running match holds. The match decides what is
 * dealt, where a shape waits and whether it fits; the code here consults or changes the match and
 * then builds, moves, dims or destroys the views in the containers and the pocket. A placed shape
 * schedules a refill, the refill schedules a check for moves, and that check may end the level,
 * report failure or start the pocket hint. PrepareShapeContainer sets the waiting scale, so it
 * comes before any slide-in, and ResetGame clears the flag that lets a level end once.
 */
#include "shapes/BlockShapesController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "core/IGameScreens.h"
#include "core/GameProgressTracker.h"
#include "core/GameVariant.h"
#include "core/ScoreManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "profile/ProfileManager.h"
#include "rules/Fits.h"
#include "shapes/BlockShape.h"
#include "shapes/BlockShapePlacementChecker.h"
#include "shapes/ShapeContainer.h"
#include "shapes/ShapePocket.h"
#include "utils/tween/TSTweenExtentions.h"

namespace Tessel {

using namespace engine;
using UITween::Ease;
using UITween::TSTweenExtentions;

namespace {

// Slide-ins (layout units, seconds).
constexpr float kDealFrom = 2500, kDealTime = 0.5f, kDealDelay = 0.3f;
// A single new shape starts nearer and moves sooner than a full deal: it rests after 0.1 + 0.3 =
// 0.4 s, against 0.3 + 0.5 = 0.8 s.
constexpr float kLastFrom = 300, kLastTime = 0.3f, kLastDelay = 0.1f;
constexpr float kRestoreFrom = 1500;
constexpr float kCloseUpTime = 0.3f, kCloseUpDelay = 0.1f;
// After a move.
constexpr float kUpdateDelay = 0.1f, kCheckDelay = 0.5f;
// The refill waiting after a move, by its name (a save runs it at once: FinishPendingRefill).
constexpr const char* kRefillTray = "UpdateShapeContainers";
// The pocket hint.
constexpr double kHintWait = 3.0;
constexpr float kHintPause = 1.0f, kHintTravel = 2.0f;
// Added to both ends of the hand's path, so it shifts the path without changing its length or
// direction.
const Vector2 kHandOffset{60, -60};
/// Opacity of a waiting shape that fits nowhere.
constexpr float kStuckAlpha = 0.5f;

}  // namespace

GameMode BlockShapesController::CurrentMode() const {
    GamePlayUI* ui = context.session.get();
    return ui ? ui->currentGameMode : Mode_9X9;
}

const GameModeSettings* BlockShapesController::ModeSettings() const {
    GamePlayUI* ui = context.session.get();
    return ui ? &ui->currentModeSettings : nullptr;
}

// Null unless a match is running, so a caller holding a catalogue knows the session had a match at
// that moment.
const MatchCatalogue* BlockShapesController::Catalogue() const {
    GamePlayUI* ui = context.session.get();
    return ui && ui->match() ? &ui->matchCatalogue() : nullptr;
}

rules::Match* BlockShapesController::Running() const {
    GamePlayUI* ui = context.session.get();
    return ui ? ui->match() : nullptr;
}

// Unlike Running, this goes through the session's MatchForMove; the paths that deal, refill, set
// slots or check for moves use it, while saving and showing only read through Running.
rules::Match* BlockShapesController::MatchNow() const {
    GamePlayUI* ui = context.session.get();
    return ui ? ui->MatchForMove() : nullptr;
}

// Gives one template for each entry index that entries_ picks from the running match, in the same
// order; the list is empty with no match.
std::vector<Template> BagTemplates::List() const {
    std::vector<Template> out;
    const rules::Match* match = RunningMatch();
    if (!match) return out;
    for (int entry : entries_(*match)) out.push_back(Template{match->Entry(entry).name});
    return out;
}

// --- Life ------------------------------------------------------------------------------------

void BlockShapesController::Awake() {
    // A checker assigned beforehand is kept; only an empty reference is looked up on this object.
    if (!blockShapePlacementChecker) blockShapePlacementChecker = GetComponent<BlockShapePlacementChecker>();
}

void BlockShapesController::OnEnable() {
    // The connection is kept in placed_ so that OnDisable can cut it; a disabled tray then
    // schedules no refills.
    placed_ = GamePlayUI::OnShapePlacedEvent.Subscribe([this] { OnShapePlacedEvent(); });
}

void BlockShapesController::OnDisable() { placed_.Disconnect(); }

// --- What the match dealt -------------------------------------------------------------------

void BlockShapesController::PrepareShapeContainer(std::shared_ptr<const ProgressData> progressData) {
    const GameModeSettings* mode = ModeSettings();
    // Set before any shape is made, because Slide and PutShape copy this scale onto the shapes.
    // With no session it falls back to 0.5 on each axis.
    shapeInactiveScale = Vector3::one() * (mode ? mode->shapeInactiveSize : 0.5f);
    PrepareShapePool();
    if (!progressData) {
        FillAllShapeContainers();
        return;
    }
    // The saved shapes go through the match as well as onto the screen, so no fresh deal is made
    // on this path.
    RestoreShapes(progressData->currentShapesInfo, progressData->pocket);
    totalShapesPlaced = progressData->totalShapesPlaced;
}

// Runs its check once until ResetGame clears hasInitialized. With no match it leaves the flag
// unset, so a later call tries again.
void BlockShapesController::PrepareShapePool() {
    if (hasInitialized) return;
    const rules::Match* match = Running();
    if (!match) return;
    if (!match->CanDeal())
        std::fprintf(stderr, "tessel: the %s catalogues give no shape of positive weight; the tray stays empty\n",
                     GameModeName(CurrentMode()).c_str());
    hasInitialized = true;
}

// Turns what the match holds into a view, or gives null for an empty hold, no catalogue or an
// entry past its end. The new shape is still a child of the tray's own object; the caller must
// move it to a slot or the pocket and lay out its blocks.
BlockShape* BlockShapesController::MakeShape(const rules::Held& held) {
    const MatchCatalogue* catalogue = Catalogue();
    if (held.Empty() || !catalogue || held.entry >= static_cast<int>(catalogue->infos.size())) return nullptr;
    const size_t e = static_cast<size_t>(held.entry);
    const BlockShapeInfo& info = catalogue->infos[e];
    GameObject* go = engine::Instantiate(info.blockShape, gameObject());
    BlockShape* shape = go ? go->GetComponent<BlockShape>() : nullptr;
    if (!shape) {
        // An instance without a BlockShape is of no use to the caller and would otherwise remain
        // as a stray child of the tray.
        if (go) engine::DestroyImmediate(go);
        return nullptr;
    }
    shape->Join(context, services, this);
    go->name = info.blockShape.name;
    go->transform()->SetLocalEulerAngles({0, 0, DegreesOf(held.turn)});
    // The entry says which catalogue it came from, whatever the mode deals now.
    shape->SetSpriteTag(info.blockSpriteTag);
    shape->isAdvanceShape = catalogue->advanced[e];
    return shape;
}

// Builds a view of a fresh deal without putting it in a container, so the caller decides where it
// goes.
BlockShape* BlockShapesController::GetBlockShape() {
    rules::Match* match = MatchNow();
    return match ? MakeShape(match->Deal()) : nullptr;
}

// --- Filling the tray ------------------------------------------------------------------------

void BlockShapesController::Slide(BlockShape* shape, RectTransform* parent, float fromX, float time, float delay) {
    // The anchors are centred first, so x = 0 means the middle of the parent. A dealt shape is
    // then put at x = 2500, waits 0.3 s and eases to 0 in 0.5 s. The blocks are laid out at once
    // instead of in Start, so a check made in this same frame finds them.
    GameObject* go = shape->gameObject();
    go->SetParent(parent->gameObject(), false);
    RectTransform* rt = go->rectTransform();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    go->transform()->SetLocalScale(shapeInactiveScale);
    rt->SetAnchoredPosition3D({fromX, 0, 0});
    shape->PrepareBlockShape();
    TSTweenExtentions::AnchorX(rt, 0, time)->SetDelay(delay)->SetEase(Ease::EaseOut);
}

// The index is also the match's slot number, so the order of allShapeContainers must agree with
// the match's tray. An unknown container gives −1.
int BlockShapesController::SlotOf(const ShapeContainer* container) const {
    for (size_t i = 0; i < allShapeContainers.size(); ++i)
        if (allShapeContainers[i].get() == container) return static_cast<int>(i);
    return -1;
}

// Fills a container only when it shows nothing, so calling it for the whole tray leaves waiting
// shapes alone. What appears is whatever the match holds in that slot; an empty slot stays empty
// on screen.
void BlockShapesController::Show(ShapeContainer* container, int slot, float fromX, float time, float delay) {
    const rules::Match* match = Running();
    if (!match || !container || container->blockShape || !container->blockParent) return;
    BlockShape* shape = MakeShape(match->HeldAt({false, slot}));
    if (!shape) return;
    container->blockShape = shape;
    Slide(shape, container->blockParent.get(), fromX, time, delay);
}

void BlockShapesController::FillAllShapeContainers() {
    for (auto& container : allShapeContainers) FillShapeInContainer(container.get());
}

void BlockShapesController::FillShapeInContainer(ShapeContainer* container) {
    Show(container, SlotOf(container), kDealFrom, kDealTime, kDealDelay);
}

// Only the last slot is tried, because closing up moves the waiting shapes towards the front and
// leaves the gap at the end.
void BlockShapesController::FillLastShapeContainer() {
    if (allShapeContainers.empty()) return;
    Show(allShapeContainers.back().get(), static_cast<int>(allShapeContainers.size()) - 1, kLastFrom, kLastTime, kLastDelay);
}

// An empty tray is dealt anew as a whole; a partly used one is topped up only when the rules keep
// it filled, and otherwise waits until its last shape is gone.
void BlockShapesController::UpdateShapeContainers() {
    if (rules::Match* match = MatchNow()) {
        const std::vector<rules::Held>& tray = match->Tray();
        const bool anyShape = std::any_of(tray.begin(), tray.end(), [](const rules::Held& h) { return !h.Empty(); });
        if (!anyShape) {
            // The match must be refilled before the containers, since Show reads each slot's shape
            // from it.
            match->Refill();
            FillAllShapeContainers();
        } else if (match->Rules().alwaysKeepFilled) {
            ReorderShapeContainer();
        }
    }
    // Scheduled whichever branch ran, so a move that brings no new shape is still followed by a
    // check for a remaining move.
    Invoke("CheckAllShapesCanbePlaced", kCheckDelay, [this] { CheckAllShapesCanbePlaced(); });
}

void BlockShapesController::ReorderShapeContainer() {
    rules::Match* match = MatchNow();
    if (!match) return;
    const rules::RefillOutcome refill = match->Refill();
    const size_t n = std::min(allShapeContainers.size(), match->Tray().size());
    // The old views are copied first because the loop below overwrites the containers. With A, B,
    // C waiting and A played, was holds none, B, C; if cameFrom gives 1 and 2 for the first two
    // slots, they take B and C, and the dealt third slot is cleared for its new shape.
    std::vector<Ref<BlockShape>> was(n);
    for (size_t i = 0; i < n; ++i)
        if (ShapeContainer* c = allShapeContainers[i].get()) was[i] = c->blockShape;
    // The shapes follow the match: each to the slot it closed up to, the dealt slot left for its new one.
    for (size_t k = 0; k < n; ++k) {
        ShapeContainer* c = allShapeContainers[k].get();
        if (!c) continue;
        // A negative origin becomes a huge unsigned number here, so the from < n test rejects it
        // before was is indexed.
        const size_t from = static_cast<size_t>(refill.cameFrom[k]);
        const bool waits = !match->Tray()[k].Empty() && !refill.dealt[k] && from < n;
        BlockShape* shape = waits ? was[from].get() : nullptr;
        c->blockShape = shape;
        if (!shape || from == k) continue;
        // Reparented with its place on screen kept, so the slide to x = 0 starts where the shape
        // was seen instead of jumping to the new slot.
        shape->gameObject()->SetParent(c->blockParent->gameObject(), true);
        // A shape in the player's hand changes slot now and flies there when let go.
        if (!shape->shouldDrag)
            TSTweenExtentions::AnchorX(shape->rectTransform(), 0, kCloseUpTime)->SetDelay(kCloseUpDelay)->SetEase(Ease::EaseOut);
    }
    FillLastShapeContainer();
}

// --- Saving and restoring --------------------------------------------------------------------

std::vector<ShapeInfo> BlockShapesController::GetCurrentShapesInfo() const {
    // Reads the match, not the views, so a shape still sliding or held by the player is saved in
    // its slot. One record is written for each container, empty ones included, because
    // RestoreShapes matches records to slots by index.
    std::vector<ShapeInfo> out;
    const rules::Match* match = Running();
    const MatchCatalogue* catalogue = Catalogue();
    out.reserve(allShapeContainers.size());
    for (size_t i = 0; i < allShapeContainers.size(); ++i)
        out.push_back(match && catalogue ? catalogue->InfoOf(match->HeldAt({false, static_cast<int>(i)})) : ShapeInfo(false, "", 0));
    return out;
}

ShapeInfo BlockShapesController::GetPocketShapeInfo() const {
    const rules::Match* match = Running();
    const MatchCatalogue* catalogue = Catalogue();
    return match && catalogue ? catalogue->InfoOf(match->Pocket()) : ShapeInfo(false, "", 0);
}

BlockShape* BlockShapesController::RestoreShape(const ShapeInfo& info) {
    const MatchCatalogue* catalogue = Catalogue();
    return catalogue ? MakeShape(catalogue->HeldOf(info)) : nullptr;
}

// The pocket is searched before the tray. A shape in neither gives nullopt, so callers must be
// ready for a shape that has no place to move from.
std::optional<rules::From> BlockShapesController::FromOf(const BlockShape* shape) const {
    if (!shape) return std::nullopt;
    ShapePocket* p = Pocket();
    if (p && p->blockShape.get() == shape) return rules::From{true, 0};
    for (size_t i = 0; i < allShapeContainers.size(); ++i)
        if (allShapeContainers[i] && allShapeContainers[i]->blockShape.get() == shape) return rules::From{false, static_cast<int>(i)};
    return std::nullopt;
}

// Replaces whatever is at one place, in the match and on screen. An empty or unknown name clears
// the place and returns null, as does a missing pocket or a slot out of range, though those last
// two change nothing.
BlockShape* BlockShapesController::PutShape(rules::From where, const std::string& name, int turn) {
    rules::Match* match = MatchNow();
    const MatchCatalogue* catalogue = Catalogue();
    if (!match || !catalogue) return nullptr;
    ShapePocket* p = where.pocket ? Pocket() : nullptr;
    ShapeContainer* c = !where.pocket && where.slot >= 0 && where.slot < static_cast<int>(allShapeContainers.size())
                            ? allShapeContainers[static_cast<size_t>(where.slot)].get()
                            : nullptr;
    if (!p && !c) return nullptr;
    const int entry = name.empty() ? -1 : catalogue->FindTemplate(name);
    match->SetHeld(where, entry < 0 ? rules::Held{} : rules::Held{entry, turn});
    Ref<BlockShape>& view = p ? p->blockShape : c->blockShape;
    if (view) engine::Destroy(view->gameObject());
    // Cleared before the new shape is made, so the place does not go on referring to the destroyed
    // one when MakeShape returns null.
    view.reset();
    // Built from what the match now holds and not from the arguments, so the view cannot differ
    // from the match.
    BlockShape* shape = MakeShape(match->HeldAt(where));
    if (!shape) return nullptr;
    RectTransform* parent = p ? p->blockParent.get() : c->blockParent.get();
    shape->gameObject()->SetParent(parent ? parent->gameObject() : (p ? p->gameObject() : c->gameObject()), false);
    shape->transform()->SetLocalScale(shapeInactiveScale);
    shape->PrepareBlockShape();
    view = shape;
    if (p) {
        p->isFree = false;
        shape->isInPocket = true;
    }
    return shape;
}

// Moves a waiting shape to the pocket without rebuilding it. The match is asked only when a view
// exists, and the views change only after it accepts, so a refusal leaves both sides as they were.
bool BlockShapesController::ParkShape(int slot) {
    GamePlayUI* ui = context.session.get();
    rules::Match* match = ui ? ui->MatchForMove() : nullptr;
    ShapePocket* p = Pocket();
    if (!match || !p || slot < 0 || slot >= static_cast<int>(allShapeContainers.size())) return false;
    ShapeContainer* c = allShapeContainers[static_cast<size_t>(slot)].get();
    BlockShape* shape = c ? c->blockShape.get() : nullptr;
    rules::MoveOutcome move;
    if (!shape || !match->Park(slot, &move)) return false;
    // Recorded for the session, which other code reads through LastMove, as OnShapePlacedEvent
    // does for the bomb.
    ui->SetLastMove(move);
    c->blockShape.reset();
    p->blockShape = shape;
    shape->gameObject()->SetParent(p->gameObject(), true);
    p->isFree = false;
    shape->isInPocket = true;
    return true;
}

void BlockShapesController::RestoreShapes(const std::vector<ShapeInfo>& currentShapesInfo, const ShapeInfo& pocketInfo) {
    rules::Match* match = MatchNow();
    const MatchCatalogue* catalogue = Catalogue();
    if (!match || !catalogue) return;
    // The match holds what the saved slots name; a saved tray longer than this one keeps only
    // the slots that exist, and a slot already showing a shape keeps it.
    for (size_t i = 0; i < allShapeContainers.size(); ++i) {
        ShapeContainer* container = allShapeContainers[i].get();
        if (!container || container->blockShape || !container->blockParent) continue;
        // The match's slot is set before Show reads it. With three containers and two saved
        // records, the third slot is given an empty hold and shows nothing.
        match->SetHeld({false, static_cast<int>(i)}, i < currentShapesInfo.size() ? catalogue->HeldOf(currentShapesInfo[i]) : rules::Held{});
        Show(container, static_cast<int>(i), kRestoreFrom, kDealTime, kDealDelay);
    }
    ShapePocket* p = Pocket();
    if (p && !p->blockShape && p->blockParent) {
        match->SetHeld({true, 0}, catalogue->HeldOf(pocketInfo));
        if (BlockShape* shape = MakeShape(match->Pocket())) {
            p->blockShape = shape;
            Slide(shape, p->blockParent.get(), kRestoreFrom, kDealTime, kDealDelay);
        }
    }
    // Dims the shapes that fit nowhere straight away, while they are still sliding in; its answer
    // is ignored here because the delayed check decides on the ending.
    CheckBlockShapeCanPlaced();
    // A game saved just before it ended (the window closed during the game-over wait) comes
    // back with no move left: the full check, once the shapes are in, ends it properly
    // instead of leaving a board nobody can play.
    Invoke("CheckAllShapesCanbePlaced", kDealDelay + kDealTime, [this] { CheckAllShapesCanbePlaced(); });
}

// --- Moves -----------------------------------------------------------------------------------

void BlockShapesController::FinishPendingRefill() {
    if (!IsInvoking(kRefillTray)) return;
    // The timer is cancelled before the refill is run by hand; otherwise it would fire later and
    // refill a second time. With nothing pending the method returns earlier and the tray is
    // untouched.
    CancelInvoke(kRefillTray);
    UpdateShapeContainers();
}

// Looks at the containers' views only, so a shape in the pocket does not count. A tray without
// containers is empty too.
bool BlockShapesController::TrayEmpty() const {
    return std::none_of(allShapeContainers.begin(), allShapeContainers.end(),
                        [](const Ref<ShapeContainer>& c) { return c && c->blockShape; });
}

void BlockShapesController::OnShapePlacedEvent() {
    Invoke(kRefillTray, kUpdateDelay, [this] { UpdateShapeContainers(); });
    // The match has counted the move, and placed the bomb it was due with.
    GamePlayUI* ui = context.session.get();
    // A negative cell means this move placed no bomb. The match already has it, so only its
    // display is added.
    if (ui && ui->LastMove().bombPlaced >= 0)
        if (GamePlay* gp = context.board.get()) gp->ShowNewBomb(ui->LastMove().bombPlaced);
}

// Empties the views and clears both once-only flags, so the next preparation checks the catalogues
// again and the next level can end.
void BlockShapesController::ResetGame() {
    StopAllHints();
    if (ShapePocket* p = Pocket()) p->Reset();
    for (auto& c : allShapeContainers)
        if (c) c->Reset();
    hasInitialized = false;
    levelEnding_ = false;
}

// --- Is a move left? -------------------------------------------------------------------------

void BlockShapesController::Dim(BlockShape* shape, bool fits) {
    if (!shape) return;
    // A shape made this very frame has not laid itself out yet.
    if (shape->activeBlocks.empty()) shape->PrepareBlockShape();
    // A shape without a CanvasGroup keeps its opacity; the dimming is only a sign to the player
    // and does not block a drag.
    if (CanvasGroup* group = shape->GetComponent<CanvasGroup>()) group->alpha = fits ? 1.0f : kStuckAlpha;
}

// Shows the match's verdict on screen and returns whether a move is left. Each bit of slotsFit
// stands for one slot: with binary 101, slots 0 and 2 are opaque and slot 1 is dimmed to 0.5.
// Without a match it returns false and changes no shape.
bool BlockShapesController::CheckBlockShapeCanPlaced() {
    const rules::Match* match = MatchNow();
    if (!match) return false;
    const rules::CheckOutcome check = match->Check();
    if (ShapePocket* p = Pocket()) Dim(p->blockShape.get(), check.pocketFits);
    for (size_t i = 0; i < allShapeContainers.size(); ++i)
        if (ShapeContainer* c = allShapeContainers[i].get()) Dim(c->blockShape.get(), (check.slotsFit >> i) & 1u);
    // The slot comes from the match, so it is checked against the containers that exist before
    // being used as an index.
    if (check.moves.hintPocket && check.hintSlot >= 0 && check.hintSlot < static_cast<int>(allShapeContainers.size()))
        GiveHintPocket(allShapeContainers[static_cast<size_t>(check.hintSlot)].get());
    return check.moves.moveLeft;
}

void BlockShapesController::CheckAllShapesCanbePlaced() {
    const bool movable = CheckBlockShapeCanPlaced();
    GamePlayUI* ui = context.session.get();
    ScoreManager* score = ui ? ui->scoreManager.get() : nullptr;
    if (!ui || !score) return;
    ProfileManager* profile = services.profile.get();
    const int level = profile ? profile->GetCurrentLevel(ui->currentGameMode) : 0;
    // The score is tested before the lack of moves, so a last move that reaches the target and
    // also fills the board wins the level.
    if (score->GetScore() >= score->neededScore()) {
        // Two moves close together each schedule a check: the level ends once.
        if (levelEnding_) return;
        levelEnding_ = true;
        if (context.variant && context.variant->AsksForRating(level) && rateUsPopUp) {
            ui->rate = true;
            rateUsPopUp->SetActive(true);
            if (Animator* anim = rateUsPopUp->GetComponent<Animator>()) anim->Play("Open");
        }
        // The ending starts even when the rating pop-up has just opened; it does not wait for an
        // answer to it.
        StartCoroutine(EndLevel(CountLevelEnd(level), false));
        return;
    }
    if (movable) return;
    // A hint could still be waiting or looping from an earlier check, and the hand must not go on
    // moving over the failure screen.
    StopAllHints();
    if (context.variant) context.variant->LevelFailed(level, score->GetScore());
    if (ui->context.screens) ui->context.screens->ShowLevelFailed();
    ui->TryRescueGame(GRID_FILLED);
}

// --- The pocket hint -------------------------------------------------------------------------

void BlockShapesController::StopAllHints() {
    // A hint is either a coroutine still waiting or a sequence already looping, so both are
    // stopped. The handles are emptied as well, which makes repeated calls harmless.
    if (hint) StopCoroutine(hint);
    hint = {};
    pocketHintSequence.Kill();
    pocketHintSequence = {};
    if (hand) hand->SetActive(false);
}

void BlockShapesController::GiveHintPocket(ShapeContainer* container) {
    // A hint already waiting or looping would be left running with no way to stop it.
    StopAllHints();
    hint = StartCoroutine(PocketHint(container));
}

// Waits 3 s, then loops until StopAllHints kills the sequence. One round takes 4 s: a jump to the
// container, a 1 s pause, 2 s of travel and another 1 s pause. The objects are tested after the
// wait, since they may have changed during it.
Coroutine BlockShapesController::PocketHint(Ref<ShapeContainer> container) {
    co_await Seconds(kHintWait);
    ShapePocket* p = Pocket();
    RectTransform* handBox = hand ? hand->rectTransform() : nullptr;
    if (!container || !p || !handBox || !container->rectTransform() || !p->rectTransform()) co_return;
    // The positions are used without conversion, so container, pocket and hand need the same
    // parent space and anchoring for the hand to point at them.
    const Vector2 from = container->rectTransform()->anchoredPosition() + kHandOffset;
    const Vector2 to = p->rectTransform()->anchoredPosition() + kHandOffset;
    hand->SetActive(true);
    hand->SetAsLastSibling();
    pocketHintSequence = tween::NewSequence(handBox)
                             .Append(tween::AnchorPos(handBox, from, 0))
                             .AppendInterval(kHintPause)
                             .Append(tween::AnchorPos(handBox, to, kHintTravel))
                             .AppendInterval(kHintPause)
                             .SetLoops(-1);
}

// --- The end of a level ----------------------------------------------------------------------

LevelEnd BlockShapesController::CountLevelEnd(int level) const {
    // Without a variant only the level number is filled in; the other fields keep their defaults.
    if (context.variant) return context.variant->CountLevelEnd(level);
    LevelEnd end;
    end.level = level;
    return end;
}

// Sets the same flag as the normal end, so the check that a restore schedules cannot start a
// second one.
void BlockShapesController::ResumeLevelEnd(const LevelEnd& end) {
    if (levelEnding_) return;
    levelEnding_ = true;
    StartCoroutine(EndLevel(end, true));
}

// Takes the end by value because the coroutine goes on long after its caller has returned. The
// order matters: play is frozen, the end is marked in the save, the variant records it, and only
// after the button are the counters moved and the save cleared.
Coroutine BlockShapesController::EndLevel(LevelEnd end, bool resumed) {
    GamePlayUI* ui = context.session.get();
    // Read before the wait and used after it, so the level counter that moves belongs to the mode
    // that was finished.
    const GameMode mode = ui ? ui->currentGameMode : Mode_9X9;
    if (ui && ui->scoreManager) ui->scoreManager->LevelFinished();
    if (GamePlay* gp = context.board.get()) gp->FreezeAllBlocks();
    StopAllHints();
    for (auto& c : allShapeContainers)
        if (c && c->blockShape) engine::Destroy(c->blockShape->gameObject());
    // The saved game says the level ended before anything counts it, and what it counts
    // comes from that mark: a game killed at any point of this end and reopened counts it
    // again to the same values (once), never a second stage.
    GameProgressTracker* tracker = context.saves.get();
    if (tracker) tracker->MarkLevelEnd(end);
    // The campaign records the stage, then waits on the meta screen, kept invisible until the
    // player taps the finished level's progress bar.
    const Ref<GameVariant> variant = context.variant;
    if (variant) variant->RecordLevelEnd(end);
    const Ref<IGameScreens> screens = ui ? ui->context.screens : nullptr;
    if (screens) screens->ShowLevelComplete();
    // Reopened after the end had begun, the game goes on as the next-level button would.
    if (!resumed) co_await Until([this] { return nextLevelPressed; });
    // Cleared once used, so the end of the next level waits for a press of its own.
    nextLevelPressed = false;
    if (ProfileManager* profile = services.profile.get()) {
        // Both counters go on from the completed level while the meta level owning it has
        // stages to pass; beyond the last meta level the campaign goes on level by level.
        if (variant && variant->CampaignGoesOnFrom(end.level)) profile->SetCurrentLevel(end.level + 1, MetaGame);
        // Finishing level 7 in another mode sets that mode to 8, and the campaign to 8 too if the
        // variant agrees. In MetaGame itself only the line above may move the counter.
        if (mode != MetaGame) profile->SetCurrentLevel(end.level + 1, mode);
    }
    if (variant) variant->LevelLeft(end.level);
    if (ui) ui->onReplayPressed = false;
    if (screens) screens->ShowMetaScreen();
    // Cleared only after the counters have been set, because until then the saved mark is what
    // lets an interrupted end be resumed.
    if (tracker) tracker->ClearProgressData();
    co_await NextFrame();
}

}  // namespace Tessel
