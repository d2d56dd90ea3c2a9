// The simulator: a seed repeats its games exactly (in one process or in workers, on the rules
// alone or through the scene), the hash of a fixed seed's moves is pinned, the rules alone play
// the same games as the scene where both model the same thing, every bot plays whole games,
// the greedy bot picks what clears most, and the command line refuses wrong values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <fstream>
#include <string>
#include <vector>

#include "app/Bot.h"
#include "app/CommandLine.h"
#include "app/Simulator.h"
#include "core/GamePlayUI.h"
#include "core/ScoreManager.h"
#include "engine/Engine.h"
#include "mechanics/CubesPanel.h"
#include "mechanics/RollcastDiceRoll.h"
#include "rules/Bombs.h"
#include "scenarios/PinnedMoves.h"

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
    j.erase("movesPerSecond");
    return j;
}

TEST(Simulator, SameSeedSameGamesInOneProcessOrInWorkers) {
    for (bool scene : {false, true}) {
        SCOPED_TRACE(scene ? "through the scene" : "on the rules");
        SimOptions o;
        o.games = scene ? 2 : 20;
        o.mode = Mode_9X9;
        o.seed = 5;
        o.moveCap = 60;
        o.throughScene = scene;
        const nlohmann::json first = Summary(o);
        EXPECT_EQ(first, Summary(o));
        o.jobs = 2;
        EXPECT_EQ(first, Summary(o));
        EXPECT_EQ(first["games"], o.games);
        o.seed = 6;
        o.jobs = 1;
        EXPECT_NE(first["movesHash"], Summary(o)["movesHash"]) << "another seed should give other games";
    }
}

// The table lives in PinnedMoves.h: the browser build checks it too.
TEST(Simulator, TheMovesOfAFixedSeedArePinned) {
    for (const pinned_moves::Case& c : pinned_moves::kCases)
        EXPECT_EQ(Summary(pinned_moves::Options(c))["movesHash"], c.hash) << GameModeName(c.mode) << " " << Bot::Name(c.bot);
}

// The rules alone deal the same shapes, turns and bombs as the scene for a seed, and play the
// same moves to the same end, where the timer (the scene's own clock) does not come in.
TEST(Simulator, TheRulesAlonePlayTheScenesGames) {
    for (GameMode mode : {Mode_6X6, Mode_9X9, Mode_12X12})
        for (Bot::Kind kind : {Bot::Kind::Greedy, Bot::Kind::Smart}) {
            SCOPED_TRACE(std::string(Bot::Name(kind)) + " " + GameModeName(mode));
            SimOptions o;
            o.mode = mode;
            o.bot = kind;
            o.seed = 3;
            o.moveCap = 120;
            SimGameResult rules, scene;
            std::string error;
            ASSERT_TRUE(Simulator::PlayGame(o, 0, nullptr, rules, error)) << error;
            o.throughScene = true;
            ASSERT_TRUE(Simulator::PlayGame(o, 0, nullptr, scene, error)) << error;
            EXPECT_EQ(scene.mispredicted, 0);
            EXPECT_EQ(rules.moves, scene.moves);
            EXPECT_EQ(rules.score, scene.score);
            EXPECT_EQ(rules.lines, scene.lines);
            EXPECT_EQ(rules.levelsCompleted, scene.levelsCompleted);
            EXPECT_EQ(rules.end, scene.end);
            EXPECT_EQ(rules.movesHash, scene.movesHash);
        }
}

TEST(Simulator, EveryBotPlaysWholeGamesAcrossLevels) {
    for (Bot::Kind kind : {Bot::Kind::Greedy, Bot::Kind::Random, Bot::Kind::Smart, Bot::Kind::Expert, Bot::Kind::Novice,
                           Bot::Kind::Careful})
        for (GameMode mode : {Mode_6X6, Mode_8X8, Mode_9X9, Mode_12X12, MetaGame}) {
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
  for (bool scene : {false, true}) {
    SCOPED_TRACE(scene ? "through the scene" : "on the rules");
    SimOptions o;
    o.mode = Mode_6X6;
    o.throughScene = scene;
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
}

TEST(Simulator, ThePaceRunsTheTimer) {
    // The 8 × 8 games are timed: at a slow pace the clock ends them, at a quick one the board.
    SimOptions o;
    o.games = 8;
    o.mode = Mode_8X8;
    o.pace = 30;
    EXPECT_EQ(Summary(o)["endedBy"]["TIME_OVER"], 8);
    o.pace = 0.05;
    EXPECT_EQ(Summary(o)["endedBy"]["TIME_OVER"], 0);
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
    o.throughScene = true;
    SimGameResult r;
    std::string error;
    ASSERT_TRUE(Simulator::PlayGame(o, 0, &observer, r, error)) << error;
    EXPECT_GE(r.levelsCompleted, 2);
    EXPECT_NE(r.end, "STUCK");
}

/// A 3×3 board (rows, columns, one sub-grid) from a picture: '#' filled, '.' free.
tessel::rules::Board Board(const std::vector<std::string>& picture) {
    tessel::rules::Board b(tessel::rules::Geometry::Of(3, 3));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (picture[static_cast<size_t>(r)][static_cast<size_t>(c)] == '#') b.filled.Set(tessel::rules::Bits::Index(r, c));
    return b;
}

Bot::Shape Shape(int slot, const std::vector<std::pair<int, int>>& cells) {
    std::string error;
    return {slot, false, *tessel::rules::Shape::FromCells(cells, error), 0};
}

TEST(Bot, GreedyClearsMostAndFindsEveryPlace) {
    const tessel::rules::Board board = Board({"##.", "...", "#.."});
    // A single block completes row 0 at (0, 2) and column 0 at (1, 0); anywhere else nothing.
    // The greedy bot takes the first of equals in its fixed order.
    for (Bot::Kind kind : {Bot::Kind::Greedy, Bot::Kind::Smart}) {
        Bot bot(kind, 1);
        const auto move = bot.Choose(board, {Shape(0, {{0, 0}})}, {});
        ASSERT_TRUE(move) << Bot::Name(kind);
        const std::pair<int, int> at{move->row, move->column};
        if (kind == Bot::Kind::Greedy) EXPECT_EQ(at, std::make_pair(0, 2));
        else EXPECT_TRUE(at == std::make_pair(0, 2) || at == std::make_pair(1, 0)) << at.first << "," << at.second;
        EXPECT_FALSE(bot.Choose(Board({"###", "###", "###"}), {Shape(0, {{0, 0}})}, {}));
    }
    // A 1×3 bar fits only where three free cells lie in a row; its first block is the pointer's.
    const auto moves = Bot::LegalMoves(board, {Shape(1, {{0, 2}, {0, 1}, {0, 0}})});
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].slot, 1);
    EXPECT_EQ(moves[0].row, 1);
    EXPECT_EQ(moves[0].column, 0);
    EXPECT_EQ(moves[0].firstColumn, 2);
}

TEST(Bot, TheSmartBotKeepsRoomAndWatchesTheBombs) {
    // Two places clear a line; the smart bot takes the one through the bomb about to go off.
    tessel::rules::Board b(tessel::rules::Geometry::Of(6, 3));
    for (int c = 0; c < 5; ++c) b.filled.Set(tessel::rules::Bits::Index(0, c));
    for (int c = 1; c < 6; ++c) b.filled.Set(tessel::rules::Bits::Index(5, c));
    b.filled.Reset(tessel::rules::Bits::Index(5, 3));
    tessel::rules::PlaceBomb(b, tessel::rules::Bits::Index(5, 3), 1);
    Bot smart(Bot::Kind::Smart, 1);
    const auto move = smart.Choose(b, {Shape(0, {{0, 0}})}, {});
    ASSERT_TRUE(move);
    EXPECT_EQ(move->row, 5);
    EXPECT_EQ(move->column, 0);
    EXPECT_LT(Bot::Judge(b), Bot::Judge(tessel::rules::Board(tessel::rules::Geometry::Of(6, 3))));
}

// The novice's skill is its chance of seeing a line to clear: at 1 it always takes the single
// block that completes row 0, at 0 never, and then the biggest piece (the square) goes first.
// The careful bot's slip is its chance of a weaker move: at 0 it plays the smart bot's move,
// at 1 always another.
TEST(Bot, TheNovicesSkillAndTheCarefulBotsSlip) {
    tessel::rules::Board b(tessel::rules::Geometry::Of(6, 3));
    for (int c = 0; c < 5; ++c) b.filled.Set(tessel::rules::Bits::Index(0, c));
    const std::vector<Bot::Shape> shapes = {Shape(0, {{0, 0}}), Shape(1, {{0, 0}, {0, 1}, {1, 0}, {1, 1}})};
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        const auto sees = Bot(Bot::Kind::Novice, seed, 1).Choose(b, shapes, {});
        const auto blind = Bot(Bot::Kind::Novice, seed, 0).Choose(b, shapes, {});
        ASSERT_TRUE(sees && blind);
        EXPECT_EQ(std::make_pair(sees->slot, sees->column), std::make_pair(0, 5));
        EXPECT_EQ(blind->slot, 1);
    }
    tessel::rules::Board bomb(tessel::rules::Geometry::Of(6, 3));
    for (int c = 0; c < 5; ++c) bomb.filled.Set(tessel::rules::Bits::Index(0, c));
    for (int c = 1; c < 6; ++c) bomb.filled.Set(tessel::rules::Bits::Index(5, c));
    bomb.filled.Reset(tessel::rules::Bits::Index(5, 3));
    tessel::rules::PlaceBomb(bomb, tessel::rules::Bits::Index(5, 3), 1);
    const auto smart = Bot(Bot::Kind::Smart, 1).Choose(bomb, {Shape(0, {{0, 0}})}, {});
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        const auto steady = Bot(Bot::Kind::Careful, seed, 0).Choose(bomb, {Shape(0, {{0, 0}})}, {});
        const auto slips = Bot(Bot::Kind::Careful, seed, 1).Choose(bomb, {Shape(0, {{0, 0}})}, {});
        ASSERT_TRUE(smart && steady && slips);
        EXPECT_EQ(std::make_pair(steady->row, steady->column), std::make_pair(smart->row, smart->column));
        EXPECT_NE(std::make_pair(slips->row, slips->column), std::make_pair(smart->row, smart->column));
    }
}

// Over whole games a novice who sees every line completes level 1 more often than one who sees
// none (on the timed board at a beginner's pace, where the clock leaves no time to fill in).
TEST(Simulator, TheNovicesSkillShowsInItsGames) {
    auto completing = [](double skill) {
        SimOptions o;
        o.games = 40;
        o.mode = Mode_8X8;
        o.pace = 6;
        o.bot = Bot::Kind::Novice;
        o.skill = skill;
        o.seed = 2;
        return Summary(o)["gamesCompletingALevel"].get<int>();
    };
    EXPECT_GT(completing(1), completing(0));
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
        {{"--simulate", "5", "--mode", "Mode_6X6", "--bot", "clever"}, "--bot takes greedy, random, smart, expert, novice[:SKILL] or careful[:SLIP]"},
        {{"--simulate", "5", "--mode", "Mode_6X6", "--bot", "novice:1.5"}, "from 0 to 1), not \"novice:1.5\""},
        {{"--simulate", "5", "--mode", "Mode_6X6", "--bot", "novice:often"}, "not \"novice:often\""},
        {{"--simulate", "5", "--mode", "Mode_6X6", "--bot", "careful:"}, "not \"careful:\""},
        {{"--simulate", "5", "--mode", "Mode_6X6", "--bot", "smart:0.5"}, "not \"smart:0.5\""},
        {{"--simulate", "5", "--mode", "Mode_6X6", "--pace", "fast"}, "--pace takes the game seconds"},
        {{"--simulate", "5", "--mode", "Mode_6X6", "--pace", "0"}, "--pace takes the game seconds"},
        {{"--simulate", "5", "--mode", "Mode_6X6", "--pace", "2", "--through-scene"}, "the game's own clock"},
        {{"--through-scene"}, "go with --simulate"},
        {{"--simulate", "5", "--mode", "Mode_6X6", "--jobs", "0"}, "--jobs takes a whole number"},
        {{"--simulate", "5", "--mode", "Mode_6X6", "--drive"}, "cannot be combined"},
        {{"--simulate"}, "needs a value"},
        {{"--games-file", "/tmp/g.jsonl"}, "--games-file goes with --simulate"},
        {{"--simulate", "5", "--mode", "Mode_6X6", "--games-file", ""}, "--games-file needs the path"},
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
                                               "--jobs", "4", "--accept-rescue", "--pace", "1.5"},
                                              cli, error))
        << error;
    EXPECT_EQ(cli.simulate, 7);
    EXPECT_EQ(cli.jobs, 4);
    EXPECT_EQ(cli.bot, "random");
    EXPECT_TRUE(cli.acceptRescue);
    EXPECT_DOUBLE_EQ(cli.pace, 1.5);
    EXPECT_FALSE(cli.throughScene);
    EXPECT_TRUE(cli.gamesFile.empty());
    ASSERT_TRUE(tessel::app::ParseCommandLine({"--simulate", "2", "--mode", "MetaGame", "--bot", "expert"}, cli, error)) << error;
    Bot::Kind kind = Bot::Kind::Greedy;
    ASSERT_TRUE(Bot::ParseKind(cli.bot, kind));
    EXPECT_EQ(kind, Bot::Kind::Expert);
    EXPECT_STREQ(Bot::Name(kind), "expert");
    double skill = 0;
    ASSERT_TRUE(Bot::ParseKind("novice:0.3", kind, &skill));
    EXPECT_EQ(kind, Bot::Kind::Novice);
    EXPECT_DOUBLE_EQ(skill, 0.3);
    ASSERT_TRUE(Bot::ParseKind("careful", kind, &skill));
    EXPECT_EQ(kind, Bot::Kind::Careful);
    EXPECT_DOUBLE_EQ(Bot::SkillFor(kind, skill), Bot::DefaultSkill(Bot::Kind::Careful));
}

// The expert keeps many more plans than the smart bot with the same judgement: on the campaign
// board its median game of a fixed seed scores well past the smart bot's.
TEST(Simulator, TheExpertOutscoresTheSmartBotOnTheCampaignBoard) {
    auto median = [](Bot::Kind kind) {
        SimOptions o;
        o.games = 21;
        o.mode = MetaGame;
        o.bot = kind;
        o.seed = 11;
        o.moveCap = 1500;
        std::vector<int64_t> scores;
        for (int i = 0; i < o.games; ++i) {
            SimGameResult r;
            std::string error;
            EXPECT_TRUE(Simulator::PlayGame(o, i, nullptr, r, error)) << error;
            scores.push_back(r.score);
        }
        std::sort(scores.begin(), scores.end());
        return scores[scores.size() / 2];
    };
    const int64_t smart = median(Bot::Kind::Smart), expert = median(Bot::Kind::Expert);
    EXPECT_GE(expert * 5, smart * 6) << "expert " << expert << " points, smart " << smart;
}

// The games file holds one line per game, the same from worker processes as from one, with
// what the summary counts; a timed game has the clock after every move; a path that cannot be
// written stops the run before any game is played.
TEST(Simulator, TheGamesFileHasEveryGameAsTheSummaryCountsIt) {
    const std::string dir = ::testing::TempDir();
    auto lines = [](const std::string& path) {
        std::vector<nlohmann::json> out;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    };
    SimOptions o;
    o.games = 6;
    o.mode = Mode_8X8;
    o.bot = Bot::Kind::Greedy;
    o.seed = 4;
    o.pace = 3;
    o.moveCap = 150;
    o.gamesFile = dir + "/one.jsonl";
    ASSERT_EQ(Simulator::Main(o), 0);
    o.jobs = 3;
    o.gamesFile = dir + "/three.jsonl";
    ASSERT_EQ(Simulator::Main(o), 0);
    const std::vector<nlohmann::json> one = lines(dir + "/one.jsonl"), three = lines(dir + "/three.jsonl");
    ASSERT_EQ(one.size(), 6u);
    EXPECT_EQ(one, three);
    std::vector<SimGameResult> results;
    std::string error;
    ASSERT_TRUE(Simulator::Run(o, results, error)) << error;
    const nlohmann::json summary = Summary(o);
    int trays = 0, oneColour = 0, completing = 0;
    for (size_t i = 0; i < one.size(); ++i) {
        const nlohmann::json& g = one[i];
        EXPECT_EQ(g["game"], i);
        EXPECT_EQ(g["seed"], tessel::app::GameSeed(o.seed, static_cast<int>(i)));
        EXPECT_EQ(g["moves"], results[i].moves);
        EXPECT_EQ(g["timeLeft"].size(), g["moves"].get<size_t>()) << "the clock after every move";
        for (int left : g["timeLeft"]) {
            EXPECT_GE(left, 0);
            EXPECT_LE(left, 60);
        }
        EXPECT_LE(g["lastLevelLines"].get<int>(), g["lines"].get<int>());
        trays += g["trays"].get<int>();
        oneColour += g["oneColourTrays"].get<int>();
        completing += g["levelsCompleted"].get<int>() >= 1;
    }
    EXPECT_GT(trays, 0);
    EXPECT_EQ(summary["trays"]["shown"], trays);
    EXPECT_EQ(summary["trays"]["oneColour"], oneColour);
    EXPECT_EQ(summary["gamesCompletingALevel"], completing);

    o.gamesFile = dir + "/no such folder/games.jsonl";
    testing::internal::CaptureStderr();
    EXPECT_EQ(Simulator::Main(o), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot write the games file"), std::string::npos);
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

// A mode's own weights deal as the same weights written into the catalogue would, on the
// rules alone and through the scene alike, and other modes keep the catalogue's.
TEST(Simulator, AModesOwnWeightsDealInTheSceneAndOnTheRules) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(::testing::TempDir()) / "mode-weights";
    const char* assets = std::getenv("TESSEL_ASSETS");
    ASSERT_NE(assets, nullptr);
    auto copy = [&](const std::string& name, const std::function<void(nlohmann::json&)>& edit) {
        const fs::path dir = root / name;
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::copy(assets, dir, fs::copy_options::recursive);
        nlohmann::json j;
        std::ifstream(dir / "settings" / "GamePlaySettings.json") >> j;
        edit(j);
        std::ofstream(dir / "settings" / "GamePlaySettings.json") << j.dump(2);
        return dir.string();
    };
    // Only the 2 × 2 square and the three-block lines in Classic 6 × 6.
    const std::map<std::string, int> weights = {{"Shape_Square2", 5}, {"Shape_I3_H", 1}, {"Shape_I3_V", 1}};
    const std::string own = copy("own", [&](nlohmann::json& j) {
        for (const auto& e : j["standardBlockShapesInfo"]) {
            const std::string name = e["blockShape"];
            j["mode_6X6"]["shapeWeights"][name] = weights.count(name) ? weights.at(name) : 0;
        }
    });
    const std::string catalogue = copy("catalogue", [&](nlohmann::json& j) {
        for (auto& e : j["standardBlockShapesInfo"]) {
            const std::string name = e["blockShape"];
            e["spawnProbability"] = weights.count(name) ? weights.at(name) : 0;
        }
    });
    auto hash = [](const std::string& dir, const std::string& mode, bool scene) {
        const std::string cmd = "TESSEL_ASSETS='" + dir + "' " + std::string(TESSEL_BINARY_DIR) + "/tessel --simulate 2 --mode " + mode +
                                " --seed 9" + (scene ? " --through-scene" : "") + " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        std::string out;
        char buf[4096];
        while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        EXPECT_EQ(pclose(p), 0) << out;
        const nlohmann::json j = nlohmann::json::parse(out, nullptr, false);
        return j.is_object() ? j["movesHash"].get<std::string>() : out;
    };
    for (bool scene : {false, true}) {
        SCOPED_TRACE(scene ? "through the scene" : "on the rules");
        const std::string weighted = hash(own, "Mode_6X6", scene);
        EXPECT_EQ(weighted, hash(catalogue, "Mode_6X6", scene));
        EXPECT_NE(weighted, hash(assets, "Mode_6X6", scene));
        EXPECT_EQ(hash(own, "Mode_9X9", scene), hash(assets, "Mode_9X9", scene)) << "another mode keeps the catalogue's weights";
    }
}

}  // namespace
