// Designer data and the small rules over it: mode records and their defaults, board and
// sub-grid codes, level targets, the meta levels' owner search and the cubes panel.
#include <gtest/gtest.h>

#include "core/GamePlaySettings.h"
#include "core/MinimalSettings.h"
#include "core/GamePlayUI.h"
#include "core/ScoreManager.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "mechanics/CubesPanel.h"
#include "mechanics/MetaGameLevelsManager.h"
#include "profile/AppSettings.h"
#include "profile/ProfileManager.h"

using Tessel::AppSettings;
using Tessel::GamePlayUI;

namespace {

// No test in this file steps the runtime, so the components are asked directly, without a frame
// having run.
struct Bare : ::testing::Test {
    std::unique_ptr<engine::Runtime> rt;
    void SetUp() override {
        // A fresh store for each test, so a level written by one cannot be read by the next.
        engine::Prefs::Install(engine::MakeMemoryPrefs());
        rt = std::make_unique<engine::Runtime>();
    }
    // Without an argument the component keeps the settings it came with. With one, session and
    // test share the same record, so later changes by the test are seen by the session.
    GamePlayUI* Session(std::shared_ptr<GamePlaySettings> settings = nullptr) {
        auto* ui = engine::GameObject::Create("GamePlay")->AddComponent<GamePlayUI>();
        if (settings) ui->gamePlaySettings = settings;
        return ui;
    }
};

TEST(Settings, FreshModeRecordHasItsDefaults) {
    GameModeSettings s;
    EXPECT_TRUE(s.modeEnabled);
    EXPECT_TRUE(s.standardShapeAllowed);
    EXPECT_TRUE(s.allowRescueGame);
    EXPECT_TRUE(s.saveProgress);
    EXPECT_FLOAT_EQ(s.shapeInactiveSize, 0.5f);
    EXPECT_FLOAT_EQ(s.shapeDragPositionOffset, 1.0f);
    // Joined with or, so a single switch that is on by default fails the line.
    EXPECT_FALSE(s.advancedShapeAllowed || s.allowRotation || s.alwaysKeepFilled || s.addTimeLimits || s.addBombs);
    EXPECT_EQ(s.boardSize, BoardSize_6X6);
    // This is a code and not a length: GetSubGridSize turns 0 into 3, so a default board of 6 is
    // cut into sub-grids of 3.
    EXPECT_EQ(s.subGridSize, 0);
    EXPECT_EQ(s.blockSize + s.subGridSpace + s.boardGridThickness + s.blockSpace, 0);
    EXPECT_EQ(s.timeSettings.initialTime, 60);
    EXPECT_EQ(s.timeSettings.addSecondsOnLineBreak, 10);
    EXPECT_EQ(s.blastSettings.blastModeCounter, 9);
    EXPECT_EQ(s.blastSettings.addBombAfterMoves, 5);
    BlockShapeInfo info;
    EXPECT_FALSE(info.blockShape.valid());
    EXPECT_EQ(info.spawnProbability, 0);
    GamePlaySettings g;
    EXPECT_TRUE(g.rewardOnGameOver);
    EXPECT_FLOAT_EQ(g.rewardPerLineCompleted, 1.0f);
    // In member order 20, 100 and 50, together 170.
    EXPECT_EQ(g.blockScore + g.singleLineBreakScore + g.multiLineScoreMultiplier, 20 + 100 + 50);
}

TEST(Settings, AbsentMembersKeepTheirDefaults) {
    nlohmann::json j = settings_test::MinimalGamePlaySettings();
    // The assignment replaces the whole mode record and does not merge into it, so the timer and
    // bomb records have to be given again.
    j["mode_8X8"] = nlohmann::json::parse(R"({"boardSize": 1, "addTimeLimits": true, "timeSettings": {"initialTime": 90}, "blastSettings": {}})");
    GamePlaySettings g = j.get<GamePlaySettings>();
    EXPECT_EQ(g.mode_8X8.boardSize, BoardSize_8X8);
    EXPECT_TRUE(g.mode_8X8.addTimeLimits);
    EXPECT_EQ(g.mode_8X8.timeSettings.initialTime, 90);
    // Defaults apply inside nested records too: initialTime was given as 90, and its neighbour,
    // left out, keeps 10.
    EXPECT_EQ(g.mode_8X8.timeSettings.addSecondsOnLineBreak, 10);
    EXPECT_TRUE(g.mode_8X8.saveProgress);
    // A plain string read from a JSON null throws in this library, so the settings reader has to
    // deal with null itself.
    AppSettings a = nlohmann::json::parse(R"({"privacyPolicyURL": null, "defaultGemsAmount": 300})").get<AppSettings>();
    EXPECT_EQ(a.privacyPolicyURL, "");
    EXPECT_EQ(a.defaultGemsAmount, 300);
    EXPECT_EQ(a.rescueGameGemsAmount, 35);
    EXPECT_FLOAT_EQ(a.minRatingToNavigateToStore, 4.5f);
    // The optional stays empty when the member is absent, which lets a caller tell no daily
    // rewards from a record full of defaults.
    EXPECT_FALSE(a.dailyRewardsSettings.has_value());
}

// What every designer resource must hold: every mode's board fills the portrait width with a
// margin and its sub-grid divides it; the meta levels have 3 to 5 stages of 3 × 3 to 5 × 5 tiles.
TEST(Settings, ShippedDataIsPlayable) {
    auto g = engine::Resources::Load<GamePlaySettings>("GamePlaySettings");
    ASSERT_TRUE(g);
    EXPECT_FALSE(g->standardBlockShapesInfo.empty());
    EXPECT_FALSE(g->advancedBlockShapesInfo.empty());
    // Edge and sub are counted in cells, while the mode record holds codes for both.
    struct Expect {
        const GameModeSettings* mode;
        int edge;
        int sub;
    };
    const Expect modes[] = {{&g->tutorialModeSettings, 6, 3}, {&g->mode_6X6, 6, 3}, {&g->mode_8X8, 8, 4},
                            {&g->mode_9X9, 9, 3},           {&g->mode_12X12, 12, 4}, {&g->StoryMode, 9, 3}};
    for (const Expect& e : modes) {
        // The same translation that GetSubGridSize is held to further down: 0 is 3, 1 is 4,
        // anything else is 9.
        const int codeEdge = e.mode->subGridSize == 0 ? 3 : e.mode->subGridSize == 1 ? 4 : 9;
        EXPECT_EQ(codeEdge, e.sub);
        // A remainder would leave a cut-off sub-grid at the border of the board.
        EXPECT_EQ(e.edge % codeEdge, 0);
        // Sub-grids along one edge: 12 / 4 gives 3, and so 2 wider gaps between them.
        const int k = e.edge / codeEdge;
        // Adds the blocks, the gaps between neighbours, the extra space between sub-grids and the
        // frame. For an edge of 9 with sub-grids of 3 that is 9 blocks, 8 gaps and 2 extra spaces.
        // Changing a block size or a spacing in the data moves this sum, and both limits below are
        // exclusive.
        const float w = e.edge * e.mode->blockSize + (e.edge - 1) * (e.mode->blockSpace + 1) + (k - 1) * e.mode->subGridSpace +
                        e.mode->boardGridThickness;
        EXPECT_GT(w, 940) << e.edge;
        EXPECT_LT(w, 1040) << e.edge;
    }
    EXPECT_TRUE(g->mode_8X8.addTimeLimits);
    EXPECT_TRUE(g->mode_9X9.addBombs);
    EXPECT_TRUE(g->mode_12X12.advancedShapeAllowed && !g->mode_12X12.alwaysKeepFilled);
    EXPECT_TRUE(g->mode_9X9.advancedShapeAllowed && g->StoryMode.advancedShapeAllowed);
    auto meta = engine::Resources::Load<MetaLevelList>("MetaLevels");
    ASSERT_TRUE(meta);
    // With at least 3 stages in each, eight meta levels make 24 playable levels or more.
    EXPECT_GE(meta->allLevels.size(), 8u);
    for (const MetaLevel& m : meta->allLevels) {
        EXPECT_GE(m.stageAmount, 3);
        EXPECT_LE(m.stageAmount, 5);
        EXPECT_GE(m.tilesPerPuzzleLine, 3);
        EXPECT_LE(m.tilesPerPuzzleLine, 5);
    }
    auto app = engine::Resources::Load<AppSettings>("AppSettings");
    // Both halves are needed before the next line looks through the pointer and the optional, and
    // a failed ASSERT leaves the test at once.
    ASSERT_TRUE(app && app->dailyRewardsSettings);
    EXPECT_FALSE(app->dailyRewardsSettings->allDayRewards.empty());
}

TEST_F(Bare, ModeRecordsBoardEdgesAndSubGridCodes) {
    auto settings = std::make_shared<GamePlaySettings>();
    // The block size serves as a label here: each record gets a different number, which tells
    // which one was returned.
    settings->mode_6X6.blockSize = 6;
    settings->mode_9X9.blockSize = 9;
    settings->StoryMode.blockSize = 5;
    settings->tutorialModeSettings.blockSize = 1;
    GamePlayUI* ui = Session(settings);
    struct Case {
        GameMode mode;
        float blockSize;
    };
    // MetaGame is served by the StoryMode record, hence 5. Tutorial gets 9 and not the 1 of
    // tutorialModeSettings, because this lookup sends it to the 9 × 9 record, as it does the
    // unknown mode 42.
    for (Case k : {Case{Mode_6X6, 6}, Case{Mode_9X9, 9}, Case{MetaGame, 5}, Case{GameMode::Tutorial, 9},
                   Case{static_cast<GameMode>(42), 9}})
        EXPECT_EQ(ui->ModeSettingsFor(k.mode).blockSize, k.blockSize) << k.mode;

    struct Edge {
        int code, edge;
    };
    // The last two codes are outside the enumeration and fall back to an edge of 9.
    for (Edge k : {Edge{BoardSize_6X6, 6}, Edge{BoardSize_8X8, 8}, Edge{BoardSize_9X9, 9}, Edge{BoardSize_12X12, 12}, Edge{7, 9},
                   Edge{-1, 9}}) {
        // Only the field changes between calls, so the edge has to be worked out each time and not
        // remembered.
        ui->currentModeSettings.boardSize = static_cast<BoardSize>(k.code);
        EXPECT_EQ(ui->GetBoardSize(), k.edge) << k.code;
    }
    // Code 2 and the unknown code 5 both give 9, so an unknown code cannot be told from a valid
    // one by the result.
    for (Edge k : {Edge{0, 3}, Edge{1, 4}, Edge{2, 9}, Edge{5, 9}}) {
        ui->currentModeSettings.subGridSize = k.code;
        EXPECT_EQ(ui->GetSubGridSize(), k.edge) << k.code;
    }
    // The catalogue lists are copies whose entries are the record's.
    settings->standardBlockShapesInfo.push_back(BlockShapeInfo{engine::Template{"Shape_I3"}, "BlockCyan", 3});
    // The entry was added after the session was made and is still found, since both hold the same
    // record.
    auto list = ui->GetStandardBlockShapesInfo();
    list.clear();
    EXPECT_EQ(ui->GetStandardBlockShapesInfo().size(), 1u);
}

TEST(Targets, LevelZeroToSix) {
    // An even level needs 50 times its number plus 10, an odd one just 50 times: level 2 gives
    // 110, level 3 gives 150. The steps therefore alternate between 40 and 60, and the target
    // always rises.
    const int expected[] = {10, 50, 110, 150, 210, 250, 310};
    for (int level = 0; level <= 6; ++level) EXPECT_EQ(Tessel::ScoreManager::NeededScoreFor(level), expected[level]) << level;
    EXPECT_EQ(Tessel::ScoreManager::NeededScoreFor(20), 50 * 20 + 10);
    EXPECT_EQ(Tessel::ScoreManager::NeededScoreFor(21), 50 * 21);
}

TEST_F(Bare, MetaLevelOwnerSearch) {
    auto* meta = engine::GameObject::Create("Meta")->AddComponent<MetaGameLevelsManager>();
    // Three stages each, so A owns levels 0 to 2, B 3 to 5 and C 6 to 8.
    meta->allLevels = {{"A", "a", 3, 3, ""}, {"B", "b", 3, 3, ""}, {"C", "c", 3, 4, ""}};
    struct Case {
        int level, owner, stage;
    };
    // Levels count from 0 but stages from 1. Level 4 is past A's three, which leaves 1 within B,
    // so it is stage 2. Level 9 is the first with no owner and gives owner -1 and stage 0.
    for (Case k : {Case{0, 0, 1}, Case{2, 0, 3}, Case{3, 1, 1}, Case{4, 1, 2}, Case{8, 2, 3}, Case{9, -1, 0}, Case{50, -1, 0}}) {
        EXPECT_EQ(meta->OwnerOf(k.level), k.owner) << k.level;
        EXPECT_EQ(meta->StageOf(k.level), k.stage) << k.level;
    }
    // The search starts from the stored level, so writing the key is enough to move the player.
    engine::Prefs::SetInt("currentLevel_MetaGame", 4);
    ASSERT_TRUE(meta->GetCurrentMetaLevel());
    EXPECT_EQ(meta->GetCurrentMetaLevel()->name, "B");
    EXPECT_EQ(meta->GetCurrentMetaLevelId(), 1) << "with no session the current mode is the meta game";
    EXPECT_EQ(meta->GetCurrentStage(), 2);
    // The stages of A and B come first, 3 + 3, so C begins at level 6.
    EXPECT_EQ(meta->GetFirstLevelIdOfMetaLevel(meta->allLevels[2]), 6);
    EXPECT_EQ(meta->GetFirstLevelIdOfMetaLevel(MetaLevel{"Z", "", 3, 3, ""}), -1);
    // One past the last stage, as after finishing everything. Callers must be ready for the null
    // pointer, the -1 and the 0.
    engine::Prefs::SetInt("currentLevel_MetaGame", 9);
    EXPECT_EQ(meta->GetCurrentMetaLevel(), nullptr);
    EXPECT_EQ(meta->GetCurrentMetaLevelId(), -1);
    EXPECT_EQ(meta->GetCurrentStage(), 0);
}

TEST_F(Bare, CubesPanelKeepsTheHighest) {
    auto* go = engine::GameObject::CreateUI("Cubes");
    auto* panel = go->AddComponent<CubesPanel>();
    panel->block = go->AddComponent<engine::Image>();
    panel->text = engine::GameObject::CreateUI("Caption", go)->AddComponent<engine::Text>();
    // Six separate sprites, so comparing pointers shows exactly which picture was chosen.
    for (int i = 1; i <= 6; ++i) panel->sprites.push_back(std::make_shared<engine::Sprite>());
    panel->OpenFor(1);
    EXPECT_EQ(panel->text->text, "1X");
    panel->OpenFor(5);
    // Lower than the 5 before it, so it changes neither the number nor the caption nor the
    // picture.
    panel->OpenFor(2);
    EXPECT_EQ(panel->GetMaxMulti(), 5);
    // One less than the multiplier, which is also the index of its picture: 5 gives 4 and
    // sprites[4].
    EXPECT_EQ(panel->unlockedBlocks, 4);
    EXPECT_EQ(panel->text->text, "5X");
    EXPECT_EQ(panel->block->sprite, panel->sprites[4]);
    panel->Reset();
    EXPECT_EQ(panel->GetMaxMulti(), 0);
    EXPECT_EQ(panel->unlockedBlocks, 0);
    EXPECT_EQ(panel->block->sprite, panel->sprites[0]);
    EXPECT_EQ(panel->text->text, "5X") << "the caption waits for the next OpenFor";
    // Counts as a new highest only because Reset put the maximum back to 0. Without that the 5
    // would still stand.
    panel->OpenFor(1);
    EXPECT_EQ(panel->text->text, "1X");
    panel->OpenFor(9);  // more than there are pictures: the last one, no crash
    EXPECT_EQ(panel->block->sprite, panel->sprites[5]);
}

}  // namespace
