/*
 * Deals tutorial shapes from a fixed queue into the tray slots and dims those that fit nowhere.
 * PrepareShapeContainer queues the shapes and fills the empty slots; after that the placement
 * event from GamePlayUI drives the work. A placement is counted at once, a delayed call then
 * refills the tray if it is empty, and a second delayed call refreshes the opacities. The delayed
 * calls act on the state they find when they fire, not on the state when they were set.
 */
#include "tutorial/BlockShapesController.h"

#include <algorithm>

#include "engine/ui/Layout.h"
#include "tutorial/BlockShape.h"
#include "tutorial/BlockShapePlacementChecker.h"
#include "tutorial/GamePlayUI.h"
#include "tutorial/ShapeContainer.h"
#include "tutorial/TutorialSteps.h"
#include "utils/tween/TSTweenExtentions.h"

namespace Tessel::Tutorial {

using namespace engine;
using UITween::Ease;
using UITween::TSTweenExtentions;

namespace {
// A dealt shape starts 2500 units to the right of its resting place, waits 0.3 s and slides for
// 0.5 s, so it rests 0.8 s after the deal.
constexpr float kDealFrom = 2500, kDealTime = 0.5f, kDealDelay = 0.3f;
// Seconds, one after the other: the tray is looked at 0.1 s after a placement and the opacities
// 0.5 s after that, about 0.6 s in all.
constexpr float kUpdateDelay = 0.1f, kCheckDelay = 0.5f;
constexpr float kHintDelay = 1.0f;
constexpr float kStuckAlpha = 0.5f;
}  // namespace

void BlockShapesController::Awake() {
    if (!blockShapePlacementChecker) blockShapePlacementChecker = GetComponent<BlockShapePlacementChecker>();
}

void BlockShapesController::OnEnable() {
    placed_ = GamePlayUI::OnShapePlacedEvent.Subscribe([this] { OnShapePlacedEvent(); });
}

void BlockShapesController::OnDisable() { placed_.Disconnect(); }

void BlockShapesController::PrepareShapeContainer(int tutorialStep) {
    currentTutorialStep = tutorialStep;
    GamePlayUI* ui = GamePlayUI::Existing();
    shapeInactiveScale = Vector3::one() * (ui ? ui->currentModeSettings.shapeInactiveSize : 0.5f);
    const TutorialStep* step = TutorialStepAt(tutorialStep);
    if (step && step->dealsList) {
        blockShapesPool = tutorialBlockShapes_1;
        Invoke("ShowDragTip", kHintDelay, [this] { ShowDragTip(); });
    }
    // The pool stays filled between calls, so a step that brings no list of its own queues the
    // same shapes again behind those still waiting.
    upcomingBlockShapes.insert(upcomingBlockShapes.end(), blockShapesPool.begin(), blockShapesPool.end());
    FillAllShapeContainers();
}

void BlockShapesController::ShowDragTip() {
    GamePlayUI* ui = GamePlayUI::Existing();
    if (!ui || !ui->shapeDragHandImage) return;
    // Only while the first shape still waits: a player quicker than the hint needs none.
    if (ui->tutorialStep != currentTutorialStep || totalShapesPlaced > 0) return;
    ui->shapeDragHandImage->SetActive(true);
    ui->shapeDragHandImage->SetAsLastSibling();
}

// The entry leaves the queue before it is built, so a template that yields no BlockShape is used
// up, its copy is destroyed and the slot stays empty.
BlockShape* BlockShapesController::GetBlockShape() {
    if (upcomingBlockShapes.empty()) return nullptr;
    const Template next = upcomingBlockShapes.front();
    upcomingBlockShapes.erase(upcomingBlockShapes.begin());
    GameObject* go = engine::Instantiate(next, gameObject());
    BlockShape* shape = go ? go->GetComponent<BlockShape>() : nullptr;
    if (!shape) {
        if (go) engine::DestroyImmediate(go);
        return nullptr;
    }
    go->name = next.name;
    const TutorialStep* step = TutorialStepAt(currentTutorialStep);
    if (!step || !step->keepsTemplateTurn) go->transform()->SetLocalEulerAngles(Vector3::zero());
    return shape;
}

void BlockShapesController::FillAllShapeContainers() {
    for (auto& container : allShapeContainers) FillShapeInContainer(container.get());
}

void BlockShapesController::FillShapeInContainer(ShapeContainer* container) {
    // Tested before GetBlockShape, which takes from the queue: a shape drawn for an occupied or
    // parentless slot would be lost.
    if (!container || container->blockShape || !container->blockParent) return;
    BlockShape* shape = GetBlockShape();
    if (!shape) return;
    container->blockShape = shape;
    GameObject* go = shape->gameObject();
    go->SetParent(container->blockParent->gameObject(), false);
    RectTransform* rt = go->rectTransform();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    go->transform()->SetLocalScale(shapeInactiveScale);
    rt->SetAnchoredPosition3D({kDealFrom, 0, 0});
    shape->PrepareBlockShape();
    TSTweenExtentions::AnchorX(rt, 0, kDealTime)->SetDelay(kDealDelay)->SetEase(Ease::EaseOut);
}

void BlockShapesController::OnShapePlacedEvent() {
    Invoke("UpdateShapeContainers", kUpdateDelay, [this] { UpdateShapeContainers(); });
    totalShapesPlaced += 1;
}

void BlockShapesController::UpdateShapeContainers() {
    const bool anyShape = std::any_of(allShapeContainers.begin(), allShapeContainers.end(),
                                      [](const Ref<ShapeContainer>& c) { return c && c->blockShape; });
    if (!anyShape) FillAllShapeContainers();
    // Only the opacities follow: the tutorial has no game over.
    Invoke("CheckAllShapesCanbePlaced", kCheckDelay, [this] { CheckBlockShapeCanPlaced(); });
}

bool BlockShapesController::CheckBlockShapeCanPlaced() {
    bool any = false;
    for (auto& ref : allShapeContainers) {
        ShapeContainer* c = ref.get();
        if (!c || !c->blockShape) continue;
        // The loop does not stop at the first fit, because each waiting shape needs its own
        // opacity. Without a checker they all count as stuck.
        const bool ok = blockShapePlacementChecker && blockShapePlacementChecker->CheckShapeCanbePlaced(c->blockShape.get());
        if (CanvasGroup* group = c->blockShape->GetComponent<CanvasGroup>()) group->alpha = ok ? 1.0f : kStuckAlpha;
        any = any || ok;
    }
    return any;
}

// The pool is emptied too, so the next PrepareShapeContainer has nothing to deal unless its step
// brings the list.
void BlockShapesController::ResetGame() {
    blockShapesPool.clear();
    upcomingBlockShapes.clear();
    for (auto& c : allShapeContainers)
        if (c) c->Reset();
}

}  // namespace Tessel::Tutorial
