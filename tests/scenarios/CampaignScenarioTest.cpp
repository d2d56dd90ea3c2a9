// A campaign stage played on the real scene: the target is reached, the tap on the finished
// level opens the meta screen, a roll uncovers tiles of the picture, and the play button
// starts the next stage.
#include <gtest/gtest.h>

#include "mechanics/CampaignScene.h"

namespace {

using campaign_test::CampaignScene;
using campaign_test::json;

// Plays a campaign stage through the command interface, sending JSON commands and reading the
// replies, with time moving only on the advance command. Filling two rows reaches the target, a
// tap on the finished level opens the meta screen, and the rolls uncover tiles until the dice
// button turns into the play button. The steps build on each other, so their order matters. A
// second test checks that malformed dice commands are refused.
TEST(CampaignScenario, StageToMetaScreenToRollToNextStage) {
    CampaignScene s;
    ASSERT_TRUE(s.host.ok()) << s.host.error();
    ASSERT_TRUE(s.Call({{"cmd", "start"}, {"mode", "MetaGame"}})["ok"]);
    s.Call({{"cmd", "advance"}, {"seconds", 1.0}});
    s.ClosePopups();
    // Read from the running game, so the rows below are full whatever size the stage uses.
    const int n = s.Call({{"cmd", "state"}})["state"]["boardSize"].get<int>();

    // One row at a time, with a second in between for the clear to finish before the next row is
    // placed.
    for (int row : {0, 1}) {
        json cells = json::array();
        for (int c = 0; c < n; ++c) cells.push_back({row, c});
        ASSERT_TRUE(s.Call({{"cmd", "place"}, {"tag", "BlockRed"}, {"cells", cells}})["ok"]);
        s.Call({{"cmd", "advance"}, {"seconds", 1.0}});
    }
    json c = s.Call({{"cmd", "campaign"}})["campaign"];
    EXPECT_EQ(c["passedStages"][0], 1);
    EXPECT_EQ(c["multies"], json::array({2})) << "two rows cleared: the cells of row 0 and 1 reached ×2";
    EXPECT_EQ(s.metaScreen().transform()->localScale().x, 0) << "the meta screen waits unseen for the tap";

    ASSERT_TRUE(s.Call({{"cmd", "tap"}, {"object", "LevelButton"}})["ok"]);
    s.Call({{"cmd", "advance"}, {"seconds", 0.5}});
    c = s.Call({{"cmd", "campaign"}})["campaign"];
    EXPECT_TRUE(c["metaScreen"].get<bool>());
    EXPECT_EQ(c["level"], 1) << "the next stage is stored";
    EXPECT_EQ(c["rollsLeft"], 2);
    EXPECT_EQ(s.Call({{"cmd", "state"}})["state"]["screens"].back(), "MetaScreen");

    // Fixing the face makes the roll predictable: a 4 opens four tiles, and the later 1 brings the
    // total to five.
    ASSERT_TRUE(s.Call({{"cmd", "dice.fix"}, {"face", 4}})["ok"]);
    ASSERT_TRUE(s.Call({{"cmd", "tap"}, {"object", "BtnDice"}})["ok"]);
    // Half a second in, the dice must still be rolling; the tiles are checked only after six more
    // seconds.
    s.Call({{"cmd", "advance"}, {"seconds", 0.5}});
    EXPECT_EQ(s.Call({{"cmd", "campaign"}})["campaign"]["dice"]["state"], "Roll");
    s.Call({{"cmd", "advance"}, {"seconds", 6.0}});
    c = s.Call({{"cmd", "campaign"}})["campaign"];
    EXPECT_EQ(c["openedTiles"][0], 4);
    EXPECT_EQ(c["rollsLeft"], 1);
    EXPECT_EQ(c["dice"]["pip"], 4);
    // Tiles open in order from the first, an open tile having scale 1 and a covered one 0.
    EXPECT_EQ(s.TileScales(), (std::vector<float>{1, 1, 1, 1, 0, 0, 0, 0, 0}));

    s.Call({{"cmd", "dice.fix"}, {"face", 1}});
    s.Call({{"cmd", "tap"}, {"object", "BtnDice"}});
    s.Call({{"cmd", "advance"}, {"seconds", 6.5}});
    // The button starts the next stage only when no rolls are left, so this must hold before the
    // last tap.
    ASSERT_EQ(s.Call({{"cmd", "campaign"}})["campaign"]["rollsLeft"], 0);
    ASSERT_TRUE(s.Call({{"cmd", "tap"}, {"object", "BtnDice"}})["ok"]);  // now the play button
    s.Call({{"cmd", "advance"}, {"seconds", 1.0}});
    json state = s.Call({{"cmd", "state"}})["state"];
    EXPECT_FALSE(state["campaign"]["metaScreen"].get<bool>());
    EXPECT_EQ(state["mode"], "MetaGame");
    EXPECT_EQ(state["score"], 0);
    EXPECT_EQ(state["campaign"]["stage"], 2);
    EXPECT_EQ(state["campaign"]["openedTiles"][0], 5);
}

TEST(CampaignScenario, BadDiceFixIsRefusedAndChangesNothing) {
    CampaignScene s;
    // The face is missing, out of range, a string, or not a whole number; each reply must name the
    // field.
    for (const json& bad : {json{{"cmd", "dice.fix"}}, json{{"cmd", "dice.fix"}, {"face", 7}},
                            json{{"cmd", "dice.fix"}, {"face", "3"}}, json{{"cmd", "dice.fix"}, {"face", 2.5}}}) {
        json r = s.Call(bad);
        EXPECT_FALSE(r["ok"].get<bool>()) << bad.dump();
        EXPECT_NE(r["error"].get<std::string>().find("face"), std::string::npos);
    }
    // Still 0, so no refused command left a face fixed for the next roll.
    EXPECT_EQ(s.Call({{"cmd", "campaign"}})["campaign"]["dice"]["fixedFace"], 0);
}

}  // namespace
