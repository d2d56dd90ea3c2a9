// The campaign's rules: which meta level and stage a level index is, choosing a meta level,
// the stage circles, uncovering tiles, rolls from the highest multiplier, the advert tries and
// the stored lists.
#include <gtest/gtest.h>

#include "mechanics/CampaignScene.h"
#include "mechanics/MetaLevelPanel.h"
#include "engine/ui/Controls.h"

namespace {

using campaign_test::CampaignScene;

// Three meta levels of 3, 4 and 5 stages cover the level indices 0-2, 3-6 and 7-11. Level 6 is 3
// past the first index of meta level 1, so it is stage 4, as stages count from 1. Indices outside
// 0-11 have owner -1 and stage 0.
TEST(Campaign, OwnerSearchAcrossMetaLevelsOfThreeFourAndFiveStages) {
    CampaignScene s;
    s.UseLevels({{3, 3}, {4, 3}, {5, 3}});
    struct Case {
        int level, owner, stage;
    } cases[] = {{0, 0, 1}, {2, 0, 3}, {3, 1, 1}, {6, 1, 4}, {7, 2, 1}, {11, 2, 5}, {12, -1, 0}, {-1, -1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(s.meta().OwnerOf(c.level), c.owner) << "level " << c.level;
        EXPECT_EQ(s.meta().StageOf(c.level), c.stage) << "level " << c.level;
    }
    // Index 12 is one past the last stage of the last meta level, so there is no current meta
    // level and callers get a null pointer.
    s.profile().SetCurrentLevel(12, MetaGame);
    EXPECT_EQ(s.meta().GetCurrentMetaLevel(), nullptr);
    // The first index is the sum of the stages before it: 3 + 4 = 7. A meta level that is not in
    // the list gives -1, so the result has to be checked before it is used as a level.
    EXPECT_EQ(s.meta().GetFirstLevelIdOfMetaLevel(s.meta().allLevels[2]), 7);
    EXPECT_EQ(s.meta().GetFirstLevelIdOfMetaLevel(MetaLevel{"Unknown"}), -1);
}

// Panel 1 stands for the levels 3-6, and its start is 3 plus the stages passed: 0 passed gives 3,
// 2 passed gives 5. With all 4 passed the sum would be 7, which belongs to the next meta level, so
// the last stage, 6, is taken instead.
TEST(Campaign, ChoosingAMetaLevelStartsItsFirstStageNotYetPassed) {
    struct Case {
        int passed, level;
    } cases[] = {{0, 3}, {2, 5}, {4, 6}};
    for (const Case& c : cases) {
        CampaignScene s;
        s.UseLevels({{3, 3}, {4, 3}, {5, 3}});
        // One count per meta level, set straight in the manager's field so that no stored list is
        // involved. Only the middle entry concerns the panel under test.
        s.meta().passedStages = {3, c.passed, 0};
        engine::GameObject* go = engine::GameObject::CreateUI("Panel");
        auto* panel = go->AddComponent<MetaLevelPanel>();
        panel->id = 1;
        panel->Play();
        // The mode, the screen and its scale are read half a second after the press, not in the
        // same frame.
        s.rt.Advance(0.5);
        EXPECT_EQ(s.profile().GetCurrentLevel(MetaGame), c.level) << c.passed << " passed";
        EXPECT_EQ(Tessel::GamePlayUI::Existing()->currentGameMode, MetaGame);
        EXPECT_TRUE(s.metaScreen().activeInHierarchy()) << "the meta screen shows the stages first";
        // A scale of 1 means the screen stands at full size by now.
        EXPECT_EQ(s.metaScreen().transform()->localScale().x, 1);
    }
}

TEST(Campaign, StageCirclesShowTheMetaLevelsStagesWithTheirSpacing) {
    // The shipped campaign: meta level 0 has 3 stages, 2 has 4, 5 has 5.
    struct Case {
        // Level 6 opens meta level 2 because the two before it have 3 stages each. The more
        // circles a row holds, the smaller the gap: 200 for three, 150 for four, 100 for five.
        int firstLevel, stages;
        float spacing;
    } cases[] = {{0, 3, 200}, {6, 4, 150}, {18, 5, 100}};
    for (const Case& c : cases) {
        CampaignScene s;
        s.profile().SetCurrentLevel(c.firstLevel, MetaGame);
        s.OpenMetaScreen();
        engine::GameObject* row = s.metaScreen().Find("Stages/Circles");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetComponent<engine::GridLayoutGroup>()->spacing.x, c.spacing);
        int shown = 0;
        // Counts the circles that are switched on, not the children, so a circle that stays in the
        // row but is hidden does not count.
        for (int i = 0; i < row->childCount(); ++i) shown += row->GetChild(i)->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.stages);
    }
}

TEST(Campaign, APassedStageShowsItsMultiplierInItsCircle) {
    CampaignScene s;
    // One number for each of the nine shipped meta levels. Here one stage of meta level 0 is
    // passed, so level 1, its second stage, is the one to play.
    engine::Prefs::SetString("PassedMetaLevels", "1|0|0|0|0|0|0|0|0");
    engine::Prefs::SetString("Multies", "3");
    // The scene is already running when the strings are written, so the manager has to load them
    // again before its counts match the store.
    s.meta().LoadMetaLevelsData();
    s.profile().SetCurrentLevel(1, MetaGame);
    s.OpenMetaScreen();
    engine::GameObject* first = s.metaScreen().Find("Stages/Circles/Stage1");
    engine::GameObject* second = s.metaScreen().Find("Stages/Circles/Stage2");
    ASSERT_TRUE(first && second);
    // In a circle, child 0 is the multiplier's picture and child 1 the stage number. A passed
    // stage shows the picture with an empty text, and one still to be played shows only its
    // number.
    EXPECT_TRUE(first->GetChild(0)->activeSelf());
    EXPECT_EQ(first->GetChild(0)->GetComponent<engine::Image>()->sprite, engine::Assets::Sprite("cube-3"));
    EXPECT_EQ(first->GetChild(1)->GetComponent<engine::Text>()->text, "");
    EXPECT_FALSE(second->GetChild(0)->activeSelf());
    EXPECT_EQ(second->GetChild(1)->GetComponent<engine::Text>()->text, "2");
    // One of the three stages is behind the player, so the track is filled to a third.
    EXPECT_FLOAT_EQ(s.metaScreen().Find("Stages/Track")->GetComponent<engine::Slider>()->value(), 1.0f / 3);
}

// A tile's scale tells whether it is uncovered: 1 for open, 0 for covered. Because tiles are
// numbered up each column in turn, a single count per meta level is enough to store: a count of 5
// means tiles 0 to 4 are open.
TEST(Campaign, TilesAreUncoveredColumnByColumnFromTheBottom) {
    struct Case {
        int firstLevel;  // of a meta level with 3 × 3 or 4 × 4 tiles
        std::string stored;
        int roll;
        std::vector<float> before, after;
        std::string storedAfter;
    } cases[] = {
        // 7 of 9 uncovered, a roll of 5: tiles 7 and 8 open, the count stops at 9.
        {0, "7;0;0;0;0;0;0;0;0", 5, {1, 1, 1, 1, 1, 1, 1, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1}, "9;0;0;0;0;0;0;0;0"},
        // 5 of 16: the whole first column and the bottom of the second; a 2 goes up that column.
        {10, "9;9;9;5;0;0;0;0;0", 2, {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "9;9;9;7;0;0;0;0;0"},
        // Nothing stored yet: a first roll of 3 in meta level 0.
        {0, "", 3, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 0, 0, 0, 0}, "3;0;0;0;0;0;0;0;0"},
    };
    for (const Case& c : cases) {
        CampaignScene s;
        // For the third case the key stays unset instead of holding an empty string, which is the
        // state of a player who has never rolled.
        if (!c.stored.empty()) engine::Prefs::SetString("PuzzlesOpened", c.stored);
        // Opening the screen without an argument takes the rolls from this key, so exactly one
        // roll is there for RollOnce.
        engine::Prefs::SetInt("AttemptsLeft", 1);
        s.profile().SetCurrentLevel(c.firstLevel, MetaGame);
        s.OpenMetaScreen();
        EXPECT_EQ(s.TileScales(), c.before) << c.stored;
        // Tile 1 sits above tile 0 in the first column.
        auto* t0 = s.puzzle().puzzles[0]->rectTransform();
        auto* t1 = s.puzzle().puzzles[1]->rectTransform();
        EXPECT_EQ(t0->anchoredPosition().x, t1->anchoredPosition().x);
        // The y coordinate grows upwards, so the lower tile number has the smaller y.
        EXPECT_LT(t0->anchoredPosition().y, t1->anchoredPosition().y);
        s.RollOnce(c.roll);
        EXPECT_EQ(s.TileScales(), c.after) << c.stored;
        // The new count is in the store as soon as the roll is over. Only the current meta level's
        // entry changes, and a list that was missing is written with all nine entries.
        EXPECT_EQ(engine::Prefs::GetString("PuzzlesOpened", ""), c.storedAfter);
    }
}

// A 300 x 300 picture over 3 x 3 tiles gives squares of 100. With column = tile / 3 and row = tile
// % 3, x is column * 100 and y is (2 - row) * 100. Tile 3 is column 1, row 0, so its square starts
// at (100, 200), and tile 8 at (200, 0).
TEST(Campaign, ATileShowsItsOwnSquareOfThePictureAndAMissingPictureShowsPlainTiles) {
    CampaignScene s;
    // The picture is registered under a name because a meta level refers to its picture only by
    // imageName.
    engine::Assets::AddSprite("campaign-test-picture",
                              engine::Sprite::FromPixmap("campaign-test-picture", std::make_shared<engine::Pixmap>(300, 300)));
    s.meta().allLevels[0].imageName = "campaign-test-picture";
    s.profile().SetCurrentLevel(0, MetaGame);
    s.OpenMetaScreen();
    // Tile numbers run up the columns from the bottom; the picture's rows run down from the top.
    struct Case {
        int tile;
        engine::Rect rect;
    } cases[] = {{0, {0, 200, 100, 100}}, {1, {0, 100, 100, 100}}, {3, {100, 200, 100, 100}}, {8, {200, 0, 100, 100}}};
    for (const Case& c : cases) {
        engine::SpriteRef piece = s.puzzle().puzzles[static_cast<size_t>(c.tile)]->GetComponent<engine::Image>()->sprite;
        ASSERT_TRUE(piece) << c.tile;
        // Each piece is a rectangle into the one texture, so cutting the tiles copies no pixels.
        EXPECT_EQ(piece->texture, engine::Assets::Sprite("campaign-test-picture")->texture) << "the pixels are shared";
        EXPECT_EQ(piece->rect.x, c.rect.x) << c.tile;
        EXPECT_EQ(piece->rect.y, c.rect.y) << c.tile;
        EXPECT_EQ(piece->rect.width, c.rect.width) << c.tile;
        EXPECT_EQ(piece->rect.height, c.rect.height) << c.tile;
    }
    // Without the picture the tiles keep their plain look, and nothing else changes.
    s.metaScreen().SetActive(false);
    s.meta().allLevels[0].imageName = "no-such-picture";
    s.OpenMetaScreen();
    ASSERT_EQ(s.puzzle().puzzles.size(), 9u);
    // The texture is null now, so the one from the earlier picture does not linger after the name
    // fails to resolve.
    EXPECT_EQ(s.puzzle().texture, nullptr);
    EXPECT_EQ(s.puzzle().puzzles[0]->GetComponent<engine::Image>()->sprite, engine::Assets::Sprite("ui-rounded-small"));
}

// The message's tag depends on the number of rolls. The cases 4 and 5 lie on either side of the
// change from one tag to the other, and 1 has a tag of its own.
TEST(Campaign, RollsComeFromTheHighestMultiplierOfTheLevel) {
    struct Case {
        int multi;
        const char* tag;
    } cases[] = {{1, "rollDice1"}, {4, "rollDice5-"}, {5, "rollDice5+"}};
    for (const Case& c : cases) {
        CampaignScene s;
        engine::Prefs::SetString("Multies", std::to_string(c.multi));
        s.profile().SetCurrentLevel(0, MetaGame);
        // The argument true opens the screen as after a completed stage, which hands out as many
        // rolls as the stage's multiplier. Without it the screen carries on with the stored
        // number.
        s.OpenMetaScreen(true);
        EXPECT_EQ(s.dice().attempts, c.multi);
        // The rolls are stored on opening, before any is used, so closing the screen neither loses
        // nor renews them.
        EXPECT_EQ(engine::Prefs::GetInt("AttemptsLeft", -1), c.multi);
        EXPECT_EQ(s.Hint(), CampaignScene::Text(c.tag, std::to_string(c.multi)));
        EXPECT_TRUE(s.dice().cubeImg->activeSelf());
        EXPECT_FALSE(s.dice().playImg->activeSelf());
        // Opened again later, the screen shows the rolls left, not the stage's again.
        s.RollOnce(1);
        // After one roll, a multiplier of 5 leaves 4. Opening without true must show 4; handing
        // the stage's rolls out again would show 5.
        s.metaScreen().SetActive(false);
        s.OpenMetaScreen();
        EXPECT_EQ(s.dice().attempts, c.multi - 1);
    }
}

TEST(Campaign, RollingIntoACompletePictureEndsTheRollsAndOpensTheNextMetaLevel) {
    CampaignScene s;
    engine::Prefs::SetString("PassedMetaLevels", "3|0|0|0|0|0|0|0|0");
    // Seven of nine tiles are open and the roll is a 5, so the picture is complete with 3 pips to
    // spare and two rolls unused.
    engine::Prefs::SetString("PuzzlesOpened", "7;0;0;0;0;0;0;0;0");
    // One multiplier per level index: the entry at index 2, the current level, is the one that
    // gives 3 rolls.
    engine::Prefs::SetString("Multies", "1;1;3");
    s.meta().LoadMetaLevelsData();
    s.profile().SetCurrentLevel(2, MetaGame);  // the last stage, just completed with ×3
    Tessel::UIExtentions::Activate(Tessel::GamePlayUI::Existing()->gameObject());
    // A campaign game is already running under the meta screen, so the play button has to move on
    // from it and not merely start a first one.
    Tessel::GamePlayUI::Existing()->StartGamePlay(MetaGame);
    s.OpenMetaScreen(true);
    ASSERT_EQ(s.dice().attempts, 3);
    s.RollOnce(5);
    EXPECT_EQ(s.dice().attempts, 0) << "two rolls were left, but the picture is complete";
    // The dice drop to 0 in memory while the store keeps 3 - 1 = 2. Code that needs the rolls of a
    // finished picture must not take the stored number for the one on screen.
    EXPECT_EQ(engine::Prefs::GetInt("AttemptsLeft", -1), 2) << "the stored count is the one after the roll";
    EXPECT_TRUE(s.dice().playImg->activeSelf());
    EXPECT_EQ(s.Hint(), CampaignScene::Text("nextLevel"));
    EXPECT_FALSE(s.dice().freeRoll->button->activeSelf()) << "no advert for a complete picture";

    // The same RollNow serves as roll and as play button. With no rolls left it starts a game:
    // here the picture is complete, so level 2 is followed by level 3.
    s.dice().RollNow();  // the play button
    s.rt.Advance(0.5);
    EXPECT_EQ(s.profile().GetCurrentLevel(MetaGame), 3) << "the first stage of meta level 1";
    EXPECT_FALSE(s.metaScreen().activeSelf());
    EXPECT_EQ(Tessel::GamePlayUI::Existing()->currentGameMode, MetaGame);
}

// All three stages are passed but only 4 of 9 tiles are open. Going on to level 3 would enter a
// locked meta level, so play repeats level 2 and the player can earn more rolls there.
TEST(Campaign, TheLastStageWithAnIncompletePictureIsPlayedAgain) {
    CampaignScene s;
    engine::Prefs::SetString("PassedMetaLevels", "3|0|0|0|0|0|0|0|0");
    engine::Prefs::SetString("PuzzlesOpened", "4;0;0;0;0;0;0;0;0");
    engine::Prefs::SetInt("AttemptsLeft", 0);
    s.meta().LoadMetaLevelsData();
    s.profile().SetCurrentLevel(2, MetaGame);
    Tessel::UIExtentions::Activate(Tessel::GamePlayUI::Existing()->gameObject());
    Tessel::GamePlayUI::Existing()->StartGamePlay(MetaGame);
    s.OpenMetaScreen();
    EXPECT_EQ(s.Hint(), CampaignScene::Text("continueGame"));
    s.dice().RollNow();
    s.rt.Advance(0.5);
    EXPECT_EQ(s.profile().GetCurrentLevel(MetaGame), 2);
    // The panels are refreshed before the check, so the button reflects the state after the game
    // has started.
    s.meta().UpdateUI();
    EXPECT_FALSE(s.meta().allPanels[1]->GetChild(1)->GetComponent<engine::Button>()->interactable)
        << "meta level 1 stays locked until the picture is complete";
}

// With no rolls left the screen offers an advert, at most two for each completed level. The button
// and the message take turns: when one shows, the other is hidden.
TEST(Campaign, AdvertTriesEndAfterTwoAndStartAgainWithTheNextLevel) {
    CampaignScene s;
    engine::Prefs::SetInt("AttemptsLeft", 0);
    s.profile().SetCurrentLevel(1, MetaGame);
    s.OpenMetaScreen();
    FreeRoll& offer = *s.dice().freeRoll;
    EXPECT_TRUE(offer.button->activeSelf());
    EXPECT_FALSE(s.dice().hintText->gameObject()->parent()->activeSelf()) << "the message makes way for the button";
    // A try is counted when the advert opens, not when its reward arrives, so two openings without
    // a reward already use up both.
    for (int i = 0; i < 2; ++i) {
        offer.AdsOpened();
        s.rt.Advance(0.3);
    }
    EXPECT_EQ(offer.tries, 2);
    EXPECT_EQ(engine::Prefs::GetInt("AdsTries", -1), 2);
    EXPECT_TRUE(offer.button->activeSelf()) << "opening an advert does not refresh the button";
    // The reward arrives as a separate call after the advert. Using up that roll brings the count
    // back to 0, and this is where the offer is decided anew: tries is 2, so the button stays
    // away.
    s.dice().AddAttempts(1);  // a reward
    EXPECT_EQ(s.Hint(), CampaignScene::Text("rollDice1", "1"));
    s.RollOnce(1);
    EXPECT_EQ(s.dice().attempts, 0);
    EXPECT_FALSE(offer.button->activeSelf()) << "two adverts were opened for this level";
    EXPECT_TRUE(s.dice().hintText->gameObject()->parent()->activeSelf());

    FreeRoll::ResetTries();  // the next completed level
    // The offer's own count is checked after the screen has been closed and opened again, when it
    // shows the reset value.
    s.metaScreen().SetActive(false);
    s.OpenMetaScreen();
    EXPECT_EQ(offer.tries, 0);
    EXPECT_TRUE(offer.button->activeSelf());
}

// A meta level opens when the one before it has all its stages passed and its whole picture
// uncovered. Level 1 is open through 3 of 3 stages and 9 of 9 tiles; level 2 is locked because
// level 1 has only 1 stage and 2 tiles. Level 0 has none before it and is open.
TEST(Campaign, OpenAndLockedMetaLevelsOnTheList) {
    CampaignScene s;
    s.UseLevels({{3, 3}, {3, 3}, {3, 3}});
    engine::Prefs::SetString("PassedMetaLevels", "3|1|0");
    engine::Prefs::SetString("PuzzlesOpened", "9;2;0");
    s.meta().LoadMetaLevelsData();
    const std::vector<int> opened = PuzzleScript::LoadPuzzles();
    EXPECT_TRUE(s.meta().IsOpen(0, opened));
    EXPECT_TRUE(s.meta().IsOpen(1, opened));
    EXPECT_FALSE(s.meta().IsOpen(2, opened));
    // IsOpen gets the tile counts as an argument, so a freshly read list is enough here and the
    // manager's own data need not be loaded again.
    engine::Prefs::SetString("PuzzlesOpened", "8;2;0");
    EXPECT_FALSE(s.meta().IsOpen(1, PuzzleScript::LoadPuzzles())) << "meta level 0's picture is one tile short";
}

// A single bad piece discards the whole list, so "3|x|1" gives three zeros and not 3, 0, 1. Empty
// pieces, spaces, signs, a wrong separator and numbers too large for an int all count as bad.
TEST(Campaign, StoredListsThatDoNotParseReadAsDefaults) {
    struct Case {
        std::string text;
        char sep;
        // This is the least length of the result, not a limit: "2" with 3 becomes 2, 0, 0, while
        // four numbers with 2 stay four. With 0 nothing is padded, so text that does not parse
        // gives an empty list.
        size_t count;
        std::vector<int> expected;
    } cases[] = {
        {"3|1|0", '|', 3, {3, 1, 0}},
        {"2", '|', 3, {2, 0, 0}},
        {"1|2|3|4", '|', 2, {1, 2, 3, 4}},
        {"", '|', 3, {0, 0, 0}},
        {"abc", '|', 2, {0, 0}},
        {"3|x|1", '|', 3, {0, 0, 0}},
        {"3||1", '|', 3, {0, 0, 0}},
        {"|3", '|', 2, {0, 0}},
        {"3|", '|', 2, {0, 0}},
        {" 3|1", '|', 2, {0, 0}},
        {"3;1", '|', 2, {0, 0}},
        {"-1|2", '|', 2, {0, 0}},
        {"99999999999", '|', 1, {0}},
        {"4;5;6", ';', 0, {4, 5, 6}},
        {"4;five", ';', 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MetaGameLevelsManager::ParseList(c.text, c.sep, c.count), c.expected) << '"' << c.text << '"';
}

// Reading must have no side effect on the store: loading, opening the screen and refreshing the
// panels all leave the bad strings as they were.
TEST(Campaign, GarbageInTheStoreIsReadAsDefaultsAndKeptUntilTheNextWrite) {
    CampaignScene s;
    engine::Prefs::SetString("PassedMetaLevels", "lots|of|garbage");
    engine::Prefs::SetString("PuzzlesOpened", "9;;9");
    engine::Prefs::SetString("Multies", "x");
    s.meta().LoadMetaLevelsData();
    EXPECT_EQ(s.meta().passedStages, std::vector<int>(9, 0));
    EXPECT_EQ(PuzzleScript::LoadPuzzles(), std::vector<int>(9, 0));
    s.profile().SetCurrentLevel(0, MetaGame);
    s.OpenMetaScreen(true);
    s.meta().UpdateUI();
    EXPECT_EQ(engine::Prefs::GetString("PassedMetaLevels", ""), "lots|of|garbage");
    EXPECT_EQ(engine::Prefs::GetString("PuzzlesOpened", ""), "9;;9");
    EXPECT_EQ(engine::Prefs::GetString("Multies", ""), "x");
    // Passing a stage is the first write. It starts from the nine zeros read in place of the
    // garbage, so meta level 0 gets 1 and the stored list is well formed again.
    s.meta().StagePassed();
    EXPECT_EQ(engine::Prefs::GetString("PassedMetaLevels", ""), "1|0|0|0|0|0|0|0|0");
}

}  // namespace
