// Replays on this game's designer data: a simulated game of every mode, kept as its levels'
// codes, plays the same moves again from them; a code for other designer data opens nothing;
// and a lost game's turning point is the latest placement another would have outlived.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/Bot.h"
#include "app/Replays.h"
#include "app/RulesGame.h"
#include "app/TurningPoint.h"
#include "rules/Levels.h"

namespace {

using tessel::app::Bot;
using tessel::app::ModeData;
using tessel::app::RulesGame;
using tessel::app::SimGameResult;
using tessel::app::SimOptions;
namespace rules = tessel::rules;

TEST(Replay, ASimulatedGameComesBackFromItsCodesAndPlaysTheSameMoves) {
    const struct {
        GameMode mode;
        Bot::Kind bot;
        uint64_t seed;
    } cases[] = {
        {Mode_6X6, Bot::Kind::Careful, 3}, {Mode_8X8, Bot::Kind::Smart, 8},   {Mode_9X9, Bot::Kind::Greedy, 11},
        {Mode_9X9, Bot::Kind::Smart, 4},   {Mode_12X12, Bot::Kind::Greedy, 2}, {MetaGame, Bot::Kind::Random, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(GameModeName(c.mode) + " " + Bot::Name(c.bot) + " seed " + std::to_string(c.seed));
        SimOptions o;
        o.mode = c.mode;
        o.bot = c.bot;
        o.acceptRescue = true;
        o.moveCap = 400;
        SimGameResult result;
        std::vector<rules::Replay> levels;
        std::string error;
        ASSERT_TRUE(RulesGame::Play(o, c.seed, result, error, &levels)) << error;
        ASSERT_FALSE(levels.empty());
        std::vector<rules::Replay> back;
        for (const rules::Replay& level : levels) {
            rules::Replay opened;
            ModeData data;
            ASSERT_EQ(tessel::app::OpenReplayCode(rules::EncodeReplay(level), opened, data), rules::CodeProblem::None);
            EXPECT_EQ(opened, level);
            back.push_back(opened);
        }
        uint64_t hash = 0;
        ASSERT_TRUE(RulesGame::MovesHashOf(back, result.end, hash, error)) << error;
        EXPECT_EQ(hash, result.movesHash) << result.moves << " moves, " << levels.size() << " levels";
    }
}

TEST(Replay, ACodeForOtherDesignerDataOpensNothing) {
    SimOptions o;
    o.mode = Mode_9X9;
    o.moveCap = 30;
    SimGameResult result;
    std::vector<rules::Replay> levels;
    std::string error;
    ASSERT_TRUE(RulesGame::Play(o, 1, result, error, &levels)) << error;
    rules::Replay changed = levels.front();
    ++changed.record.fingerprint;
    rules::Replay tutorial = levels.front();
    tutorial.mode = Tutorial;
    rules::Replay unknown = levels.front();
    unknown.mode = 77;
    rules::Replay otherMode = levels.front();
    otherMode.mode = Mode_6X6;
    for (const rules::Replay& r : {changed, tutorial, unknown, otherMode}) {
        rules::Replay out;
        ModeData data;
        EXPECT_EQ(tessel::app::OpenReplayCode(rules::EncodeReplay(r), out, data), rules::CodeProblem::OtherData) << r.mode;
        EXPECT_TRUE(out.record.steps.empty()) << "nothing is opened";
    }
}

/// A 4 × 4 board dealt only 2 × 2 squares, one at a time: squares on the quarters clear two
/// lines every second move for ever, and a square in the middle leaves no room for the next
/// (nor for the one after it, once that one is in the pocket).
ModeData Squares() {
    ModeData d;
    d.rules.boardSize = 4;
    d.rules.subGrid = 9;
    d.rules.traySlots = 1;
    d.rules.allowRescue = false;
    std::string error;
    d.catalogue = {{*rules::Shape::FromCells({{0, 0}, {0, 1}, {1, 0}, {1, 1}}, error), 1}};
    d.fingerprint = rules::Fingerprint(d.rules, d.catalogue);
    return d;
}

TEST(TurningPoint, TheLatestPlacementAnotherWouldHaveOutlivedIsFound) {
    const ModeData data = Squares();
    tessel::app::SeededStreams streams(9);
    rules::Match match(data.rules, data.catalogue, streams);
    // A level whose target is out of reach: only the board can end the game.
    match.NewGame(rules::kLastLevel);
    for (auto [row, column] : {std::pair{0, 0}, {0, 2}, {1, 1}}) {
        ASSERT_TRUE(match.Place({false, 0}, row, column).placed);
        match.Refill();
    }
    // The next square fits nowhere either: it goes into the pocket, and the game is over.
    ASSERT_TRUE(match.Park(0));
    match.Refill();
    ASSERT_EQ(match.Check().ending, rules::Ending::GridFilled);
    const std::optional<tessel::app::TurningPoint> tp = tessel::app::FindTurningPoint(match.Record(), data, 9);
    ASSERT_TRUE(tp);
    EXPECT_EQ(tp->move, 2) << "the square in the middle, after two that cleared the top";
    EXPECT_EQ(tp->played.row, 1);
    EXPECT_EQ(tp->played.column, 1);
    EXPECT_FALSE(tp->better.row == 1 && tp->better.column == 1);
    EXPECT_EQ(tp->playedMoves, 2) << "the square and the park";
    EXPECT_EQ(tp->betterMoves, 2 + tessel::app::kTurningPointMoves);
    EXPECT_FALSE(tp->reachesTarget);
    EXPECT_TRUE(tp->before.filled.None()) << "the board as it was before it";

    // A game still going has none.
    tessel::app::SeededStreams again(9);
    rules::Match going(data.rules, data.catalogue, again);
    going.NewGame(rules::kLastLevel);
    ASSERT_TRUE(going.Place({false, 0}, 0, 0).placed);
    EXPECT_FALSE(tessel::app::FindTurningPoint(going.Record(), data, 9));
}

}  // namespace

namespace {

/// The program's exit status and what it printed.
int RunTessel(const std::string& args, std::string& out) {
    const std::string cmd = std::string(TESSEL_BINARY_DIR) + "/tessel " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    return WEXITSTATUS(pclose(p));
}

TEST(ReplayCommandLine, ASoundCodeIsCheckedAndABadOneSaysWhyAndExitsTwo) {
    SimOptions o;
    o.mode = Mode_12X12;
    o.moveCap = 20;
    SimGameResult result;
    std::vector<rules::Replay> levels;
    std::string error;
    ASSERT_TRUE(RulesGame::Play(o, 7, result, error, &levels)) << error;
    const std::string code = rules::EncodeReplay(levels.front());
    rules::Replay other = levels.front();
    ++other.record.fingerprint;
    const struct {
        std::string code;
        int status;
        std::string says;
    } cases[] = {
        {code, 0, "a replay of Mode_12X12, " + std::to_string(levels.front().record.Moves()) + " moves: the code is sound"},
        {code.substr(0, code.size() - 2), 2, "damaged"},
        {"B" + code.substr(1), 2, "of an unknown version"},
        {rules::EncodeReplay(other), 2, "for other designer data"},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_EQ(RunTessel("--replay " + c.code, out), c.status) << out;
        EXPECT_NE(out.find(c.says), std::string::npos) << out;
    }
}

}  // namespace
