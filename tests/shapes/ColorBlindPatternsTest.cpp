// The colour-blind aid on the real scene: with the switch on, every block colour of every theme
// carries its own pattern on the board and in the tray; off, no pattern shows; the switch is
// stored and its toggle follows it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/ui/Controls.h"
#include "profile/ColorBlindPattern.h"
#include "profile/ColorBlindPatterns.h"
#include "profile/ColorBlindToggle.h"
#include "profile/ThemeManager.h"
#include "shapes/ShapesScene.h"

namespace {

using Tessel::ColorBlindPattern;
using Tessel::ColorBlindPatterns;

struct ColorBlind : shapes_test::ShapesScene, ::testing::Test {
    ColorBlind() {
        mode(Mode_9X9).addBombs = false;
        Start(Mode_9X9);
        ClearTray();
    }

    static ColorBlindPattern* OverlayOf(engine::GameObject* blockImage) {
        engine::GameObject* go = blockImage ? blockImage->Find("ColorBlindPattern") : nullptr;
        return go ? go->GetComponent<ColorBlindPattern>() : nullptr;
    }
    ColorBlindPattern* CellOverlay(int r, int c) { return OverlayOf(Cell(r, c).blockImage->gameObject()); }
    /// The pattern a cell shows now ("" when none).
    std::string CellPattern(int r, int c) {
        ColorBlindPattern* p = CellOverlay(r, c);
        return p && p->Showing() ? p->GetComponent<engine::Image>()->sprite->name : "";
    }
    /// Puts one block of every colour on row 0 and lets a frame draw it.
    void PlaceEveryColour() {
        const auto& tags = ColorBlindPatterns::BlockTags();
        for (size_t i = 0; i < tags.size(); ++i) Cell(0, static_cast<int>(i)).PlaceBlock(tags[i]);
        rt.Step(1);
    }
};

TEST_F(ColorBlind, OnEveryThemeEveryColourHasItsOwnPatternOnTheBoardAndInTheTray) {
    ColorBlindPatterns::SetEnabled(true);
    const auto& tags = ColorBlindPatterns::BlockTags();
    ASSERT_EQ(tags.size(), 8u);
    const auto themes = Tessel::ThemeManager::GetThemeConfigs();
    ASSERT_FALSE(themes.empty());
    for (const auto& theme : themes) {
        SCOPED_TRACE(theme.themeName);
        Tessel::ThemeManager::Instance()->SetTheme(theme);
        PlaceEveryColour();
        std::set<std::string> seen;
        for (size_t i = 0; i < tags.size(); ++i) {
            const std::string pattern = CellPattern(0, static_cast<int>(i));
            EXPECT_FALSE(pattern.empty()) << tags[i] << " shows no pattern";
            EXPECT_TRUE(seen.insert(pattern).second) << tags[i] << " shares " << pattern;
            // A tray shape of the same colour wears the same pattern.
            Tessel::BlockShape* shape = Put(0, "Shape_Single");
            shape->SetSpriteTag(tags[i]);
            shape->PrepareBlockShape();
            rt.Step(1);
            ColorBlindPattern* onShape = OverlayOf(shape->activeBlocks.at(0)->gameObject());
            ASSERT_NE(onShape, nullptr);
            EXPECT_TRUE(onShape->Showing());
            EXPECT_EQ(onShape->FollowedTag(), tags[i]);
        }
        // A free cell, a preview of the landing spot and the grey block show none.
        EXPECT_EQ(CellPattern(5, 5), "");
        Cell(6, 6).HighlightShape(board().shapeHighlightSprite);
        Cell(7, 7).PlaceBlock("BlockGray");
        rt.Step(1);
        EXPECT_EQ(CellPattern(6, 6), "");
        EXPECT_EQ(CellPattern(7, 7), "");
    }
}

TEST_F(ColorBlind, OffNoPatternShowsAndTheSwitchActsAtOnce) {
    EXPECT_FALSE(ColorBlindPatterns::IsEnabled()) << "off unless chosen";
    PlaceEveryColour();
    for (int c = 0; c < 8; ++c) EXPECT_EQ(CellPattern(0, c), "") << "column " << c;

    ColorBlindPatterns::SetEnabled(true);  // no frame passes: the live overlays hear the event
    for (int c = 0; c < 8; ++c) EXPECT_NE(CellPattern(0, c), "") << "column " << c;
    // A cleared cell drops its pattern with its block.
    Cell(0, 0).Clear(false);
    rt.Advance(1.0);
    EXPECT_EQ(CellPattern(0, 0), "");

    ColorBlindPatterns::SetEnabled(false);
    for (int c = 0; c < 8; ++c) EXPECT_EQ(CellPattern(0, c), "") << "column " << c;
}

TEST_F(ColorBlind, TheSwitchIsStoredAndTheSettingsToggleShowsAndChangesIt) {
    engine::GameObject* row = engine::GameObject::CreateUI("ColorBlindRow");
    row->SetActive(false);
    auto* toggle = row->AddComponent<engine::Toggle>();
    row->AddComponent<Tessel::ColorBlindToggle>();
    int raised = 0;
    engine::Connection counting = ColorBlindPatterns::OnColorBlindPatternsChanged.Subscribe([&](bool) { ++raised; });

    engine::Prefs::SetInt(Tessel::ProfileManager::Keys::colorBlindPatterns, 1);  // stored by an earlier run
    row->SetActive(true);
    EXPECT_TRUE(toggle->isOn()) << "the row shows the stored state";
    EXPECT_EQ(raised, 0) << "showing it changes nothing";

    toggle->SetIsOn(false);  // the player switches it off
    EXPECT_EQ(engine::Prefs::GetInt("colorBlindPatterns", -1), 0);
    EXPECT_FALSE(ColorBlindPatterns::IsEnabled());
    EXPECT_EQ(raised, 1);
    ColorBlindPatterns::SetEnabled(false);
    EXPECT_EQ(raised, 1) << "no change, no event";

    ColorBlindPatterns::SetEnabled(true);  // switched elsewhere: the toggle follows
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(engine::Prefs::GetInt("colorBlindPatterns", -1), 1);
    EXPECT_EQ(raised, 2);
}

}  // namespace
