#pragma once
// A bomb on a cell: it counts the moves it has left, shows the count on itself with a ring
// pulse at every move, and ends the game when the count runs out unless its cell is cleared
// first.
#include <cstdint>

#include "engine/Engine.h"
#include "engine/ui/Graphic.h"

namespace Tessel {

class Bomb : public engine::Component {
public:
    /// Shows the moves left.
    engine::Ref<engine::Text> txtCounter;
    /// The ring effect, switched on at each move.
    engine::Ref<engine::GameObject> ringParticle;
    /// Moves left.
    int32_t remainingCounter = 9;

    Bomb() = default;
    /// A copy counts on its own: it listens to moves once it is active.
    Bomb(const Bomb& o) : Component(o), txtCounter(o.txtCounter), ringParticle(o.ringParticle), remainingCounter(o.remainingCounter) {}
    Bomb& operator=(const Bomb&) = delete;

    /// Starts counting the moves.
    void OnEnable() override;
    /// Stops counting for good.
    void OnDestroy() override;
    /// Re-points the counter and the ring at the copy's own children.
    void OnCloned(const engine::CloneMap& map) override;

    /// Sets the moves left and shows them.
    void SetCounter(int remainCounter);

private:
    void OnMove();
    /// True while the bomb still sits on its cell (not being removed by a line or a rescue).
    bool IsOnBoard() const;
    engine::Coroutine CountDown();

    engine::Connection onShapePlaced_;
};

}  // namespace Tessel
