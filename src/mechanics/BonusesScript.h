#pragma once
// The bonus tools of the game screen. Only what the board asks of it is here: arming the
// tools, their counts, buttons and the board actions arrive with the bonuses work.
#include "engine/Component.h"
#include "mechanics/Bonuses.h"

namespace Tessel {
class Block;
}

class BonusesScript : public engine::Component {
public:
    /// True while a bonus is armed (never, until the bonuses arrive).
    bool bonusActivated = false;
    /// The armed bonus; meaningful only while bonusActivated.
    Bonuses currentBonus = Rotate;

    /// A tap on a cell while a bonus is armed (the board action arrives with the bonuses).
    void FeedBack(Tessel::Block* block) { (void)block; }
};
