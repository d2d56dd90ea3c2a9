// Many bot games of every mode with the game's invariants checked after every move. The short
// form (two games per mode) runs with every test run; TESSEL_SOAK_GAMES=1000 runs the long form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/Simulator.h"
#include "core/Block.h"
#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "core/ScoreManager.h"
#include "engine/Engine.h"
#include "rules/Place.h"
#include "shapes/BlockShape.h"
#include "shapes/BlockShapesController.h"
#include "shapes/ShapeContainer.h"
#include "shapes/ShapePocket.h"
#include "utils/InputManager.h"

namespace {

using tessel::app::Bot;
using tessel::app::SimGameResult;
using tessel::app::SimMove;
using tessel::app::SimOptions;
using tessel::app::Simulator;

/// Games per mode: TESSEL_SOAK_GAMES, else the short form's two.
int SoakGames() {
    const char* v = std::getenv("TESSEL_SOAK_GAMES");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : 2;
}

/// The short form stops long games early (the long campaign games run to a thousand moves
/// and more); the long form plays them out.
int MoveCap() { return std::getenv("TESSEL_SOAK_GAMES") ? 5000 : 100; }

/// The first game's index (TESSEL_SOAK_FIRST), so that a long soak can be split across processes.
int FirstGame() {
    const char* v = std::getenv("TESSEL_SOAK_FIRST");
    return v ? std::max(0, std::atoi(v)) : 0;
}

/// Checks one game; the first broken invariants are kept as messages.
class InvariantChecker : public tessel::app::SimObserver {
public:
    std::vector<std::string> broken;
    int movesChecked = 0;
    int capped = 0;

    void GameStarting(engine::Runtime& rt) override {
        // The touch gate is made on first use, once per scene; it is no object of the game.
        Tessel::InputManager::Instance();
        baseline_ = rt.scene().ObjectCount();
        tally_ = 0;
        streak_ = 0;
        move_ = 0;
        catalogue_.clear();
        Tessel::GamePlayUI* ui = Tessel::GamePlayUI::Existing();
        for (const auto& list : {ui->GetStandardBlockShapesInfo(), ui->GetAdvancedBlockShapesInfo()})
            for (const auto& info : list) catalogue_.insert(info.blockShape.name);
        // Each level starts from a zero score (the next level is a new round on an empty board).
        started_ = Tessel::GamePlayUI::OnGameStartedEvent.Subscribe([this](GameMode) {
            tally_ = 0;
            streak_ = 0;
        });
    }

    void AfterMove(engine::Runtime& rt, const SimMove& m) override {
        ++move_;
        ++movesChecked;
        // The placement scored on the board before it, with the soak's own count of the streak.
        tessel::rules::Board board = m.before;
        tessel::rules::ScoreState state{streak_, 1, 0};
        const tessel::rules::PlaceOutcome o = tessel::rules::Place(board, state, m.move.landing);
        streak_ = state.step;
        tally_ += o.score.points;
        Tessel::ScoreManager* score = Tessel::GamePlayUI::Existing()->scoreManager.get();
        if (score->GetScore() != tally_)
            Break("the score is " + std::to_string(score->GetScore()) + ", the placements earned " + std::to_string(tally_) +
                  " (" + std::to_string(o.lines.Count()) + " lines, step " + std::to_string(streak_) + ")");
        // The number on screen catches up with the score; it never runs ahead of it.
        if (score->oldScore > score->GetScore())
            Break("the shown score " + std::to_string(score->oldScore) + " is past the score " + std::to_string(score->GetScore()));
        CheckCells();
        CheckShapes();
    }

    void GameEnded(engine::Runtime& rt, const SimGameResult& result) override {
        started_.Disconnect();
        if (result.end == "MOVE_CAP") ++capped;
        CheckCells();
        // The dots arrive one every 0.2 s per cell: a big last move (a high multiplier on a
        // long streak) takes longer than a few seconds, so wait for them, up to a minute.
        Tessel::ScoreManager* score = Tessel::GamePlayUI::Existing()->scoreManager.get();
        rt.Advance(5.0);
        for (int s = 0; s < 55 && score->oldScore < score->GetScore(); ++s) rt.Advance(1.0);
        if (score->oldScore != score->GetScore())
            Break("after the dots the shown score is " + std::to_string(score->oldScore) + ", the score " +
                  std::to_string(score->GetScore()));
        if (result.end != "GRID_FILLED" && result.end != "TIME_OVER" && result.end != "BOMB_BLAST" && result.end != "MOVE_CAP")
            Break("the game ended by " + result.end);
        Tessel::GamePlayUI::Existing()->ResetGame();
        rt.Step(1);
        if (rt.scene().ObjectCount() != baseline_)
            Break("live objects: " + std::to_string(rt.scene().ObjectCount()) + " after the game, " +
                  std::to_string(baseline_) + " before it");
    }

    void SetGame(const std::string& name) { game_ = name; }

private:
    int baseline_ = 0;
    int64_t tally_ = 0;
    int streak_ = 0;
    int move_ = 0;
    std::string game_;
    std::set<std::string> catalogue_;
    engine::Connection started_;

    void Break(const std::string& what) {
        if (broken.size() < 20) broken.push_back(game_ + ", move " + std::to_string(move_) + ": " + what);
    }

    void CheckCells() {
        for (const auto& row : Tessel::GamePlay::Existing()->allRows)
            for (const auto& ref : row) {
                if (!ref) continue;
                const Tessel::Block& b = *ref;
                const bool free = b.isAvailable && !b.isFilled && !b.isBomb && !b.isHole;
                const bool previewed = b.isAvailable && b.isFilled && !b.isBomb && !b.isHole;
                const bool filled = !b.isAvailable && b.isFilled && !b.isBomb && !b.isHole;
                const bool bomb = !b.isAvailable && b.isFilled && b.isBomb && !b.isHole;
                const bool hole = !b.isAvailable && b.isHole && !b.isBomb;
                std::ostringstream where;
                where << "cell (" << b.RowId << ", " << b.ColumnId << ")";
                if (!(free || previewed || filled || bomb || hole))
                    Break(where.str() + " is in no state of the table (available " + std::to_string(b.isAvailable) +
                          ", filled " + std::to_string(b.isFilled) + ", bomb " + std::to_string(b.isBomb) + ", hole " +
                          std::to_string(b.isHole) + ")");
                const bool multiplierOk = hole ? b.multiplier == 0 : b.multiplier >= 1 && b.multiplier <= 6;
                if (!multiplierOk) Break(where.str() + " has multiplier " + std::to_string(b.multiplier));
            }
    }

    void CheckShape(const Tessel::BlockShape* shape, const std::string& where) {
        if (shape && !catalogue_.count(shape->gameObject()->name))
            Break(where + " holds \"" + shape->gameObject()->name + "\", which no catalogue lists");
    }

    void CheckShapes() {
        Tessel::BlockShapesController* supply = Tessel::GamePlay::Existing()->blockShapeController.get();
        for (size_t i = 0; i < supply->allShapeContainers.size(); ++i)
            if (const auto& c = supply->allShapeContainers[i]) CheckShape(c->blockShape.get(), "tray slot " + std::to_string(i));
        if (Tessel::ShapePocket* pocket = supply->Pocket())
            CheckShape(pocket->blockShape.get(), "the pocket");
    }
};

class Soak : public ::testing::TestWithParam<GameMode> {};

TEST_P(Soak, EveryMoveKeepsTheInvariants) {
    const int games = SoakGames();
    InvariantChecker checker;
    for (int i = FirstGame(); i < FirstGame() + games; ++i) {
        // Both bots, each with and without taking the rescue, so its path is soaked too.
        SimOptions o;
        o.mode = GetParam();
        o.seed = 20261222;
        o.bot = i % 2 == 0 ? Bot::Kind::Greedy : Bot::Kind::Random;
        o.acceptRescue = i % 4 == 1 || i % 4 == 2;
        o.moveCap = MoveCap();
        o.throughScene = true;  // the invariants are the scene's
        checker.SetGame(GameModeName(o.mode) + " game " + std::to_string(i) + " (" + Bot::Name(o.bot) +
                        (o.acceptRescue ? ", rescue taken" : "") + ")");
        SimGameResult result;
        std::string error;
        ASSERT_TRUE(Simulator::PlayGame(o, i, &checker, result, error)) << error;
        EXPECT_GT(result.moves, 0);
        if (checker.broken.size() >= 20) break;
    }
    std::string all;
    for (const auto& b : checker.broken) all += "\n  " + b;
    EXPECT_TRUE(checker.broken.empty()) << checker.broken.size() << " broken invariants:" << all;
    std::printf("soak %s: %d games (%d stopped at the move cap), %d moves checked, %zu invariants broken\n",
                GameModeName(GetParam()).c_str(), games, checker.capped, checker.movesChecked, checker.broken.size());
}

INSTANTIATE_TEST_SUITE_P(EveryMode, Soak, ::testing::Values(Mode_6X6, Mode_8X8, Mode_9X9, Mode_12X12, MetaGame),
                         [](const ::testing::TestParamInfo<GameMode>& info) { return GameModeName(info.param); });

}  // namespace
