// Reaching a level's target: the board freezes and the banner says so; a tap anywhere (the
// finished progress bar or elsewhere on the screen) opens the meta screen, whose die becomes the play button once its rolls are
// used, and that leads on into the campaign: a game of the campaign's mode on an empty board,
// whatever board the level was won on.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/Drive.h"
#include "app/Host.h"
#include "core/GamePlayUI.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "mechanics/MetaGameLevelsManager.h"
#include "profile/ProfileManager.h"
#include "ui/UIExtentions.h"

namespace {

using nlohmann::json;

json Call(tessel::app::Drive& d, const json& cmd) { return json::parse(d.HandleLine(cmd.dump())); }

/// A 6 × 6 game played past its level-0 target: the board frozen, "Tap to continue" showing.
void ReachTheTarget(tessel::app::Host& host, tessel::app::Drive& drive) {
    Call(drive, {{"cmd", "advance"}, {"seconds", 0.3}});  // start-up: the home screen opens
    ASSERT_TRUE(Call(drive, {{"cmd", "start"}, {"mode", "Mode_6X6"}})["ok"]);
    Call(drive, {{"cmd", "advance"}, {"seconds", 1.0}});
    // A first game may queue pop-ups over it (the daily reward); the player closes them.
    for (const char* name : {"DailyRewardScreen", "ConsentSetting", "ReviewAppScreen"})
        if (engine::GameObject* popup = host.runtime().scene().Find(name)) Tessel::UIExtentions::Deactivate(popup);
    Call(drive, {{"cmd", "advance"}, {"seconds", 0.5}});

    // Two full rows: 6 points, then 12 with the step: past the level-0 target of 10.
    for (int row : {0, 1}) {
        json cells = json::array();
        for (int c = 0; c < 6; ++c) cells.push_back({row, c});
        ASSERT_TRUE(Call(drive, {{"cmd", "place"}, {"tag", "BlockRed"}, {"cells", cells}})["ok"]);
        Call(drive, {{"cmd", "advance"}, {"seconds", 1.0}});
    }
}

TEST(LevelComplete, MetaScreenOpensAndNextLevelStartsFresh) {
    tessel::app::Host host(tessel::app::HostOptions{.dataDir = "", .seed = 4});
    ASSERT_TRUE(host.ok()) << host.error();
    tessel::app::Drive drive(host.runtime());
    ReachTheTarget(host, drive);
    engine::Scene& scene = host.runtime().scene();
    ASSERT_NE(scene.Find("PanelLevelComplete"), nullptr) << "the banner shows when the target is reached";
    EXPECT_EQ(Tessel::ProfileManager::Instance()->GetCurrentLevel(Mode_6X6), 0);  // stored on the tap

    ASSERT_TRUE(Call(drive, {{"cmd", "tap"}, {"object", "LevelButton"}})["ok"]);
    Call(drive, {{"cmd", "advance"}, {"seconds", 0.5}});
    EXPECT_EQ(Tessel::ProfileManager::Instance()->GetCurrentLevel(Mode_6X6), 1);
    EXPECT_EQ(scene.Find("PanelLevelComplete"), nullptr);
    json campaign = Call(drive, {{"cmd", "campaign"}})["campaign"];
    ASSERT_TRUE(campaign["metaScreen"].get<bool>());
    // Roll until the die turns into the play button, then press it.
    for (int i = 0; i < 8 && Call(drive, {{"cmd", "campaign"}})["campaign"]["rollsLeft"].get<int>() > 0; ++i) {
        ASSERT_TRUE(Call(drive, {{"cmd", "tap"}, {"object", "BtnDice"}})["ok"]);
        Call(drive, {{"cmd", "advance"}, {"seconds", 6.5}});
    }
    ASSERT_TRUE(Call(drive, {{"cmd", "tap"}, {"object", "BtnDice"}})["ok"]);
    Call(drive, {{"cmd", "advance"}, {"seconds", 1.0}});
    EXPECT_EQ(scene.Find("MetaScreen"), nullptr);
    json state = Call(drive, {{"cmd", "state"}})["state"];
    EXPECT_EQ(state["mode"], "MetaGame") << "the play button starts the campaign, not the board just played";
    EXPECT_EQ(state["score"], 0);
    for (const auto& row : state["board"])
        for (const auto& cell : row) EXPECT_FALSE(cell["isFilled"].get<bool>());
}

/// A board's completed level moves both counters on from it: the board's own, and the
/// campaign's while the meta level owning the completed level has stages to pass (the shipped
/// campaign: meta level 0 owns levels 0 to 2, meta level 1 levels 3 to 5).
TEST(LevelComplete, TheCompletedLevelMovesTheCampaignOnFromItself) {
    const struct {
        const char* what;
        int campaignLevel;
        const char* passed;
        int campaignAfter;
        const char* passedAfter;
    } cases[] = {
        {"its meta level has stages left: the campaign follows the board", 1, "1|0|0", 1, "2|0|0"},
        {"its meta level is passed: the campaign stays where it is", 4, "3|1|0", 4, "3|2|0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tessel::app::Host host(tessel::app::HostOptions{.dataDir = "", .seed = 4});
        ASSERT_TRUE(host.ok()) << host.error();
        tessel::app::Drive drive(host.runtime());
        Tessel::ProfileManager& profile = *Tessel::ProfileManager::Instance();
        profile.SetCurrentLevel(c.campaignLevel, MetaGame);
        engine::Prefs::SetString("PassedMetaLevels", c.passed);
        MetaGameLevelsManager::Instance()->LoadMetaLevelsData();
        ReachTheTarget(host, drive);  // the 6 × 6 board's level 0
        ASSERT_TRUE(Call(drive, {{"cmd", "tap"}, {"object", "LevelButton"}})["ok"]);
        Call(drive, {{"cmd", "advance"}, {"seconds", 0.5}});
        EXPECT_EQ(engine::Prefs::GetString("PassedMetaLevels").rfind(c.passedAfter, 0), 0u)
            << engine::Prefs::GetString("PassedMetaLevels");
        EXPECT_EQ(profile.GetCurrentLevel(Mode_6X6), 1);
        EXPECT_EQ(profile.GetCurrentLevel(MetaGame), c.campaignAfter);
    }
}

/// "Tap to continue" answers a tap anywhere on the screen, not only on the progress bar.
TEST(LevelComplete, ATapAnywhereContinues) {
    const struct {
        const char* where;
        int x, y;
    } taps[] = {{"the board", 300, 1100}, {"the tray", 540, 1680}, {"the bonus bar", 900, 1860}, {"the header", 150, 300}};
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.where);
        tessel::app::Host host(tessel::app::HostOptions{.dataDir = "", .seed = 4});
        ASSERT_TRUE(host.ok()) << host.error();
        tessel::app::Drive drive(host.runtime());
        ReachTheTarget(host, drive);
        ASSERT_NE(host.runtime().scene().Find("PanelLevelComplete"), nullptr);
        for (const char* phase : {"down", "up"})
            Call(drive, {{"cmd", "pointer"}, {"phase", phase}, {"x", tap.x}, {"y", tap.y}});
        Call(drive, {{"cmd", "advance"}, {"seconds", 0.5}});
        EXPECT_TRUE(Call(drive, {{"cmd", "campaign"}})["campaign"]["metaScreen"].get<bool>()) << "the tap went unanswered";
    }
}

}  // namespace
