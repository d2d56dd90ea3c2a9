#pragma once
// Mirrors the running score into a label, after every frame's updates.
#include "engine/Object.h"
#include "engine/ui/Graphic.h"

namespace Tessel {
class ScoreManager;
}

class SetCurrentScore : public engine::Component {
public:
    engine::Ref<engine::Text> score;
    engine::Ref<Tessel::ScoreManager> manager;

    /// Writes the current score in decimal.
    void LateUpdate() override;
};
