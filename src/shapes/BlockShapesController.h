#pragma once
// The shape supply of the tray. Only what the session and the board ask of it is here: with
// no shapes built yet the tray stays empty; dealing, refilling, the feasibility check and the
// level end arrive with the shapes work.
#include <cstdint>
#include <memory>

#include "core/ProgressData.h"
#include "engine/Component.h"

namespace Tessel {

class BlockShapesController : public engine::Component {
public:
    /// Moves counted so far (kept across games, restored with a saved game).
    int32_t totalShapesPlaced = 0;

    /// Fills the tray for a new or resumed game.
    void PrepareShapeContainer(std::shared_ptr<const ProgressData> progressData) {
        if (progressData) totalShapesPlaced = progressData->totalShapesPlaced;
    }
    /// Refills the tray after a move.
    void UpdateShapeContainers() {}
    /// Whether the player can still move: with no waiting shape nothing blocks the game.
    bool CheckBlockShapeCanPlaced() { return true; }
    /// Empties the tray.
    void ResetGame() {}
};

}  // namespace Tessel
