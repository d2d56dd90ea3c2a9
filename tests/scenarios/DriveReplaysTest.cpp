// The drive protocol's replays: the game being played comes back from its code to the same
// board and score, a bad code is refused with its reason, and a date has its daily seed.
#include <gtest/gtest.h>

#include "app/Bot.h"
#include "app/BotView.h"
#include "app/Drive.h"
#include "app/Replays.h"
#include "scenarios/CoreScene.h"
#include "scenarios/NoPopups.h"
#include "rules/RecordPlay.h"

using nlohmann::json;
namespace rules = tessel::rules;

namespace {

// Commands go in as text and replies are parsed back from text, so the tests cover the drive's own
// parsing and printing. GoogleTest builds a new fixture for each test, so no game carries over
// from one to the other.
struct DriveReplays : core_test::CoreScene, ::testing::Test {
    tessel::app::Drive drive{rt};
    json Send(const json& cmd) { return json::parse(drive.HandleLine(cmd.dump())); }
    json State() { return Send({{"cmd", "state"}})["state"]; }
};

// Plays a game through the drive, takes its replay code, then plays that code on a bare rules
// match and compares the two. The match shares no state with the live game, so agreement has to
// come from the code itself.
TEST_F(DriveReplays, TheGameBeingPlayedComesBackFromItsCode) {
    // A far level, so its target is out of reach: no level card comes between the moves.
    Send({{"cmd", "prefs.set"}, {"key", "currentLevel_Mode_9X9"}, {"int", 1000}});
    Send({{"cmd", "prefs.set"}, {"key", "tutorialShown"}, {"int", 1}});
    scenario_test::DismissStartUpPopups(rt);
    ASSERT_TRUE(Send({{"cmd", "start"}, {"mode", "Mode_9X9"}})["ok"]);
    Send({{"cmd", "advance"}, {"seconds", 1.0}});
    tessel::app::Bot bot(tessel::app::Bot::Kind::Greedy, 3);
    int placed = 0;
    // Up to 14 moves; the bot may run out of moves sooner, and the check after the loop then
    // demands at least 9, so that the replay is not trivially short.
    for (int i = 0; i < 14; ++i) {
        // Read afresh each turn, because the last placement changed both the board and the shapes
        // the bot chooses from.
        const json st = State();
        const std::optional<tessel::app::Bot::Move> move =
            bot.Choose(tessel::app::BoardFromState(st), tessel::app::ShapesFromState(st), {});
        if (!move) break;
        json drag{{"cmd", "drag"}, {"row", move->firstRow}, {"col", move->firstColumn}};
        // The slot is a string for the pocket and a number otherwise; wrapping both in json gives
        // the conditional a single type.
        drag["slot"] = move->pocket ? json("pocket") : json(move->slot);
        const json d = Send(drag);
        ASSERT_TRUE(d["ok"]) << d;
        // Lets the game run on for a second after the drop, before the next state is read.
        Send({{"cmd", "advance"}, {"seconds", 1.0}});
        ++placed;
    }
    ASSERT_GT(placed, 8);
    const json r = Send({{"cmd", "replay.record"}});
    ASSERT_TRUE(r["ok"]) << r;
    EXPECT_EQ(r["mode"], "Mode_9X9");
    EXPECT_EQ(r["moves"], placed);

    rules::Replay replay;
    tessel::app::ModeData data;
    // Fills both the replay and the mode's data; the seed, rules and catalogue used below all come
    // from the code, not from the live game.
    ASSERT_EQ(tessel::app::OpenReplayCode(r["code"], replay, data), rules::CodeProblem::None) << r["code"];
    tessel::app::SeededStreams streams(replay.seed);
    rules::Match match(data.rules, data.catalogue, streams);
    ASSERT_TRUE(rules::PlayRecord(replay.record, match));
    const json st = State();
    // Only the score and which of the 81 cells are filled are compared, not what fills them.
    EXPECT_EQ(match.Score().score, st["score"].get<int64_t>());
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col)
            EXPECT_EQ(match.GetBoard().filled.Test(rules::Bits::Index(row, col)), st["board"][row][col]["isFilled"].get<bool>())
                << row << "," << col;

    // A game without an end yet is no error: the command succeeds and reports that nothing was
    // found.
    const json tp = Send({{"cmd", "replay.turningPoint"}, {"code", r["code"]}});
    EXPECT_TRUE(tp["ok"]) << tp;
    EXPECT_EQ(tp["found"], false) << "the game is still going";
}

// No game is started here, which the two "no game is being played" cases rely on. Each error is a
// fragment to be found in the reply; 2026 is not a leap year, so 29 February must be refused.
TEST_F(DriveReplays, BadCodesAndDatesAreRefusedWithTheirReason) {
    const struct {
        json cmd;
        const char* error;
    } cases[] = {
        {{{"cmd", "replay.turningPoint"}, {"code", "Ax"}}, "damaged"},
        {{{"cmd", "replay.turningPoint"}, {"code", "Qabcdefgh"}}, "of an unknown version"},
        {{{"cmd", "replay.turningPoint"}, {"code", 5}}, "\"code\" must be"},
        {{{"cmd", "replay.turningPoint"}}, "no game is being played"},
        {{{"cmd", "replay.record"}}, "no game is being played"},
        {{{"cmd", "daily.seed"}, {"year", 2026}, {"month", 2}, {"day", 29}}, "2026-2-29 is not a calendar date"},
        {{{"cmd", "daily.seed"}, {"year", 2026}, {"month", "3"}, {"day", 1}}, "\"month\" must be a whole number"},
    };
    for (const auto& c : cases) {
        const json r = Send(c.cmd);
        EXPECT_FALSE(r["ok"]) << c.cmd;
        EXPECT_NE(r.value("error", "").find(c.error), std::string::npos) << r;
    }
    const json r = Send({{"cmd", "daily.seed"}, {"year", 2027}, {"month", 1}, {"day", 1}});
    ASSERT_TRUE(r["ok"]) << r;
    // The seed travels as a string: at about 8e18 it is far above 2^53, where a JSON reader that
    // keeps numbers as doubles would lose its last digits.
    EXPECT_EQ(r["seed"], "7991137404639329364") << "the seed of that date, as the rules pin it";
}

}  // namespace
