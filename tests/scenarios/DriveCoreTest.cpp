// The drive protocol's game session: start a mode, place blocks, read the board and score.
#include <gtest/gtest.h>

#include "app/Drive.h"
#include "scenarios/CoreScene.h"

using nlohmann::json;

namespace {

// Drives the game through the text protocol: a JSON command line goes to the drive, the reply is
// parsed back, and the checks read the game from the "state" reply, not from its objects. The
// fixture builds the headless scene first, since the drive is bound to that scene's runtime. Game
// time moves when an "advance" command asks for it, so effects that take time are checked after
// one. The last test does without the fixture because it needs a host on which no frame has run
// yet.
struct DriveCore : core_test::CoreScene, ::testing::Test {
    tessel::app::Drive drive{rt};
    json Send(const std::string& line) { return json::parse(drive.HandleLine(line)); }
    json State() { return Send(R"({"cmd":"state"})")["state"]; }
};

TEST_F(DriveCore, StartPlaceAndRead) {
    ASSERT_TRUE(Send(R"({"cmd":"start","mode":"Mode_6X6"})")["ok"]);
    json st = State();
    EXPECT_EQ(st["mode"], "Mode_6X6");
    EXPECT_EQ(st["boardSize"], 6);
    EXPECT_EQ(st["subGridSize"], 3);
    ASSERT_EQ(st["board"].size(), 6u);
    ASSERT_EQ(st["board"][0].size(), 6u);
    // Points into st, so it holds only until st is assigned the next state.
    const json& cell = st["board"][0][0];
    for (const char* key : {"isFilled", "isAvailable", "isBomb", "isHole", "multiplier", "assignedSpriteTag"})
        EXPECT_TRUE(cell.contains(key)) << key;
    EXPECT_EQ(st["cubesMax"], 1);

    // Five of the row's six cells: column 5 stays free, so no line is completed and the step
    // multiplier stays 0.
    json r = Send(R"({"cmd":"place","tag":"BlockRed","cells":[[5,0],[5,1],[5,2],[5,3],[5,4]]})");
    ASSERT_TRUE(r["ok"]) << r;
    EXPECT_EQ(r["linesCompleted"], 0);
    st = State();
    EXPECT_EQ(st["board"][5][0]["assignedSpriteTag"], "BlockRed");
    EXPECT_EQ(st["board"][5][0]["isAvailable"], false);
    EXPECT_EQ(st["stepMultiplier"], 0);

    // The sixth cell completes row 5; the reply lists completed rows by index.
    r = Send(R"({"cmd":"place","tag":"BlockBlue","cells":[[5,5]]})");
    EXPECT_EQ(r["rows"], json::array({5}));
    st = State();
    EXPECT_EQ(st["score"], 6);
    EXPECT_EQ(st["stepMultiplier"], 1);
    EXPECT_EQ(st["comboMultiplier"], 1);
    EXPECT_EQ(st["totalLinesCompleted"], 1);
    EXPECT_EQ(st["board"][5][3]["multiplier"], 2);
    EXPECT_EQ(st["cubesMax"], 2);
    // The score is already 6 before this; the shown score and the emptied cells are checked once
    // the clearing has had time to run.
    Send(R"({"cmd":"advance","seconds":4})");
    st = State();
    EXPECT_EQ(st["shownScore"], 6);
    EXPECT_EQ(st["board"][5][5]["isFilled"], false);
    // Sub-grids are 3 by 3, two across: row 5, column 5 gives (5 / 3) * 2 + 5 / 3 = 3, while
    // column 2 below falls in sub-grid 2.
    EXPECT_EQ(st["board"][5][5]["assignedSpriteTag"], "TileA") << "sub-grid 3 has the first tile style";
    EXPECT_EQ(st["board"][5][2]["assignedSpriteTag"], "TileB");

    // Starting again clears the running game first.
    ASSERT_TRUE(Send(R"({"cmd":"start","mode":"Mode_12X12"})")["ok"]);
    st = State();
    // The game before had a score of 6 and one line, so the zeros show that nothing carried over.
    EXPECT_EQ(st["board"].size(), 12u);
    EXPECT_EQ(st["score"], 0);
    EXPECT_EQ(st["totalLinesCompleted"], 0);
}

TEST_F(DriveCore, BadCommandsSayWhatIsWrongAndChangeNothing) {
    struct Case {
        const char* line;
        const char* mentions;
    };
    // Some placements pair a free cell with a bad one, such as [0,0] with [9,9], so a command that
    // filled cells before checking them all would leave a mark.
    const Case cases[] = {
        {R"({"cmd":"start","mode":"Mode_7X7"})", "unknown mode"},
        {R"({"cmd":"start"})", "\"mode\""},
        {R"({"cmd":"place","tag":"Block-Red","cells":[[0,0]]})", "never contain"},
        {R"({"cmd":"place","tag":"NoSuchTag","cells":[[0,0]]})", "no sprite tag"},
        {R"({"cmd":"place","cells":[[0,0]]})", "\"tag\""},
        {R"({"cmd":"place","tag":"BlockRed","cells":[]})", "\"cells\""},
        {R"({"cmd":"place","tag":"BlockRed","cells":[[0]]})", "[row, column]"},
        {R"({"cmd":"place","tag":"BlockRed","cells":[[0,0],[9,9]]})", "not on the board"},
        {R"({"cmd":"place","tag":"BlockRed","cells":[[0,0],[0,0]]})", "twice"},
        {R"({"cmd":"place","tag":"BlockRed","cells":[[-1,0]]})", "not on the board"},
    };
    Send(R"({"cmd":"start","mode":"Mode_6X6"})");
    for (const Case& k : cases) {
        json r = Send(k.line);
        EXPECT_FALSE(r["ok"]) << k.line;
        EXPECT_NE(r.value("error", "").find(k.mentions), std::string::npos) << k.line << " → " << r;
    }
    // All the cases ran on this one game, so a single block left by any of them shows here.
    json st = State();
    for (const auto& row : st["board"])
        for (const auto& cell : row) EXPECT_TRUE(cell["isAvailable"].get<bool>());
    Send(R"({"cmd":"place","tag":"BlockRed","cells":[[0,0]]})");
    json r = Send(R"({"cmd":"place","tag":"BlockRed","cells":[[0,0]]})");
    EXPECT_NE(r.value("error", "").find("not free"), std::string::npos) << r;
}

// A "start" that comes before the first frame is the game that plays.
TEST(DriveCoreFirstFrame, StartBeforeTheFirstFrameWins) {
    // No time is advanced before the start command, unlike in the fixture, whose constructor runs
    // 0.2 s first.
    tessel::app::Host host{tessel::app::HostOptions{.dataDir = "", .seed = 1}};
    tessel::app::Drive drive{host.runtime()};
    ASSERT_TRUE(json::parse(drive.HandleLine(R"({"cmd":"start","mode":"Mode_8X8"})"))["ok"]);
    drive.HandleLine(R"({"cmd":"advance","seconds":0.5})");
    json st = json::parse(drive.HandleLine(R"({"cmd":"state"})"))["state"];
    EXPECT_EQ(st["mode"], "Mode_8X8");
    EXPECT_EQ(st["board"].size(), 8u);
    // 8 * 8 = 64 blocks in the whole scene: a second board built by start-up would raise the
    // count.
    EXPECT_EQ(host.runtime().scene().FindObjectsOfType<Tessel::Block>().size(), 64u);
}

}  // namespace
