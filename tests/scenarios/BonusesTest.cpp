// The bonus tools on the real game screen: arming and disarming through every transition,
// Row and Column clearing a line for its points, Rotate charged on placement, buying for
// gems, and what a stored count list that does not read does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Drive.h"
#include "engine/ui/Graphic.h"
#include "mechanics/BonusesScript.h"
#include "profile/CurrencyManager.h"
#include "profile/LocalizationManager.h"
#include "profile/ThemeManager.h"
#include "scenarios/NoPopups.h"
#include "shapes/ShapesScene.h"

namespace {

using tessel::app::Drive;
using tessel::app::ShapeDrag;

// Drives the bonus bar with real taps and drags on a running 9×9 game, then checks the bar, the
// board and the stored counts. The fixture joins the scene harness to the gtest fixture, and a
// test usually goes Begin, Load, button presses, an action on the board, then the checks. Two
// copies of the counts matter: the text in the prefs, in the order Rotate|Row|Column, and the
// bar's own playerBonuses. The bar reads the text when it is enabled and writes it back when a use
// is spent or bought, so a test that changes the text must switch the bar off and on.
struct BonusScene : shapes_test::ShapesScene, ::testing::Test {
    /// A fresh 9×9 game with nothing over it.
    void Begin() {
        // Popups are closed on both sides of Start, because one left on screen would lie between
        // the test's taps and the board.
        scenario_test::CloseEveryPopup(rt);
        Start(Mode_9X9, 0.6);
        scenario_test::CloseEveryPopup(rt);
    }
    BonusesScript& bonuses() { return *board().bonuses; }
    std::string Stored() {
        // The marker keeps a missing key apart from a key that holds an empty text, which the
        // tests treat as two different states.
        return engine::Prefs::HasKey(BonusesScript::kPrefsKey) ? engine::Prefs::GetString(BonusesScript::kPrefsKey) : "<absent>";
    }
    /// Stores `counts` (or deletes the key for "") and lets the bar read them as it does when shown.
    void Load(const std::string& stored) {
        // An empty argument means no key here, so a stored empty text cannot be set up through
        // this helper.
        if (stored.empty()) engine::Prefs::DeleteKey(BonusesScript::kPrefsKey);
        else engine::Prefs::SetString(BonusesScript::kPrefsKey, stored);
        // Writing the key does not touch the counts the bar already holds; going from disabled to
        // enabled makes it read them again.
        bonuses().SetEnabled(false);
        bonuses().SetEnabled(true);
    }
    void Disarm() {
        // Pressing the armed bonus again is what disarms it. Without the guard the same call would
        // arm a bar that is already disarmed.
        if (bonuses().bonusActivated) bonuses().ActivateBonus(bonuses().currentBonus);
    }
    // A failed ASSERT returns from this helper only: the test is marked as failed but carries on
    // without the tap.
    void TapObject(const engine::GameObject* go) {
        float wx = 0, wy = 0;
        ASSERT_TRUE(Drive::ObjectCentre(go, wx, wy));
        Drive::TapAt(rt, wx, wy);
        rt.Advance(0.3);  // past the touch gate of a button
    }
    // The values of Bonuses double as indices into the bar's lists; at() throws on an index
    // outside them.
    void PressButton(int bonus) { TapObject(bonuses().bonusTextImg.at(static_cast<size_t>(bonus))->gameObject()); }
    bool BuyShown(int bonus) { return bonuses().buybuttons.at(static_cast<size_t>(bonus))->activeSelf(); }
    engine::Color Theme(const char* tag) { return Tessel::ThemeManager::Instance()->GetThemeColorWithTag(tag); }
};

enum class Event { Button, TouchCell, TapShape, DragBegins, ShapePlaced };

TEST_F(BonusScene, EveryArmingTransition) {
    struct Case {
        const char* name;
        const char* stored;
        // Pressed in this order before the event; an empty list leaves the bar disarmed.
        std::vector<int> armFirst;
        Event event;
        int bonus;  // the button pressed, for Event::Button
        bool armed;
        // Compared only when armed is true, so in the disarmed rows this value has no effect on
        // the result.
        Bonuses current;
        const char* storedAfter;
    };
    const Case cases[] = {
        {"disarmed, button with uses arms it", "1|1|1", {}, Event::Button, Row, true, Row, "1|1|1"},
        {"disarmed, button without uses is refused", "1|0|1", {}, Event::Button, Row, false, Rotate, "1|0|1"},
        {"armed, its own button disarms", "1|1|1", {Row}, Event::Button, Row, false, Row, "1|1|1"},
        {"armed, another with uses switches", "1|1|1", {Row}, Event::Button, Column, true, Column, "1|1|1"},
        {"armed, another without uses keeps the first", "1|1|0", {Row}, Event::Button, Column, true, Row, "1|1|0"},
        {"Row armed, a touch on the board uses it", "1|1|1", {Row}, Event::TouchCell, 0, false, Row, "1|0|1"},
        {"Column armed, a touch on the board uses it", "1|1|1", {Column}, Event::TouchCell, 0, false, Column, "1|1|0"},
        {"Rotate armed, a touch on the board does nothing", "1|1|1", {Rotate}, Event::TouchCell, 0, true, Rotate, "1|1|1"},
        {"Rotate armed, a tap on a shape turns it", "1|1|1", {Rotate}, Event::TapShape, 0, true, Rotate, "1|1|1"},
        {"Row armed, a drag disarms it", "1|1|1", {Row}, Event::DragBegins, 0, false, Row, "1|1|1"},
        {"Rotate armed, a drag keeps it", "1|1|1", {Rotate}, Event::DragBegins, 0, true, Rotate, "1|1|1"},
        {"Column armed, a placed shape disarms it", "1|1|1", {Column}, Event::ShapePlaced, 0, false, Column, "1|1|1"},
        {"Rotate armed, an unturned shape placed disarms it", "1|1|1", {Rotate}, Event::ShapePlaced, 0, false, Rotate, "1|1|1"},
    };
    for (const Case& c : cases) {
        // The cases share one scene, so a failure needs the case name to be traced back to its
        // row.
        SCOPED_TRACE(c.name);
        Begin();
        // Some cases end with Rotate still armed. If that carried over, the next press of Rotate
        // would disarm it instead of arming it.
        Disarm();
        Load(c.stored);
        for (int b : c.armFirst) PressButton(b);
        // Taken before the event; after a tap that turns the shape, the same pointer is used to
        // read its rotation.
        Tessel::BlockShape* shape = Slot(0);
        ASSERT_NE(shape, nullptr);
        switch (c.event) {
            case Event::Button: PressButton(c.bonus); break;
            case Event::TouchCell: TapObject(Cell(4, 4).gameObject()); break;
            case Event::TapShape: TapObject(shape->gameObject()); break;
            case Event::DragBegins: {
                // Let go in the bottom right corner: off the board and far from the pocket.
                ShapeDrag::Outcome out{};
                std::string error;
                ASSERT_TRUE(ShapeDrag::ToPoint(rt, {.slot = 0}, 1060, 1910, out, error)) << error;
                EXPECT_EQ(out, ShapeDrag::Outcome::Returned);
                break;
            }
            case Event::ShapePlaced: ASSERT_EQ(Drag(0, 4, 4), ShapeDrag::Outcome::Placed); break;
        }
        rt.Advance(0.5);
        EXPECT_EQ(bonuses().bonusActivated, c.armed);
        // Once disarmed, currentBonus says nothing about what is in use, so it is left unchecked.
        if (c.armed) {
            EXPECT_EQ(bonuses().currentBonus, c.current);
        }
        EXPECT_EQ(Stored(), c.storedAfter);
        for (int b = 0; b < NumberOfBonuses; ++b) {
            // At most one button is marked: the armed one takes the GPBG colour and the others
            // BlackWhite, so a switch must also unmark the old button.
            const bool marked = c.armed && b == c.current;
            EXPECT_EQ(bonuses().bonusText[static_cast<size_t>(b)]->color, Theme(marked ? "GPBG" : "BlackWhite")) << "button " << b;
            // The buy button follows the count and not the arming: with 1|1|0 stored, only Column
            // shows one.
            EXPECT_EQ(BuyShown(b), bonuses().playerBonuses[static_cast<size_t>(b)] <= 0) << "buy button " << b;
        }
        if (c.event == Event::TapShape) {
            EXPECT_EQ(shape->rotated, 1);
        }
        // The selection frames belong to Rotate alone, so arming Row or Column must leave them
        // hidden.
        const bool framed = c.armed && c.current == Rotate;
        for (auto& frame : bonuses().selection) EXPECT_EQ(frame->activeSelf(), framed);
    }
}

TEST_F(BonusScene, TheHintNamesTheFirstArmedBonus) {
    Begin();
    Load("1|1|1");
    PressButton(Row);
    ASSERT_TRUE(bonuses().hint->activeSelf());
    // Looked up by tag instead of written out, so the check holds for whatever language is loaded.
    const std::string rowHint = Tessel::Localization::LocalizationManager::GetTextWithTag("txtHint1");
    EXPECT_EQ(bonuses().hint->GetChild(0)->GetComponent<engine::Text>()->text, rowHint);
    PressButton(Column);
    EXPECT_EQ(bonuses().currentBonus, Column);
    // Switching while armed changes the bonus but not the hint, which keeps the text it got when
    // Row was armed.
    EXPECT_EQ(bonuses().hint->GetChild(0)->GetComponent<engine::Text>()->text, rowHint);
}

TEST_F(BonusScene, RowAndColumnClearTheirLineForItsMultipliers) {
    struct Case {
        const char* name;
        Bonuses bonus;
        std::vector<std::pair<int, int>> blocks;  // with multipliers 1, 2, 3 …
        // The touched cell only has to lie on the line; it may be empty, as (3,5) is between the
        // blocks at (3,4) and (3,7).
        std::pair<int, int> touched;
        int points;
        const char* storedAfter;
    };
    const Case cases[] = {
        {"row", Row, {{3, 1}, {3, 4}, {3, 7}}, {3, 5}, 6, "1|0|1"},
        {"column", Column, {{1, 4}, {4, 4}, {8, 4}}, {5, 4}, 6, "1|1|0"},
        {"an empty row still costs a use", Row, {}, {6, 2}, 0, "1|0|1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Begin();
        Load("1|1|1");
        Fill(c.blocks);
        Fill({{0, 0}});  // off the line: stays
        // The points are the sum of the multipliers on the line, here 1 + 2 + 3 = 6. Distinct
        // values expose a lost block: without the second one the sum would be 4.
        for (size_t i = 0; i < c.blocks.size(); ++i) Cell(c.blocks[i].first, c.blocks[i].second).multiplier = int(i) + 1;
        // The score and line count are compared as differences, so nothing depends on what they
        // were before the bonus.
        const int score = ui().scoreManager->Score;
        const int lines = ui().totalLinesCompleted;
        PressButton(c.bonus);
        TapObject(Cell(c.touched.first, c.touched.second).gameObject());
        rt.Advance(1.5);
        for (auto [r, col] : c.blocks) EXPECT_TRUE(Cell(r, col).isAvailable) << r << "," << col;
        EXPECT_FALSE(Cell(0, 0).isAvailable);
        EXPECT_EQ(ui().scoreManager->Score - score, c.points);
        EXPECT_EQ(ui().totalLinesCompleted, lines) << "a bonus clear counts no line";
        EXPECT_FALSE(bonuses().bonusActivated);
        EXPECT_EQ(Stored(), c.storedAfter);
        EXPECT_TRUE(BuyShown(c.bonus));
        EXPECT_TRUE(engine::Prefs::HasKey(Tessel::ProfileManager::GameProgressKey(Mode_9X9))) << "the game is saved after the use";
    }
}

// A Rotate use is charged at placement, and only if the placed shape stands differently from how
// it was dealt.
TEST_F(BonusScene, RotateIsChargedWhenATurnedShapeIsPlacedNotWhenArmed) {
    struct Case {
        const char* name;
        int turns;
        int placedSlot;
        int rotateCountAfter;
    };
    const Case cases[] = {
        {"turned once and placed", 1, 0, 0},
        {"turned four times, back as dealt", 4, 0, 1},
        {"one shape turned, another placed", 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Begin();
        // With no key the bar falls back to one use of each bonus, and the key staying absent
        // shows that arming wrote nothing.
        Load("");
        PressButton(Rotate);
        EXPECT_EQ(bonuses().playerBonuses[Rotate], 1);
        EXPECT_EQ(Stored(), "<absent>") << "arming spends nothing";
        Tessel::BlockShape* turned = Slot(0);
        ASSERT_NE(turned, nullptr);
        // While Rotate is armed the blocks in the pocket wear the selectedBlock sprite.
        EXPECT_EQ(turned->activeBlocks.front()->GetComponent<engine::Image>()->sprite, bonuses().selectedBlock);
        for (int t = 0; t < c.turns; ++t) TapObject(turned->gameObject());
        // The rotation wraps after four quarter turns, so four taps give 4 % 4 = 0 and the
        // placement is free.
        EXPECT_EQ(turned->rotated, c.turns % 4);
        ASSERT_EQ(Drag(c.placedSlot, 4, 4), ShapeDrag::Outcome::Placed);
        rt.Advance(0.3);
        // Any placement ends Rotate, whether or not a use was charged.
        EXPECT_FALSE(bonuses().bonusActivated);
        EXPECT_EQ(bonuses().playerBonuses[Rotate], c.rotateCountAfter);
        if (c.placedSlot != 0) {
            ASSERT_NE(Slot(0), nullptr);
            EXPECT_EQ(Slot(0)->rotated, 0) << "the turned shape goes back as it was dealt";
            EXPECT_NE(Slot(0)->activeBlocks.front()->GetComponent<engine::Image>()->sprite, bonuses().selectedBlock);
        }
    }
}

TEST_F(BonusScene, BuyingCostsHalfTheBasePriceAndOnlyWithEnoughGems) {
    Begin();
    Load("0|1|1");
    Tessel::CurrencyManager& gems = *Tessel::CurrencyManager::Instance();
    // Integer division, so an odd base price would be rounded down.
    const int price = bonuses().bonusPrice[Rotate] / 2;
    ASSERT_TRUE(BuyShown(Rotate));
    EXPECT_EQ(bonuses().bonusPriceText[Rotate]->text, std::to_string(price));
    const int before = gems.GetCurrentGemsBalance();
    TapObject(bonuses().buybuttons[Rotate].get());
    EXPECT_EQ(gems.GetCurrentGemsBalance(), before - price);
    EXPECT_EQ(Stored(), "1|1|1");
    EXPECT_FALSE(BuyShown(Rotate));

    Load("1|0|1");
    // Leaves exactly one gem, too few for the price, so the purchase below must change neither the
    // count nor the balance.
    ASSERT_TRUE(gems.DeductGems(gems.GetCurrentGemsBalance() - 1));
    bonuses().BuyBonus(Row);
    EXPECT_EQ(bonuses().playerBonuses[Row], 0);
    EXPECT_EQ(Stored(), "1|0|1");
    EXPECT_EQ(gems.GetCurrentGemsBalance(), 1);
}

TEST_F(BonusScene, AStoredListThatDoesNotReadCountsAsAFirstLaunchUntilTheNextChange) {
    Begin();
    // Each text breaks the format in its own way: nothing at all, letters, too few or too many
    // fields, an empty field, a bad last field, a leading space, a trailing separator, a plus
    // sign, and a number too large for int.
    const char* unreadable[] = {"", "abc", "1|1", "1|1|1|1", "2||5", "2|0|x", " 2|0|5", "2|0|5|", "+2|0|5",
                                "99999999999|0|0"};
    for (const char* stored : unreadable) {
        SCOPED_TRACE(stored);
        // Written directly because Load would delete the key for the empty text.
        engine::Prefs::SetString(BonusesScript::kPrefsKey, stored);
        bonuses().SetEnabled(false);
        bonuses().SetEnabled(true);
        EXPECT_EQ(bonuses().playerBonuses, std::vector<int>({1, 1, 1}));
        EXPECT_EQ(Stored(), stored) << "left as it is";
        for (int b = 0; b < NumberOfBonuses; ++b) EXPECT_FALSE(BuyShown(b));
        // The 7 is a value no parse of these texts could leave behind, so any write to the output
        // before a failure would show.
        std::vector<int> parsed{7};
        EXPECT_FALSE(BonusesScript::ParseBonuses(stored, parsed));
        EXPECT_EQ(parsed, std::vector<int>({7})) << "untouched on failure";
    }
    // The bar still holds the fallback 1, 1, 1, so buying Column gives 1|1|2 and replaces the
    // unreadable text.
    bonuses().BuyBonus(Column);
    EXPECT_EQ(Stored(), "1|1|2") << "the next change writes the counts over it";

    Load("");
    EXPECT_EQ(bonuses().playerBonuses, std::vector<int>({1, 1, 1}));
    EXPECT_EQ(Stored(), "<absent>") << "the default is not written back";
    // A minus sign does read, unlike a plus sign, and a negative count offers the buy button just
    // as zero does.
    Load("2|0|-1");
    EXPECT_EQ(bonuses().playerBonuses, std::vector<int>({2, 0, -1}));
    EXPECT_TRUE(BuyShown(Row));
    EXPECT_TRUE(BuyShown(Column));
    EXPECT_EQ(BonusesScript::FormatBonuses({2, 0, 5}), "2|0|5");
}

}  // namespace
