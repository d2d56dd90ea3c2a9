// The drive protocol's saved games, bombs and timer.
#include <gtest/gtest.h>

#include "app/Drive.h"
#include "scenarios/CoreScene.h"
#include "scenarios/NoPopups.h"

using nlohmann::json;

namespace {

struct DriveSave : core_test::CoreScene, ::testing::Test {
    // CoreScene is a base class, so rt is already built when this member takes it.
    tessel::app::Drive drive{rt};
    DriveSave() { scenario_test::DismissStartUpPopups(rt); }  // the timer counts only the game in front
    // A reply that is not valid JSON makes parse throw, which fails the test.
    json Send(const std::string& line) { return json::parse(drive.HandleLine(line)); }
    json State() { return Send(R"({"cmd":"state"})")["state"]; }
};

TEST_F(DriveSave, ProgressBombsAndTimer) {
    // Asking for a game never saved is not an error: ok is true and exists is false.
    json r = Send(R"({"cmd":"progress","mode":"Mode_6X6"})");
    ASSERT_TRUE(r["ok"]) << r;
    EXPECT_EQ(r["exists"], false);
    EXPECT_TRUE(r["progress"].is_null());

    ASSERT_TRUE(Send(R"({"cmd":"start","mode":"Mode_6X6"})")["ok"]);
    Send(R"({"cmd":"place","tag":"BlockRed","cells":[[2,2]]})");
    // Nothing is placed after the bomb, and the state read below expects its counter still at 3.
    Cell(4, 4).PlaceBomb(3);
    Send(R"({"cmd":"advance","seconds":1.1})");
    r = Send(R"({"cmd":"progress","mode":"Mode_6X6"})");
    EXPECT_EQ(r["exists"], true);
    EXPECT_EQ(r["key"], "gameProgress_Mode_6X6");
    ASSERT_TRUE(r["progress"].is_object()) << r;
    EXPECT_EQ(r["progress"]["gridData"].size(), 6u);
    // rfind from position 0 can match only at the start, so this is a prefix test. It needs the
    // raw text because json sorts its keys when parsed.
    EXPECT_EQ(r["text"].get<std::string>().rfind(R"({"multiplayers":)", 0), 0u) << "the stored text as written";
    EXPECT_FALSE(r.contains("problem"));

    json st = State();
    EXPECT_EQ(st["bombs"], json::parse(R"([{"row":4,"col":4,"counter":3}])"));
    EXPECT_EQ(st["timer"]["running"], false);
    EXPECT_EQ(st["timer"]["shown"], false);

    ASSERT_TRUE(Send(R"({"cmd":"start","mode":"Mode_8X8"})")["ok"]);
    // 2.05 s takes exactly 2 off the timer; the spare 0.05 keeps the second tick off the boundary.
    Send(R"({"cmd":"advance","seconds":2.05})");
    st = State();
    EXPECT_EQ(st["timer"]["running"], true);
    EXPECT_EQ(st["timer"]["remaining"], st["timer"]["max"].get<float>() - 2);
    // The bomb from the 6X6 game must not carry over.
    EXPECT_EQ(st["bombs"], json::array());

    // Valid JSON with a wrongly typed score: the reply still returns the parsed object, with the
    // problem beside it.
    Send(R"({"cmd":"prefs.set","key":"gameProgress_Mode_9X9","string":"{\"score\":\"high\"}"})");
    r = Send(R"({"cmd":"progress","mode":"Mode_9X9"})");
    EXPECT_EQ(r["progress"], json::parse(R"({"score":"high"})"));
    EXPECT_EQ(r["problem"], "score is not a whole number from -2147483648 to 2147483647");

    r = Send(R"({"cmd":"progress","mode":"Mode_7X7"})");
    EXPECT_FALSE(r["ok"]);
    EXPECT_NE(r["error"].get<std::string>().find("Mode_9X9"), std::string::npos) << "names the modes";
}

}  // namespace
