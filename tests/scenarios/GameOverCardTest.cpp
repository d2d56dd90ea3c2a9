// A game that ends, played through the drive as a player would: the rescue is offered and
// declined, the game-over screen shows the score and records the best, its continue button holds
// the touch for a second, and its replay button starts the same mode afresh.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/Drive.h"
#include "app/Host.h"
#include "core/GamePlayUI.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/ui/Graphic.h"
#include "profile/ProfileManager.h"
#include "ui/GameOver.h"
#include "ui/UIController.h"
#include "utils/InputManager.h"

namespace {

using nlohmann::json;

json Call(tessel::app::Drive& d, const json& cmd) { return json::parse(d.HandleLine(cmd.dump())); }

TEST(GameOverScreen, ShowsTheScoreRecordsTheBestAndReplays) {
    tessel::app::Host host(tessel::app::HostOptions{.seed = 5});
    ASSERT_TRUE(host.ok()) << host.error();
    tessel::app::Drive drive(host.runtime());
    Tessel::ProfileManager::Instance()->SetCurrentLevel(20, Mode_6X6);  // a target far away
    ASSERT_TRUE(Call(drive, {{"cmd", "start"}, {"mode", "Mode_6X6"}})["ok"]);
    Call(drive, {{"cmd", "advance"}, {"seconds", 1.0}});
    json row = json::array();
    for (int c = 0; c < 6; ++c) row.push_back({0, c});
    ASSERT_TRUE(Call(drive, {{"cmd", "place"}, {"tag", "BlockRed"}, {"cells", row}})["ok"]);
    Call(drive, {{"cmd", "advance"}, {"seconds", 1.0}});

    Tessel::GamePlayUI::Existing()->TryRescueGame(Tessel::GRID_FILLED);
    Call(drive, {{"cmd", "advance"}, {"seconds", 1.6}});
    EXPECT_EQ(Call(drive, {{"cmd", "screens"}})["top"], "RescueGame");
    ASSERT_TRUE(Call(drive, {{"cmd", "press"}, {"name", "BtnRescueClose"}})["ok"]);
    Call(drive, {{"cmd", "advance"}, {"seconds", 0.4}});
    EXPECT_EQ(Call(drive, {{"cmd", "screens"}})["top"], "GameOver");
    auto* over = Tessel::UIController::Existing()->gameOverScreen->GetComponent<Tessel::GameOver>();
    EXPECT_EQ(over->txtScore->text, "6");
    EXPECT_EQ(over->txtBestScore->text, "6");
    EXPECT_EQ(Tessel::ProfileManager::Instance()->GetBestScore(Mode_6X6), 6);

    Call(drive, {{"cmd", "advance"}, {"seconds", 2.0}});  // past the arriving reward's touch block
    // Continue holds every touch for a second, and does nothing else.
    const json before = Call(drive, {{"cmd", "state"}})["state"];
    ASSERT_TRUE(Call(drive, {{"cmd", "press"}, {"name", "BtnGameOverContinue"}})["ok"]);
    Call(drive, {{"cmd", "advance"}, {"seconds", 0.5}});
    EXPECT_FALSE(Tessel::InputManager::IsTouchAvailable());
    EXPECT_FALSE(Call(drive, {{"cmd", "press"}, {"name", "BtnReplay"}})["ok"]) << "held for a second";
    EXPECT_EQ(Call(drive, {{"cmd", "screens"}})["top"], "GameOver");
    Call(drive, {{"cmd", "advance"}, {"seconds", 0.6}});
    EXPECT_TRUE(Tessel::InputManager::IsTouchAvailable());
    EXPECT_EQ(Call(drive, {{"cmd", "state"}})["state"]["score"], before["score"]);
    ASSERT_TRUE(Call(drive, {{"cmd", "press"}, {"name", "BtnReplay"}})["ok"]);
    Call(drive, {{"cmd", "advance"}, {"seconds", 1.0}});
    EXPECT_NE(Call(drive, {{"cmd", "screens"}})["top"], "GameOver");
    json state = Call(drive, {{"cmd", "state"}})["state"];
    EXPECT_EQ(state["mode"], "Mode_6X6");
    EXPECT_EQ(state["score"], 0);
}

// The "Level failed" banner shows while the game waits to offer the rescue, and goes once the
// offer's card opens (it would show through the card's dimmer); nor does it come back with the
// game-over card.
TEST(GameOverScreen, TheLevelFailedBannerMakesWayForTheCards) {
    tessel::app::Host host(tessel::app::HostOptions{.seed = 5});
    ASSERT_TRUE(host.ok()) << host.error();
    tessel::app::Drive drive(host.runtime());
    ASSERT_TRUE(Call(drive, {{"cmd", "start"}, {"mode", "Mode_6X6"}})["ok"]);
    Call(drive, {{"cmd", "advance"}, {"seconds", 1.0}});
    Tessel::UIController* ui = Tessel::UIController::Existing();
    ASSERT_TRUE(ui && ui->panelLevelFailed);
    // As the tray does when no shape fits any more.
    ui->panelLevelFailed->SetActive(true);
    Tessel::GamePlayUI::Existing()->TryRescueGame(Tessel::GRID_FILLED);
    Call(drive, {{"cmd", "advance"}, {"seconds", 1.0}});
    EXPECT_TRUE(ui->panelLevelFailed->activeInHierarchy()) << "shown while the game waits";
    Call(drive, {{"cmd", "advance"}, {"seconds", 0.6}});
    ASSERT_EQ(Call(drive, {{"cmd", "screens"}})["top"], "RescueGame");
    EXPECT_FALSE(ui->panelLevelFailed->activeInHierarchy()) << "under the rescue card";
    ASSERT_TRUE(Call(drive, {{"cmd", "press"}, {"name", "BtnRescueClose"}})["ok"]);
    Call(drive, {{"cmd", "advance"}, {"seconds", 0.4}});
    ASSERT_EQ(Call(drive, {{"cmd", "screens"}})["top"], "GameOver");
    EXPECT_FALSE(ui->panelLevelFailed->activeInHierarchy()) << "under the game-over card";
}

}  // namespace
