// Reaching a level's target: the board freezes, the level-complete card opens, and its button
// starts the next level of the same mode on an empty board.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/Drive.h"
#include "app/Host.h"
#include "core/GamePlayUI.h"
#include "engine/Engine.h"
#include "profile/ProfileManager.h"

namespace {

using nlohmann::json;

json Call(tessel::app::Drive& d, const json& cmd) { return json::parse(d.HandleLine(cmd.dump())); }

TEST(LevelComplete, CardOpensAndNextLevelStartsFresh) {
    tessel::app::Host host(tessel::app::HostOptions{.seed = 4});
    ASSERT_TRUE(host.ok()) << host.error();
    tessel::app::Drive drive(host.runtime());
    ASSERT_TRUE(Call(drive, {{"cmd", "start"}, {"mode", "Mode_6X6"}})["ok"]);
    Call(drive, {{"cmd", "advance"}, {"seconds", 1.0}});

    // Two full rows: 6 points, then 12 with the step: past the level-0 target of 10.
    for (int row : {0, 1}) {
        json cells = json::array();
        for (int c = 0; c < 6; ++c) cells.push_back({row, c});
        ASSERT_TRUE(Call(drive, {{"cmd", "place"}, {"tag", "BlockRed"}, {"cells", cells}})["ok"]);
        Call(drive, {{"cmd", "advance"}, {"seconds", 1.0}});
    }
    engine::GameObject* card = host.runtime().scene().Find("PanelLevelComplete");
    ASSERT_NE(card, nullptr) << "the card opens when the target is reached";
    EXPECT_EQ(Tessel::ProfileManager::Instance()->GetCurrentLevel(Mode_6X6), 0);  // stored on the press

    ASSERT_TRUE(Call(drive, {{"cmd", "tap"}, {"object", "BtnNextLevel"}})["ok"]);
    Call(drive, {{"cmd", "advance"}, {"seconds", 1.5}});
    EXPECT_EQ(host.runtime().scene().Find("PanelLevelComplete"), nullptr);
    EXPECT_EQ(Tessel::ProfileManager::Instance()->GetCurrentLevel(Mode_6X6), 1);
    json state = Call(drive, {{"cmd", "state"}})["state"];
    EXPECT_EQ(state["score"], 0);
    for (const auto& row : state["board"])
        for (const auto& cell : row) EXPECT_FALSE(cell["isFilled"].get<bool>());
}

}  // namespace
