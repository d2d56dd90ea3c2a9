// The drive protocol's bounds: a line too long or nested too deeply gets an error reply and
// the session goes on, and an oversized line is never held in memory whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/Drive.h"
#include "scenarios/CoreScene.h"
#include "scenarios/GameProcess.h"

using nlohmann::json;
using tessel::app::Drive;

namespace {

std::string Nested(int arrays) { return std::string(static_cast<size_t>(arrays), '[') + std::string(static_cast<size_t>(arrays), ']'); }

struct DriveLimits : core_test::CoreScene, ::testing::Test {
    Drive drive{rt};
    json Send(const std::string& line) { return json::parse(drive.HandleLine(line)); }
};

TEST_F(DriveLimits, LinesBeyondTheBoundsAreRefusedAndTheSessionGoesOn) {
    struct Case {
        std::string line;
        const char* mentions;  // nullptr: accepted
    };
    const std::string padded = R"({"cmd":"objects","pad":")";
    const Case cases[] = {
        {padded + std::string(Drive::kMaxLineBytes, ' ') + "\"}", "longer than 1048576 bytes"},
        {padded + std::string(Drive::kMaxLineBytes - padded.size() - 2, ' ') + "\"}", nullptr},
        // The command object is one level: 256 in all is the deepest accepted.
        {R"({"cmd":"objects","x":)" + Nested(Drive::kMaxDepth) + "}", "deeper than 256 levels"},
        {R"({"cmd":"objects","x":)" + Nested(Drive::kMaxDepth - 1) + "}", nullptr},
        {Nested(100000), "deeper than 256 levels"},
        // Brackets inside strings are text, not nesting.
        {R"({"cmd":"objects","x":")" + std::string(1000, '[') + R"(\"[{"})", nullptr},
    };
    for (const Case& k : cases) {
        const json r = Send(k.line);
        EXPECT_EQ(r["ok"], k.mentions == nullptr) << k.line.substr(0, 80) << " → " << r.dump().substr(0, 200);
        if (k.mentions) {
            EXPECT_NE(r.value("error", "").find(k.mentions), std::string::npos) << r;
        }
        EXPECT_TRUE(Send(R"({"cmd":"screens"})")["ok"]) << "the session goes on after " << k.line.substr(0, 80);
    }
}

TEST(DriveReadLine, AnOversizedLineIsSkippedToItsEndWithoutBeingKept) {
    std::istringstream in(std::string(3 * Drive::kMaxLineBytes, 'x') + "\n{\"cmd\":\"objects\"}\r\n\nlast");
    std::string line;
    ASSERT_TRUE(Drive::ReadLine(in, line));
    EXPECT_EQ(line.size(), Drive::kMaxLineBytes + 1) << "enough to know it is too long, and no more";
    EXPECT_LE(line.capacity(), 2 * Drive::kMaxLineBytes);
    ASSERT_TRUE(Drive::ReadLine(in, line));
    EXPECT_EQ(line, "{\"cmd\":\"objects\"}\r");
    ASSERT_TRUE(Drive::ReadLine(in, line));
    EXPECT_EQ(line, "");
    ASSERT_TRUE(Drive::ReadLine(in, line));
    EXPECT_EQ(line, "last") << "a last line without its newline still counts";
    EXPECT_FALSE(Drive::ReadLine(in, line));
}

// The real program, handed a 100 MB command it once parsed whole (taking gigabytes), answers
// it with an error, answers the next command, and grows by far less than the line.
TEST(DriveLimitsProcess, AHundredMegabyteLineCostsNoMoreMemoryThanAnyOther) {
    // The line is written a megabyte at a time: this process never holds it either, so the
    // child (forked from it) starts no larger than the plain one.
    const std::string errors = (std::filesystem::temp_directory_path() / ("tessel-limits-" + std::to_string(getpid()))).string();
    auto peakAfter = [&](bool hugeLine, json& refused, json& next) {
        process_test::GameProcess child({"--drive", "--seed", "1"}, errors);
        EXPECT_TRUE(child.ok());
        if (hugeLine) {
            std::string chunk;
            while (chunk.size() < (1u << 20)) chunk += "0,";
            EXPECT_TRUE(child.Write(R"({"cmd":"objects","pad":[)"));
            for (int i = 0; i < 100; ++i) EXPECT_TRUE(child.Write(chunk));
            EXPECT_TRUE(child.Write("0]}\n"));
            refused = child.Reply();
        }
        next = child.Call({{"cmd", "screens"}});
        child.Send({{"cmd", "quit"}});
        EXPECT_EQ(child.Wait(), 0) << process_test::ReadFile(errors);
        return child.PeakKilobytes();
    };
    json refused, next;
    const long plain = peakAfter(false, refused, next);
    ASSERT_TRUE(next.value("ok", false)) << next;
    const long withLine = peakAfter(true, refused, next);
    EXPECT_EQ(refused.value("ok", true), false) << refused;
    EXPECT_NE(refused.value("error", "").find("longer than"), std::string::npos) << refused;
    EXPECT_TRUE(next.value("ok", false)) << next;
    std::filesystem::remove(errors);
    EXPECT_LT(withLine - plain, 16 * 1024) << "peak " << plain << " kB without the line, " << withLine << " kB with it";
}

}  // namespace
