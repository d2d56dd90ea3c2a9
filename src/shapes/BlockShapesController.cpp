#include "shapes/BlockShapesController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "core/IGameScreens.h"
#include "core/GameProgressTracker.h"
#include "core/ScoreManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "mechanics/DiceRoll.h"
#include "mechanics/FreeRoll.h"
#include "mechanics/MetaGameLevelsManager.h"
#include "mechanics/PuzzleScript.h"
#include "mechanics/StageScript.h"
#include "services/GAManager.h"
#include "profile/ProfileManager.h"
#include "rules/Fits.h"
#include "rules/ShapeBag.h"
#include "shapes/BlockShape.h"
#include "shapes/BlockShapePlacementChecker.h"
#include "shapes/ShapeContainer.h"
#include "shapes/ShapePocket.h"
#include "ui/UIController.h"
#include "ui/tween/TSTweenExtentions.h"

namespace Tessel {

using namespace engine;
using UITween::Ease;
using UITween::TSTweenExtentions;

namespace {

// Slide-ins (layout units, seconds).
constexpr float kDealFrom = 2500, kDealTime = 0.5f, kDealDelay = 0.3f;
constexpr float kLastFrom = 300, kLastTime = 0.3f, kLastDelay = 0.1f;
constexpr float kRestoreFrom = 1500;
constexpr float kCloseUpTime = 0.3f, kCloseUpDelay = 0.1f;
// After a move.
constexpr float kUpdateDelay = 0.1f, kCheckDelay = 0.5f;
// The pocket hint.
constexpr double kHintWait = 3.0;
constexpr float kHintPause = 1.0f, kHintTravel = 2.0f;
const Vector2 kHandOffset{60, -60};
/// Opacity of a waiting shape that fits nowhere.
constexpr float kStuckAlpha = 0.5f;

float NormalisedDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    return std::fabs(d - 360.0f) < 1e-3f ? 0.0f : d;
}

GameMode CurrentMode() {
    GamePlayUI* ui = GamePlayUI::Existing();
    return ui ? ui->currentGameMode : Mode_9X9;
}

const GameModeSettings* ModeSettings() {
    GamePlayUI* ui = GamePlayUI::Existing();
    return ui ? &ui->currentModeSettings : nullptr;
}

}  // namespace

// --- Life ------------------------------------------------------------------------------------

void BlockShapesController::Awake() {
    if (!blockShapePlacementChecker) blockShapePlacementChecker = GetComponent<BlockShapePlacementChecker>();
}

void BlockShapesController::OnEnable() {
    placed_ = GamePlayUI::OnShapePlacedEvent.Subscribe([this] { OnShapePlacedEvent(); });
}

void BlockShapesController::OnDisable() { placed_.Disconnect(); }

ShapePocket* BlockShapesController::Pocket() {
    if (UIController* screens = UIController::Existing(); screens && screens->pocket) return screens->pocket.get();
    Scene* s = Scene::Current();
    return s ? s->FindObjectOfType<ShapePocket>(true) : nullptr;
}

// --- Pool and bag ----------------------------------------------------------------------------

void BlockShapesController::PrepareShapeContainer(std::shared_ptr<const ProgressData> progressData) {
    const GameModeSettings* mode = ModeSettings();
    shapeInactiveScale = Vector3::one() * (mode ? mode->shapeInactiveSize : 0.5f);
    PrepareShapePool();
    PrepareUpcomingShapes();
    if (!progressData) {
        FillAllShapeContainers();
        return;
    }
    RestoreShapes(progressData->currentShapesInfo, progressData->pocket);
    totalShapesPlaced = progressData->totalShapesPlaced;
}

void BlockShapesController::PrepareShapePool() {
    if (hasInitialized) return;
    GamePlayUI* ui = GamePlayUI::Existing();
    const GameModeSettings* mode = ModeSettings();
    if (!ui || !mode) return;
    auto add = [this, mode](const std::vector<BlockShapeInfo>& catalogue, bool advanced) {
        std::vector<int> weights;
        for (const BlockShapeInfo& entry : catalogue) {
            weights.push_back(mode->WeightOf(entry));
            origins_[entry.blockShape.name] = Origin{entry.blockSpriteTag, advanced};
        }
        for (int i : rules::WeightedPool(weights)) blockShapesPool.push_back(catalogue[static_cast<size_t>(i)].blockShape);
    };
    if (mode->standardShapeAllowed) add(ui->GetStandardBlockShapesInfo(), false);
    if (mode->advancedShapeAllowed) add(ui->GetAdvancedBlockShapesInfo(), true);
    if (blockShapesPool.empty())
        std::fprintf(stderr, "tessel: the %s catalogues give no shape of positive weight; the tray stays empty\n",
                     GameModeName(CurrentMode()).c_str());
    hasInitialized = true;
}

void BlockShapesController::PrepareUpcomingShapes() {
    upcomingBlockShapes.insert(upcomingBlockShapes.end(), blockShapesPool.begin(), blockShapesPool.end());
    Rng rng = Random::MakeGenerator(kShuffleStreams + shuffles_++);
    rules::RandomFrom<Rng> random(rng);
    rules::Shuffle(upcomingBlockShapes, random);
}

BlockShape* BlockShapesController::MakeShape(const Template& shapeTemplate, float degrees) {
    GameObject* go = engine::Instantiate(shapeTemplate, gameObject());
    BlockShape* shape = go ? go->GetComponent<BlockShape>() : nullptr;
    if (!shape) {
        if (go) engine::DestroyImmediate(go);
        return nullptr;
    }
    go->name = shapeTemplate.name;
    go->transform()->SetLocalEulerAngles({0, 0, degrees});
    if (auto it = origins_.find(shapeTemplate.name); it != origins_.end()) {
        shape->SetSpriteTag(it->second.spriteTag);
        shape->isAdvanceShape = it->second.advanced;
    }
    return shape;
}

BlockShape* BlockShapesController::GetBlockShape() {
    if (blockShapesPool.empty()) return nullptr;
    if (upcomingBlockShapes.empty()) PrepareUpcomingShapes();
    const Template next = upcomingBlockShapes.front();
    Rng turn = Random::MakeGenerator(kTurnStreams + deals_++);
    const int quarter = turn.Range(0, 4);
    upcomingBlockShapes.erase(upcomingBlockShapes.begin());
    return MakeShape(next, 90.0f * static_cast<float>(quarter));
}

// --- Filling the tray ------------------------------------------------------------------------

void BlockShapesController::Slide(BlockShape* shape, RectTransform* parent, float fromX, float time, float delay) {
    GameObject* go = shape->gameObject();
    go->SetParent(parent->gameObject(), false);
    RectTransform* rt = go->rectTransform();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    go->transform()->SetLocalScale(shapeInactiveScale);
    rt->SetAnchoredPosition3D({fromX, 0, 0});
    shape->PrepareBlockShape();
    TSTweenExtentions::AnchorX(rt, 0, time)->SetDelay(delay)->SetEase(Ease::EaseOut);
}

void BlockShapesController::FillAllShapeContainers() {
    for (auto& container : allShapeContainers) FillShapeInContainer(container.get());
}

void BlockShapesController::FillShapeInContainer(ShapeContainer* container) {
    if (!container || container->blockShape || !container->blockParent) return;
    BlockShape* shape = GetBlockShape();
    if (!shape) return;
    container->blockShape = shape;
    Slide(shape, container->blockParent.get(), kDealFrom, kDealTime, kDealDelay);
}

void BlockShapesController::FillLastShapeContainer() {
    if (allShapeContainers.empty()) return;
    ShapeContainer* last = allShapeContainers.back().get();
    if (!last || last->blockShape || !last->blockParent) return;
    BlockShape* shape = GetBlockShape();
    if (!shape) return;
    last->blockShape = shape;
    Slide(shape, last->blockParent.get(), kLastFrom, kLastTime, kLastDelay);
}

void BlockShapesController::UpdateShapeContainers() {
    const bool anyShape = std::any_of(allShapeContainers.begin(), allShapeContainers.end(),
                                      [](const Ref<ShapeContainer>& c) { return c && c->blockShape; });
    const GameModeSettings* mode = ModeSettings();
    if (!anyShape)
        FillAllShapeContainers();
    else if (mode && mode->alwaysKeepFilled)
        ReorderShapeContainer();
    Invoke("CheckAllShapesCanbePlaced", kCheckDelay, [this] { CheckAllShapesCanbePlaced(); });
}

void BlockShapesController::ReorderShapeContainer() {
    ShapeContainer* empty = nullptr;
    int e = -1;
    for (int i = 0; i < static_cast<int>(allShapeContainers.size()); ++i) {
        ShapeContainer* c = allShapeContainers[static_cast<size_t>(i)].get();
        if (!c) continue;
        if (c->blockShape && empty) {
            BlockShape* shape = c->blockShape.get();
            shape->gameObject()->SetParent(empty->blockParent->gameObject(), true);
            empty->blockShape = shape;
            c->blockShape.reset();
            // A shape in the player's hand changes slot now and flies there when let go.
            if (!shape->shouldDrag)
                TSTweenExtentions::AnchorX(shape->rectTransform(), 0, kCloseUpTime)->SetDelay(kCloseUpDelay)->SetEase(Ease::EaseOut);
            empty = nullptr;
            i = e;
        } else if (!c->blockShape && !empty) {
            empty = c;
            e = i;
        }
    }
    FillLastShapeContainer();
}

// --- Saving and restoring --------------------------------------------------------------------

ShapeInfo BlockShapesController::InfoOf(const BlockShape* shape) {
    if (!shape) return ShapeInfo(false, "", 0);
    return ShapeInfo(shape->isAdvanceShape, shape->gameObject()->name,
                     NormalisedDegrees(shape->transform()->localEulerAngles().z));
}

std::vector<ShapeInfo> BlockShapesController::GetCurrentShapesInfo() const {
    std::vector<ShapeInfo> out;
    out.reserve(allShapeContainers.size());
    for (const auto& c : allShapeContainers) out.push_back(InfoOf(c ? c->blockShape.get() : nullptr));
    return out;
}

ShapeInfo BlockShapesController::GetPocketShapeInfo() const {
    ShapePocket* p = Pocket();
    return InfoOf(p ? p->blockShape.get() : nullptr);
}

BlockShape* BlockShapesController::RestoreShape(const ShapeInfo& info) {
    if (info.shapeName.empty()) return nullptr;
    GamePlayUI* ui = GamePlayUI::Existing();
    if (!ui) return nullptr;
    const std::vector<BlockShapeInfo> catalogue =
        info.isAdvanceShape ? ui->GetAdvancedBlockShapesInfo() : ui->GetStandardBlockShapesInfo();
    const auto entry = std::find_if(catalogue.begin(), catalogue.end(),
                                    [&](const BlockShapeInfo& e) { return e.blockShape.name == info.shapeName; });
    if (entry == catalogue.end()) return nullptr;
    BlockShape* shape = MakeShape(entry->blockShape, info.shapeRotation);
    if (!shape) return nullptr;
    // The saved slot says which catalogue it came from, whatever the mode deals now.
    shape->SetSpriteTag(entry->blockSpriteTag);
    shape->isAdvanceShape = info.isAdvanceShape;
    return shape;
}

void BlockShapesController::RestoreShapes(const std::vector<ShapeInfo>& currentShapesInfo, const ShapeInfo& pocketInfo) {
    // A saved tray longer than this one keeps only the slots that exist.
    const size_t slots = std::min(currentShapesInfo.size(), allShapeContainers.size());
    for (size_t i = 0; i < slots; ++i) {
        ShapeContainer* container = allShapeContainers[i].get();
        if (!container || container->blockShape || !container->blockParent) continue;
        if (BlockShape* shape = RestoreShape(currentShapesInfo[i])) {
            container->blockShape = shape;
            Slide(shape, container->blockParent.get(), kRestoreFrom, kDealTime, kDealDelay);
        }
    }
    ShapePocket* p = Pocket();
    if (p && !p->blockShape && p->blockParent)
        if (BlockShape* shape = RestoreShape(pocketInfo)) {
            p->blockShape = shape;
            Slide(shape, p->blockParent.get(), kRestoreFrom, kDealTime, kDealDelay);
        }
    CheckBlockShapeCanPlaced();
    // A game saved just before it ended (the window closed during the game-over wait) comes
    // back with no move left: the full check, once the shapes are in, ends it properly
    // instead of leaving a board nobody can play.
    Invoke("CheckAllShapesCanbePlaced", kDealDelay + kDealTime, [this] { CheckAllShapesCanbePlaced(); });
}

// --- Moves -----------------------------------------------------------------------------------

void BlockShapesController::OnShapePlacedEvent() {
    Invoke("UpdateShapeContainers", kUpdateDelay, [this] { UpdateShapeContainers(); });
    // The match has counted the move, and placed the bomb it was due with.
    GamePlayUI* ui = GamePlayUI::Existing();
    if (ui && ui->LastMove().bombPlaced >= 0)
        if (GamePlay* gp = GamePlay::Existing()) gp->ShowNewBomb(ui->LastMove().bombPlaced);
}

void BlockShapesController::ResetGame() {
    StopAllHints();
    blockShapesPool.clear();
    upcomingBlockShapes.clear();
    if (ShapePocket* p = Pocket()) p->Reset();
    for (auto& c : allShapeContainers)
        if (c) c->Reset();
    hasInitialized = false;
    levelEnding_ = false;
}

// --- Is a move left? -------------------------------------------------------------------------

bool BlockShapesController::CheckAndDim(BlockShape* shape) {
    const bool ok = blockShapePlacementChecker && blockShapePlacementChecker->CheckShapeCanbePlaced(shape);
    if (CanvasGroup* group = shape->GetComponent<CanvasGroup>()) group->alpha = ok ? 1.0f : kStuckAlpha;
    return ok;
}

bool BlockShapesController::CheckBlockShapeCanPlaced() {
    int canPlace = 0, cannotPlace = 0;
    ShapeContainer* lastStuck = nullptr;
    ShapePocket* p = Pocket();
    if (p && p->blockShape) {
        const bool ok = CheckAndDim(p->blockShape.get());
        (ok ? canPlace : cannotPlace) += 1;
    }
    for (auto& ref : allShapeContainers) {
        ShapeContainer* c = ref.get();
        if (!c || !c->blockShape) continue;
        if (CheckAndDim(c->blockShape.get())) {
            canPlace += 1;
        } else {
            cannotPlace += 1;
            lastStuck = c;
        }
    }
    const rules::MoveCheck check = rules::CheckMoves(canPlace, cannotPlace, p && p->isFree);
    if (check.hintPocket && lastStuck) GiveHintPocket(lastStuck);
    return check.moveLeft;
}

bool BlockShapesController::MoveLeftOn(const rules::Board& board) const {
    std::vector<rules::Shape> cells;
    std::vector<int> turns;
    int unreadable = 0;  // a shape with no cells fits nowhere
    auto add = [&](const BlockShape* shape) {
        if (!shape) return;
        if (std::optional<rules::Shape> s = shape->CellShape()) {
            cells.push_back(*s);
            turns.push_back(shape->QuarterTurns());
        } else {
            ++unreadable;
        }
    };
    ShapePocket* p = Pocket();
    if (p) add(p->blockShape.get());
    for (const auto& c : allShapeContainers)
        if (c) add(c->blockShape.get());
    std::vector<rules::Waiting> waiting;
    for (size_t i = 0; i < cells.size(); ++i) waiting.push_back({&cells[i], turns[i]});
    const GameModeSettings* mode = ModeSettings();
    const uint32_t fit =
        rules::FittingShapes(board, waiting.data(), static_cast<int>(waiting.size()), mode && mode->allowRotation);
    const int fits = static_cast<int>(rules::Ones(fit));
    return rules::CheckMoves(fits, static_cast<int>(waiting.size()) - fits + unreadable, p && p->isFree).moveLeft;
}

void BlockShapesController::CheckAllShapesCanbePlaced() {
    const bool movable = CheckBlockShapeCanPlaced();
    GamePlayUI* ui = GamePlayUI::Existing();
    ScoreManager* score = ui ? ui->scoreManager.get() : nullptr;
    if (!ui || !score) return;
    ProfileManager* profile = ProfileManager::Instance();
    const int level = profile ? profile->GetCurrentLevel(ui->currentGameMode) : 0;
    if (score->GetScore() >= score->neededScore()) {
        // Two moves close together each schedule a check: the level ends once.
        if (levelEnding_) return;
        levelEnding_ = true;
        MetaGameLevelsManager* meta = MetaGameLevelsManager::Instance();
        if (meta && !meta->allLevels.empty() && level == meta->allLevels[0].stageAmount && rateUsPopUp) {
            ui->rate = true;
            rateUsPopUp->SetActive(true);
            if (Animator* anim = rateUsPopUp->GetComponent<Animator>()) anim->Play("Open");
        }
        StartCoroutine(EndLevel(CountLevelEnd(level), false));
        return;
    }
    if (movable) return;
    StopAllHints();
    GAManager::NewProgressionEvent(GAProgressionStatus::Fail, "Level " + std::to_string(level), score->GetScore());
    if (ui->context.screens) ui->context.screens->ShowLevelFailed();
    ui->TryRescueGame(GRID_FILLED);
}

// --- The pocket hint -------------------------------------------------------------------------

void BlockShapesController::StopAllHints() {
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

Coroutine BlockShapesController::PocketHint(Ref<ShapeContainer> container) {
    co_await Seconds(kHintWait);
    ShapePocket* p = Pocket();
    RectTransform* handBox = hand ? hand->rectTransform() : nullptr;
    if (!container || !p || !handBox || !container->rectTransform() || !p->rectTransform()) co_return;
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

LevelEnd BlockShapesController::CountLevelEnd(int level) {
    LevelEnd end;
    end.level = level;
    if (MetaGameLevelsManager* meta = MetaGameLevelsManager::Instance()) {
        end.metaLevel = meta->GetCampaignMetaLevelId();
        end.passedStages = meta->PassedWithOneMore(end.metaLevel);
    }
    end.maxMulti = StageScript::CurrentMaxMulti();
    return end;
}

void BlockShapesController::ResumeLevelEnd(const LevelEnd& end) {
    if (levelEnding_) return;
    levelEnding_ = true;
    StartCoroutine(EndLevel(end, true));
}

Coroutine BlockShapesController::EndLevel(LevelEnd end, bool resumed) {
    GamePlayUI* ui = GamePlayUI::Existing();
    const GameMode mode = ui ? ui->currentGameMode : Mode_9X9;
    if (ui && ui->scoreManager) ui->scoreManager->LevelFinished();
    if (GamePlay* gp = GamePlay::Existing()) gp->FreezeAllBlocks();
    StopAllHints();
    for (auto& c : allShapeContainers)
        if (c && c->blockShape) engine::Destroy(c->blockShape->gameObject());
    // The saved game says the level ended before anything counts it, and what it counts
    // comes from that mark: a game killed at any point of this end and reopened counts it
    // again to the same values (once), never a second stage.
    GameProgressTracker* tracker = GameProgressTracker::Instance();
    if (tracker) tracker->MarkLevelEnd(end);
    // The campaign records the stage, then waits on the meta screen, kept invisible until the
    // player taps the finished level's progress bar.
    MetaGameLevelsManager* meta = MetaGameLevelsManager::Instance();
    if (meta) meta->PassStagesUpTo(end.metaLevel, end.passedStages);
    FreeRoll::ResetTries();
    StageScript::RecordMulti(end.level, end.maxMulti);
    DiceRoll::completedLevel = end.level;
    const Ref<IGameScreens> screens = ui ? ui->context.screens : nullptr;
    if (screens) screens->ShowLevelComplete();
    // Reopened after the end had begun, the game goes on as the next-level button would.
    if (!resumed) co_await Until([this] { return nextLevelPressed; });
    nextLevelPressed = false;
    PuzzleScript::openedPuzzles = PuzzleScript::LoadPuzzles();
    if (ProfileManager* profile = ProfileManager::Instance()) {
        // Both counters go on from the completed level while the meta level owning it has
        // stages to pass; beyond the last meta level the campaign goes on level by level.
        const int id = meta ? meta->OwnerOf(end.level) : -1;
        if (meta && (id < 0 || meta->PassedOf(id) < meta->allLevels[static_cast<size_t>(id)].stageAmount))
            profile->SetCurrentLevel(end.level + 1, MetaGame);
        if (mode != MetaGame) profile->SetCurrentLevel(end.level + 1, mode);
    }
    GAManager::NewProgressionEvent(GAProgressionStatus::Complete, "Level " + std::to_string(end.level));
    if (ui) ui->onReplayPressed = false;
    if (screens) screens->ShowMetaScreen();
    if (tracker) tracker->ClearProgressData();
    co_await NextFrame();
}

}  // namespace Tessel
