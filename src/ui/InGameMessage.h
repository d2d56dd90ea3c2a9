#pragma once
// A short message over the game that pops in, stays a second and shrinks away: why a game
// ended, for flows that do not open the rescue screen.
#include <string>

#include "core/GameOverReason.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "utils/tween/AnimationCurve.h"

namespace Tessel {

class InGameMessage : public engine::Component {
public:
    /// The message bubble that is scaled.
    engine::Ref<engine::GameObject> messageView;
    engine::Ref<engine::Text> txtMessageText;
    /// Shapes the scale animation both ways.
    UITween::AnimationCurve animationCurve;

    /// Pops the message for `reason` in and, a second later, out again.
    void ShowMessage(GameOverReason reason);
    /// The localised text naming `reason` (the grid-full text for anything unknown).
    std::string GetRescueReason(GameOverReason reason) const;
};

}  // namespace Tessel
