#pragma once
// The bonus tools of the game screen: Rotate turns a waiting shape, Row and Column clear a
// whole line of the board. Each has a count of uses that lasts across games ("PlayerBonuses");
// a tool is armed by its button and then used on the board or a shape, and a tool with no
// uses left shows a buy button that pays in gems.
#include <cstdint>
#include <string>
#include <vector>

#include "core/GameContext.h"
#include "engine/Engine.h"
#include "engine/ui/Graphic.h"
#include "mechanics/Bonuses.h"

namespace Tessel {
class Block;
}

class BonusesScript : public engine::Component {
public:
    /// One marker per tray slot and one for the pocket (a child of the object named "Pocket").
    std::vector<engine::Ref<engine::GameObject>> selection;
    /// The owned count of each bonus.
    std::vector<engine::Ref<engine::Text>> countText;
    /// Base price in gems of one use of each bonus; a use costs half of it.
    std::vector<int32_t> bonusPrice;
    /// The price shown on each buy button.
    std::vector<engine::Ref<engine::Text>> bonusPriceText;
    /// The background of each bonus button.
    std::vector<engine::Ref<engine::Image>> bonusTextImg;
    /// The caption of each bonus button.
    std::vector<engine::Ref<engine::Text>> bonusText;
    /// The icon of each bonus button; it takes the caption's colour.
    std::vector<engine::Ref<engine::Image>> bonusIcon;
    /// Button background of an armed bonus (every theme but "Theme-0").
    engine::SpriteRef selectedImg;
    /// Button background of a bonus that is not armed.
    engine::SpriteRef defaulImg;
    /// Block sprite of the waiting shapes while Rotate is armed.
    engine::SpriteRef selectedBlock;
    /// Selection marker under "Theme-0".
    engine::SpriteRef selectionBlack;
    /// Selection marker under every other theme.
    engine::SpriteRef selectionWhite;
    /// The buy button of each bonus.
    std::vector<engine::Ref<engine::GameObject>> buybuttons;
    /// The hint panel; its first child carries the text.
    engine::Ref<engine::GameObject> hint;

    /// True while a bonus is armed.
    bool bonusActivated = false;
    /// Uses owned of each bonus, indexed by Bonuses; always NumberOfBonuses entries.
    std::vector<int> playerBonuses = std::vector<int>(NumberOfBonuses, 0);
    /// The armed bonus; meaningful only while bonusActivated.
    Bonuses currentBonus = Rotate;
    /// The game the bonuses act on, handed by the screen that builds them.
    Tessel::GameContext context;

    /// The key the counts are stored under.
    static constexpr const char* kPrefsKey = "PlayerBonuses";

    /// Arms `bonus`, switches to it, or disarms it when it is the armed one.
    void ActivateBonus(int bonus);
    /// Buys one use of `bonus` for half its base price, when the gems allow it.
    void BuyBonus(int bonus);
    /// A touch ended on `block` while a bonus is armed: Row or Column clears its line.
    void FeedBack(Tessel::Block* block);
    /// Shows the three counts.
    void UpdateUI();
    /// Stores the counts.
    void SaveBonuses();
    /// The price of one use of `bonus` (half the base price, truncated); 0 when none is set.
    int PriceOf(int bonus) const;

    /// Reads a stored count list: exactly three decimal numbers joined by "|". False (and
    /// `out` untouched) for anything else.
    static bool ParseBonuses(const std::string& stored, std::vector<int>& out);
    /// The counts as the bar reads them from the store: the stored list, or 1 of each when
    /// there is none or it does not read.
    static std::vector<int> StoredCounts();
    /// The stored form of `counts`.
    static std::string FormatBonuses(const std::vector<int>& counts);

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection shapePlaced_;
    engine::Connection themeChanged_;

    void ShapePlaced();
    void CheckIfHaveBonus(int bonus);
    void AddBonus(int bonus, int amount = 1);
    void UpdateBonusPrice();
    void LoadBonuses();
    void CheckIfRotate();
    void MarkArmed(int bonus);
    void UnmarkAll();
    void Unmark(int bonus);
    void ShowHint(int bonus);
    void ApplyLook();
    bool IsDarkTheme() const;
};
