#pragma once
// A bomb on a cell, with the moves it has left. Counting down on every move, its ring
// effect and the explosion arrive with the bombs work.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"

namespace Tessel {

class Bomb : public engine::Component {
public:
    engine::Ref<engine::Text> txtCounter;
    engine::Ref<engine::GameObject> ringParticle;
    int32_t remainingCounter = 9;

    /// Sets the moves left and shows them.
    void SetCounter(int remainCounter) {
        remainingCounter = remainCounter;
        if (txtCounter) txtCounter->text = std::to_string(remainCounter);
    }
};

}  // namespace Tessel
