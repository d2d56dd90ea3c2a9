#pragma once
// The tutorial's shape supply: deals the designers' fixed list of shapes in order (no weights,
// no shuffle, no random turns), refills the tray after a move, and dims the shapes that fit
// nowhere on the cells the current step has opened. It never ends a game.
#include <cstdint>
#include <vector>

#include "engine/Engine.h"

namespace Tessel::Tutorial {

class BlockShape;
class BlockShapePlacementChecker;
class ShapeContainer;

class BlockShapesController : public engine::Component {
public:
    /// The tray's slots, left to right.
    std::vector<engine::Ref<ShapeContainer>> allShapeContainers;
    /// The shapes the tutorial deals, in order; each step's gap is filled by the one on the tray then.
    std::vector<engine::Template> tutorialBlockShapes_1;
    engine::Ref<BlockShapePlacementChecker> blockShapePlacementChecker;
    std::vector<engine::Template> blockShapesPool;
    /// What is still to be dealt, front first.
    std::vector<engine::Template> upcomingBlockShapes;
    engine::Vector3 shapeInactiveScale{1, 1, 1};
    int32_t totalShapesPlaced = 0;
    int32_t currentTutorialStep = 0;

    /// Finds the checker on its object.
    void Awake() override;
    /// Counts moves while active.
    void OnEnable() override;
    /// Stops counting.
    void OnDisable() override;

    /// Deals the shapes of `tutorialStep` into the empty slots (step 1 also builds the list and shows the drag hint).
    void PrepareShapeContainer(int tutorialStep);
    /// Refills the tray once it is empty, then refreshes the shapes' opacity 0.5 s later.
    void UpdateShapeContainers();
    /// Sets each waiting shape's opacity by whether it fits; true when any does.
    bool CheckBlockShapeCanPlaced();
    /// Deals the front of the list; none when nothing is left.
    BlockShape* GetBlockShape();
    /// Empties the tray and the list.
    void ResetGame();

private:
    void FillAllShapeContainers();
    void FillShapeInContainer(ShapeContainer* container);
    void ShowDragTip();
    void OnShapePlacedEvent();
    engine::Connection placed_;
};

}  // namespace Tessel::Tutorial
