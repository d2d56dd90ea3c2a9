// The drive protocol's sessions: setting and stepping the fake clock, going to the background
// and back, and reading sessions, the daily strip and the review prompt.
#include <gtest/gtest.h>

#include "app/Drive.h"
#include "app/Host.h"

using nlohmann::json;

namespace {

// Moves a fake clock through drive commands and checks what the game then reports about sessions,
// the daily strip and the review prompt. Each test has its own Host, and the Drive works on that
// host's runtime, so host must be declared before drive. Two kinds of time are in play: "advance"
// runs the game, while "clock.advance" shifts the clock, here while the game is in the background.
struct DriveSessions : ::testing::Test {
    tessel::app::Host host{tessel::app::HostOptions{.dataDir = "", .seed = 1}};
    tessel::app::Drive drive{host.runtime()};
    json Send(const std::string& line) { return json::parse(drive.HandleLine(line)); }
};

TEST_F(DriveSessions, BadClockInputIsRefusedWithAReasonAndChangesNothing) {
    ASSERT_TRUE(Send(R"({"cmd":"clock.set","now":"2026-12-22T10:00:00"})")["ok"]);
    // The clock.set inputs are a day that does not exist, text that is no date, a number and a
    // missing value; the clock.advance ones are seconds given as text and a number far too large.
    for (const char* bad : {R"({"cmd":"clock.set","now":"2026-02-30T10:00:00"})", R"({"cmd":"clock.set","now":"tomorrow"})",
                            R"({"cmd":"clock.set","now":5})", R"({"cmd":"clock.set"})",
                            R"({"cmd":"clock.advance","seconds":"60"})", R"({"cmd":"clock.advance","seconds":1e300})"}) {
        json r = Send(bad);
        EXPECT_FALSE(r["ok"]) << bad;
        EXPECT_FALSE(r["error"].get<std::string>().empty()) << bad;
    }
    // Read once after all six refusals, so a change made by any of them would show here.
    EXPECT_EQ(Send(R"({"cmd":"state"})")["state"]["clock"]["now"], "2026-12-22T10:00:00");
}

TEST_F(DriveSessions, AwayTwoMinutesIsANewSessionAndTheStripAndStarsRead) {
    Send(R"({"cmd":"clock.set","now":"2026-12-22T10:00:00"})");
    Send(R"({"cmd":"advance","seconds":1.6})");
    json s = Send(R"({"cmd":"sessions"})")["sessions"];
    EXPECT_EQ(s["count"], 1);
    EXPECT_EQ(s["today"], 1);
    EXPECT_EQ(s["firstOpen"], "2026-12-22T10:00:00");
    json d = Send(R"({"cmd":"daily"})")["daily"];
    EXPECT_EQ(d["shown"], true);
    EXPECT_EQ(d["streakDay"], 1);
    ASSERT_EQ(d["strip"].size(), 7u);
    EXPECT_EQ(d["strip"][0], (json{{"day", 1}, {"amount", 10}, {"status", "today"}}));
    EXPECT_EQ(d["strip"][6]["status"], "locked");

    Send(R"({"cmd":"tap","object":"BtnContinue"})");
    Send(R"({"cmd":"advance","seconds":0.5})");
    EXPECT_TRUE(Send(R"({"cmd":"app.background"})")["clock"]["inBackground"]);
    Send(R"({"cmd":"clock.advance","seconds":121})");
    Send(R"({"cmd":"app.foreground"})");
    Send(R"({"cmd":"advance","seconds":0.6})");
    s = Send(R"({"cmd":"state"})")["state"]["sessions"];
    EXPECT_EQ(s["count"], 2);
    // The last access is when the game went away, not when it came back: 1.6 s and 0.5 s had run
    // by then, and 10:00:02.1 is kept as whole seconds. The 121 s away are not in it.
    EXPECT_EQ(s["lastAccess"], "2026-12-22T10:00:02");

    // The third session brings the review prompt; tapping the seventh half star rates 3.5.
    Send(R"({"cmd":"app.background"})");
    Send(R"({"cmd":"clock.advance","seconds":300})");
    Send(R"({"cmd":"app.foreground"})");
    Send(R"({"cmd":"advance","seconds":0.6})");
    json r = Send(R"({"cmd":"review"})")["review"];
    EXPECT_EQ(r["shown"], true);
    EXPECT_EQ(r["rated"], false);
    // The star names count from zero, so the suffix 6 is the seventh half star: 7 × 0.5 = 3.5.
    ASSERT_TRUE(Send(R"({"cmd":"tap","object":"img-star-6"})")["ok"]);
    EXPECT_FLOAT_EQ(Send(R"({"cmd":"review"})")["review"]["rating"].get<float>(), 3.5f);
}

}  // namespace
