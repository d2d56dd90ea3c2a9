// Scripted drive sessions through the drive program: each line's reply must hold what the
// script expects. With TESSEL_DRIVE_PROGRAM set (the page's drive, tests/web/PageDrive.py)
// every session is played by the game built here and by that program too, and each reply of
// the one must be the reply of the other, byte for byte: the same lines play the same game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "scenarios/GameProcess.h"

namespace {

using nlohmann::json;

struct Line {
    const char* send;
    const char* expect;  ///< members the reply must hold (nested objects in part); "" for none
};

struct Session {
    const char* name;
    const char* seed;
    std::vector<Line> lines;
};

/// Where `actual` differs from the members `expected` names ("" when it holds them all).
std::string Mismatch(const json& expected, const json& actual, const std::string& at = "") {
    if (!expected.is_object()) return expected == actual ? "" : at + ": " + actual.dump() + " is not " + expected.dump();
    if (!actual.is_object()) return at + ": " + actual.dump() + " is not an object";
    for (const auto& [key, value] : expected.items()) {
        if (!actual.contains(key)) return at + "." + key + " is missing";
        if (std::string m = Mismatch(value, actual[key], at + "." + key); !m.empty()) return m;
    }
    return "";
}

/// The first place where two replies differ, as a path and both values ("" when equal).
std::string FirstDifference(const json& a, const json& b, const std::string& at = "") {
    if (a.type() == b.type() && (a.is_object() || a.is_array())) {
        if (a.is_array() && a.size() != b.size()) return at + ": " + std::to_string(a.size()) + " against " + std::to_string(b.size()) + " items";
        for (auto it = a.begin(); it != a.end(); ++it) {
            const std::string here = a.is_object() ? at + "." + it.key() : at + "[" + std::to_string(it - a.begin()) + "]";
            if (a.is_object() && !b.contains(it.key())) return here + " is missing";
            if (std::string d = FirstDifference(*it, a.is_object() ? b[it.key()] : b[it - a.begin()], here); !d.empty()) return d;
        }
        if (a.is_object() && a.size() != b.size()) return at + ": members only in the second";
        return "";
    }
    return a == b ? "" : at + ": " + a.dump() + " against " + b.dump();
}

std::vector<std::string> Play(const std::string& program, const Session& s) {
    const std::string err = ::testing::TempDir() + "drive-same-game.err";
    process_test::GameProcess game({"--drive", "--seed", s.seed}, err, {}, program);
    EXPECT_TRUE(game.ok());
    std::vector<std::string> replies;
    for (const Line& l : s.lines) {
        game.Write(std::string(l.send) + "\n");
        const json reply = game.Reply(60000);
        replies.push_back(reply.is_discarded() ? std::string("(no reply)") : reply.dump());
        if (reply.is_discarded()) {
            ADD_FAILURE() << program << " gave no reply to " << l.send << "; its errors: " << process_test::ReadFile(err);
            break;
        }
        if (*l.expect) {
            EXPECT_EQ(Mismatch(json::parse(l.expect), reply), "") << program << ": " << l.send;
        }
    }
    game.CloseInput();
    EXPECT_EQ(game.Wait(60000), 0) << program << " did not end with its input; its errors: " << process_test::ReadFile(err);
    return replies;
}

constexpr const char* kWallClock = R"({"cmd":"clock.set","now":"2026-06-01T10:00:00"})";

const Session kSessions[] = {
    // Each session sets the wall clock first: the two programs start a moment apart.
    {"a game started, set up, cleared and started again", "3", {
        {kWallClock, R"({"ok":true})"},
        {R"({"cmd":"start","mode":"Mode_6X6"})", R"({"ok":true})"},
        {R"({"cmd":"place","tag":"BlockRed","cells":[[5,0],[5,1],[5,2],[5,3],[5,4]]})", R"({"ok":true,"linesCompleted":0})"},
        {R"({"cmd":"place","tag":"BlockBlue","cells":[[5,5]]})", R"({"ok":true,"rows":[5]})"},
        {R"({"cmd":"state"})", R"({"state":{"score":6,"stepMultiplier":1,"totalLinesCompleted":1}})"},
        {R"({"cmd":"advance","seconds":4})", R"({"ok":true})"},
        {R"({"cmd":"state"})", R"({"state":{"shownScore":6}})"},
        {R"({"cmd":"start","mode":"Mode_12X12"})", R"({"ok":true})"},
        {R"({"cmd":"state"})", R"({"state":{"score":0,"boardSize":12}})"},
        {R"({"cmd":"start","mode":"Mode_7X7"})", R"({"ok":false})"},
        {R"({"cmd":"place","tag":"BlockRed","cells":[[0,0],[0,0]]})", R"({"ok":false})"},
        {"not json", R"({"ok":false})"},
    }},
    // Before the drive's first frame nothing has run: the start the drive asks for wins.
    {"a start before the first frame", "1", {
        {kWallClock, R"({"ok":true})"},
        {R"({"cmd":"start","mode":"Mode_8X8"})", R"({"ok":true})"},
        {R"({"cmd":"advance","seconds":0.5})", R"({"ok":true})"},
        {R"({"cmd":"state"})", R"({"state":{"mode":"Mode_8X8","boardSize":8}})"},
    }},
    // The pop-ups of a fresh start come at the frames they come in the drive, the timer runs
    // by the drive's seconds, and a shape dragged through the touch path lands when the gate
    // lets it: each would differ on a page running frames of its own between the lines.
    {"a fresh start's pop-ups, the timer and a drag", "5", {
        {kWallClock, R"({"ok":true})"},
        {R"({"cmd":"screens"})", R"({"stack":[]})"},
        {R"({"cmd":"advance","seconds":0.2})", ""},
        {R"({"cmd":"screens"})", R"({"stack":["HomeScreen"],"popups":[]})"},
        {R"({"cmd":"advance","seconds":3})", ""},
        {R"({"cmd":"screens"})", R"({"top":"DailyRewardScreen"})"},
        {R"({"cmd":"state"})", R"({"ok":true})"},
        {R"({"cmd":"start","mode":"Mode_8X8"})", R"({"ok":true})"},
        {R"({"cmd":"advance","seconds":2.05})", ""},
        {R"({"cmd":"state"})", R"({"state":{"timer":{"running":true}}})"},
        {R"({"cmd":"drag","slot":0,"row":0,"col":0})", R"({"result":"placed"})"},
        {R"({"cmd":"advance","seconds":1.5})", ""},
        {R"({"cmd":"state"})", R"({"ok":true})"},
        {R"({"cmd":"progress","mode":"Mode_8X8"})", R"({"ok":true,"exists":true})"},
        {R"({"cmd":"quit"})", R"({"ok":true})"},
    }},
};

TEST(DriveSameGame, ScriptedSessionsGetTheirRepliesAndTheDriveProgramsAgree) {
    const std::string game = std::string(TESSEL_BINARY_DIR) + "/tessel";
    const std::string other = process_test::DriveProgram();
    for (const Session& s : kSessions) {
        SCOPED_TRACE(s.name);
        const std::vector<std::string> here = Play(game, s);
        if (other == game) continue;
        const std::vector<std::string> there = Play(other, s);
        ASSERT_EQ(here.size(), there.size());
        for (size_t i = 0; i < here.size(); ++i)
            EXPECT_EQ(FirstDifference(json::parse(there[i], nullptr, false), json::parse(here[i], nullptr, false)), "")
                << other << " against the game, at " << s.lines[i].send;
    }
}

}  // namespace
