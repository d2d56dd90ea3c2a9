#pragma once
// What the game asks of the tray under the board, which sits a folder above it: set it up for
// a game, refill it, say whether its shapes leave a move, and write what it holds into a save.
// The tray implements it; the game's context hands it to the board, the session and the keeper
// of saves.
#include <memory>
#include <vector>

#include "core/ProgressData.h"
#include "core/ShapeInfo.h"

namespace Tessel {

struct LevelEnd;

class IGameTray {
public:
    virtual ~IGameTray() = default;
    /// Shows the saved game's tray and pocket (a new game's deal when there is none).
    virtual void PrepareShapeContainer(std::shared_ptr<const ProgressData> progressData) = 0;
    /// Refills the tray from the match after a move.
    virtual void UpdateShapeContainers() = 0;
    /// Runs a refill that is waiting for its delay now (a save must not catch the tray empty).
    virtual void FinishPendingRefill() = 0;
    /// True when no slot of the tray holds a shape.
    virtual bool TrayEmpty() const = 0;
    /// Dims the shapes that fit nowhere; true while some shape still has a move.
    virtual bool CheckBlockShapeCanPlaced() = 0;
    /// Goes on with a level end that was under way when the game was saved.
    virtual void ResumeLevelEnd(const LevelEnd& end) = 0;
    /// The tray's shapes as a save keeps them.
    virtual std::vector<ShapeInfo> GetCurrentShapesInfo() const = 0;
    /// The pocket's shape as a save keeps it.
    virtual ShapeInfo GetPocketShapeInfo() const = 0;
    /// True while the end-of-level sequence runs.
    virtual bool IsLevelEnding() const = 0;
    /// Clears the tray and the pocket for a game started afresh.
    virtual void ResetGame() = 0;
};

}  // namespace Tessel
