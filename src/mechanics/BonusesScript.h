#pragma once
// The bonus tools of the game screen. Only what the board asks of it is here: arming the
// tools, their counts, buttons and the board actions arrive with the bonuses work.
#include <vector>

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

    /// Uses left of each bonus, indexed by Bonuses.
    std::vector<int> playerBonuses = std::vector<int>(NumberOfBonuses, 0);

    /// A tap on a cell while a bonus is armed (the board action arrives with the bonuses).
    void FeedBack(Tessel::Block* block) { (void)block; }
    /// The bonus button: arms `bonus`, or disarms it when it is the armed one.
    void ActivateBonus(int bonus) {
        if (bonusActivated && currentBonus == bonus) {
            bonusActivated = false;
            return;
        }
        bonusActivated = true;
        currentBonus = static_cast<Bonuses>(bonus);
    }
    /// Stores the counts (the stored form arrives with the bonuses).
    void SaveBonuses() {}
    /// Shows the counts on the buttons (the buttons arrive with the bonuses).
    void UpdateUI() {}
};
