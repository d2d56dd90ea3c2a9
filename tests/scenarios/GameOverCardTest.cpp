// A game that ends shows the game-over card with its score and records a new best; the
// replay button starts the same mode afresh.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/Drive.h"
#include "app/Host.h"
#include "core/GamePlayUI.h"
#include "engine/Engine.h"
#include "engine/ui/Graphic.h"
#include "profile/ProfileManager.h"

namespace {

using nlohmann::json;

json Call(tessel::app::Drive& d, const json& cmd) { return json::parse(d.HandleLine(cmd.dump())); }

TEST(GameOverCard, ShowsTheScoreRecordsTheBestAndReplays) {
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
    Call(drive, {{"cmd", "advance"}, {"seconds", 2.0}});
    engine::GameObject* card = host.runtime().scene().Find("GameOver");
    ASSERT_NE(card, nullptr) << "no rescue screen yet: the game ends on the card";
    EXPECT_EQ(card->Find("Card/Score")->GetComponent<engine::Text>()->text, "6");
    EXPECT_EQ(Tessel::ProfileManager::Instance()->GetBestScore(Mode_6X6), 6);

    ASSERT_TRUE(Call(drive, {{"cmd", "tap"}, {"object", "BtnReplay"}})["ok"]);
    Call(drive, {{"cmd", "advance"}, {"seconds", 1.0}});
    EXPECT_EQ(host.runtime().scene().Find("GameOver"), nullptr);
    json state = Call(drive, {{"cmd", "state"}})["state"];
    EXPECT_EQ(state["mode"], "Mode_6X6");
    EXPECT_EQ(state["score"], 0);
}

}  // namespace
