// The simulator: a seed repeats its games exactly (in one process or in workers), both bots
// play whole games through the real scene, the bot picks what clears most, and the command
// line refuses wrong values.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/Bot.h"
#include "app/CommandLine.h"
#include "app/Simulator.h"
#include "core/GamePlayUI.h"
#include "core/ScoreManager.h"
#include "engine/Engine.h"
#include "mechanics/CubesPanel.h"
#include "mechanics/RollcastDiceRoll.h"

namespace {

using tessel::app::Bot;
using tessel::app::SimGameResult;
using tessel::app::SimOptions;
using tessel::app::Simulator;

nlohmann::json Summary(SimOptions o) {
    std::vector<SimGameResult> results;
    std::string error;
    EXPECT_TRUE(Simulator::Run(o, results, error)) << error;
    nlohmann::json j = Simulator::Summarize(o, results, 1.0);
    j.erase("seconds");
    j.erase("gamesPerSecond");
    return j;
}

TEST(Simulator, SameSeedSameGamesInOneProcessOrInWorkers) {
    SimOptions o;
    o.games = 2;
    o.mode = Mode_9X9;
    o.seed = 5;
    o.moveCap = 60;
    const nlohmann::json first = Summary(o);
    EXPECT_EQ(first, Summary(o));
    o.jobs = 2;
    EXPECT_EQ(first, Summary(o));
    EXPECT_EQ(first["games"], 2);
    o.seed = 6;
    o.jobs = 1;
    EXPECT_NE(first["moves"], Summary(o)["moves"]) << "another seed should give other games";
}

TEST(Simulator, BothBotsPlayWholeGamesAcrossLevels) {
    for (Bot::Kind kind : {Bot::Kind::Greedy, Bot::Kind::Random})
        for (GameMode mode : {Mode_6X6, Mode_9X9}) {
            SCOPED_TRACE(std::string(Bot::Name(kind)) + " " + GameModeName(mode));
            SimOptions o;
            o.mode = mode;
            o.bot = kind;
            SimGameResult r;
            std::string error;
            ASSERT_TRUE(Simulator::PlayGame(o, 0, nullptr, r, error)) << error;
            EXPECT_GT(r.moves, 0);
            EXPECT_TRUE(r.end == "GRID_FILLED" || r.end == "TIME_OVER" || r.end == "BOMB_BLAST") << r.end;
            EXPECT_LE(r.rescues, 1) << "a game offers its rescue once at most";
        }
}

TEST(Simulator, TakingTheRescuePlaysOnAndTheCapStopsAGame) {
    SimOptions o;
    o.mode = Mode_6X6;
    o.acceptRescue = true;
    SimGameResult declined, accepted, capped;
    std::string error;
    o.acceptRescue = false;
    ASSERT_TRUE(Simulator::PlayGame(o, 0, nullptr, declined, error)) << error;
    o.acceptRescue = true;
    ASSERT_TRUE(Simulator::PlayGame(o, 0, nullptr, accepted, error)) << error;
    // The rescue is offered only where the game has a screen for it; a taken rescue plays on.
    // (Each rescue taken lets the game reach further levels, which may offer theirs.)
    EXPECT_EQ(accepted.rescues > 0, declined.rescues > 0);
    EXPECT_NE(accepted.end, "STUCK");
    EXPECT_NE(declined.end, "STUCK");
    if (accepted.rescues > 0) EXPECT_GT(accepted.moves, declined.moves);
    else EXPECT_EQ(accepted.moves, declined.moves);
    o.moveCap = 5;
    ASSERT_TRUE(Simulator::PlayGame(o, 0, nullptr, capped, error)) << error;
    EXPECT_EQ(capped.moves, 5);
    EXPECT_EQ(capped.end, "MOVE_CAP");
    const nlohmann::json j = Simulator::Summarize(o, {capped}, 1.0);
    EXPECT_EQ(j["cappedGames"], 1);
}

// A stage that hands out six rolls keeps the meta screen busy for longer than the simulator's
// stuck limit; every roll counts as progress, so the simulator presses on to the next stage.
TEST(Simulator, WaitsThroughTheRollsOfTheMetaScreen) {
    struct SixRollsOfOne : tessel::app::SimObserver {
        void GameStarting(engine::Runtime& rt) override {
            for (Rollcast::DiceRoll* die : rt.scene().FindObjectsOfType<Rollcast::DiceRoll>(true))
                die->m_eyeMax = 1;  // six tiles of nine: the picture stays incomplete
        }
        void AfterMove(engine::Runtime&, const tessel::app::SimMove&) override {
            Tessel::GamePlayUI* ui = Tessel::GamePlayUI::Existing();
            if (ui && ui->scoreManager && ui->scoreManager->cubesPanel) ui->scoreManager->cubesPanel->OpenFor(6);
        }
    } observer;
    SimOptions o;
    o.mode = MetaGame;
    o.moveCap = 40;
    SimGameResult r;
    std::string error;
    ASSERT_TRUE(Simulator::PlayGame(o, 0, &observer, r, error)) << error;
    EXPECT_GE(r.levelsCompleted, 2);
    EXPECT_NE(r.end, "STUCK");
}

/// A 3×3 board (rows, columns, one sub-grid) from a picture: '#' filled, '.' free.
Bot::Board Board(const std::vector<std::string>& picture) {
    Bot::Board b;
    b.size = 3;
    for (const std::string& row : picture)
        for (char ch : row) b.cells.push_back({ch == '#', ch != '#', false, false, 1});
    for (int i = 0; i < 3; ++i) {
        b.rows.push_back({i * 3, i * 3 + 1, i * 3 + 2});
        b.columns.push_back({i, 3 + i, 6 + i});
    }
    b.grids.push_back({0, 1, 2, 3, 4, 5, 6, 7, 8});
    return b;
}

TEST(Bot, GreedyClearsMostAndScoresAsTheGameDoes) {
    const Bot::Board board = Board({"##.", "...", "#.."});
    // A single block: at (0, 2) it completes row 0; anywhere else nothing.
    Bot greedy(Bot::Kind::Greedy, 1);
    const auto move = greedy.Choose(board, {{0, false, {{0, 0}}}});
    ASSERT_TRUE(move);
    EXPECT_EQ(move->row, 0);
    EXPECT_EQ(move->column, 2);
    const Bot::Outcome o = Bot::Evaluate(board, *move);
    EXPECT_EQ(o.Lines(), 1);
    EXPECT_EQ(o.filledAfter, 1);
    EXPECT_EQ(o.Points(board, 2), 3 * 1 * 2) << "each cell: multiplier × lines × step";
    // A 1×3 bar fits only where three free cells lie in a row.
    EXPECT_EQ(Bot::LegalMoves(board, {{1, false, {{0, 0}, {0, 1}, {0, 2}}}}).size(), 1u);
    EXPECT_FALSE(greedy.Choose(Board({"###", "###", "###"}), {{0, false, {{0, 0}}}}));
}

TEST(SimulatorCommandLine, RefusesWrongValues) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"--simulate", "0", "--mode", "Mode_6X6"}, "--simulate takes a whole number"},
        {{"--simulate", "ten", "--mode", "Mode_6X6"}, "--simulate takes a whole number"},
        {{"--simulate", "5"}, "--simulate needs --mode"},
        {{"--simulate", "5", "--mode", "Mode_6X6", "--bot", "clever"}, "--bot takes greedy or random"},
        {{"--simulate", "5", "--mode", "Mode_6X6", "--jobs", "0"}, "--jobs takes a whole number"},
        {{"--simulate", "5", "--mode", "Mode_6X6", "--drive"}, "cannot be combined"},
        {{"--simulate"}, "needs a value"},
    };
    for (const Case& c : cases) {
        tessel::app::CommandLine cli;
        std::string error;
        EXPECT_FALSE(tessel::app::ParseCommandLine(c.args, cli, error)) << c.args[0];
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    tessel::app::CommandLine cli;
    std::string error;
    ASSERT_TRUE(tessel::app::ParseCommandLine({"--simulate", "7", "--mode", "Mode_8X8", "--seed", "3", "--bot", "random",
                                               "--jobs", "4", "--accept-rescue"},
                                              cli, error))
        << error;
    EXPECT_EQ(cli.simulate, 7);
    EXPECT_EQ(cli.jobs, 4);
    EXPECT_EQ(cli.bot, "random");
    EXPECT_TRUE(cli.acceptRescue);
}

TEST(SimulatorCommandLine, TheProgramPrintsUsageAndExitsTwoForAWrongMode) {
    const std::string cmd = std::string(TESSEL_BINARY_DIR) + "/tessel --simulate 1 --mode Mode_7X7 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    const int status = pclose(p);
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(out.find("--mode takes Mode_6X6"), std::string::npos) << out;
    EXPECT_NE(out.find("Usage: tessel"), std::string::npos) << out;
}

}  // namespace
