// Whole short games of every mode on the real scene, played through the pointer: a simple
// player drags the first shape that fits to the first place it fits, parks a stuck shape in
// the pocket, and goes on until the level is won or no move is left.
#include <gtest/gtest.h>

#include "shapes/ShapesScene.h"

namespace {

using shapes_test::ShapeDrag;

struct WholeGame : shapes_test::ShapesScene, ::testing::TestWithParam<std::pair<GameMode, int>> {
    std::vector<GameMode> overs;
    engine::Connection listening = Tessel::GamePlayUI::OnGameOverEvent.Subscribe([this](GameMode m) { overs.push_back(m); });

    /// The first cell where the shape's blocks (as the drive reports them) all land on free cells.
    bool FindPlace(const Tessel::BlockShape& shape, int& row, int& col) {
        const auto blocks = ShapeDrag::Describe(shape)["blocks"];
        for (row = 0; row < Size(); ++row)
            for (col = 0; col < Size(); ++col) {
                bool fits = true;
                for (const auto& b : blocks) {
                    const int r = row + b[0].get<int>(), c = col + b[1].get<int>();
                    fits = fits && r >= 0 && c >= 0 && r < Size() && c < Size() && Cell(r, c).isAvailable;
                }
                if (fits) return true;
            }
        return false;
    }
    /// One move; false when the player sees none.
    bool Move() {
        for (int i = 0; i < 3; ++i) {
            Tessel::BlockShape* s = Slot(i);
            int r = 0, c = 0;
            if (s && FindPlace(*s, r, c)) return Drag(i, r, c) == ShapeDrag::Outcome::Placed;
        }
        if (Tessel::BlockShape* parked = pocket().blockShape.get()) {
            int r = 0, c = 0;
            if (FindPlace(*parked, r, c)) return DragPocket(r, c) == ShapeDrag::Outcome::Placed;
        }
        for (int i = 0; i < 3; ++i)
            if (Slot(i) && pocket().isFree && !pocket().blockShape) return DragToPocket(i) == ShapeDrag::Outcome::Pocketed;
        return false;
    }
};

TEST_P(WholeGame, PlaysToItsEnd) {
    const auto [m, level] = GetParam();
    mode(m).allowRescueGame = false;
    Tessel::ProfileManager::Instance()->SetCurrentLevel(level, m);
    Start(m);
    int moves = 0;
    while (moves < 400 && overs.empty() && !supply().IsLevelEnding()) {
        if (Move()) ++moves;
        rt.Advance(0.8);
        if (!overs.empty() || supply().IsLevelEnding()) break;
        // No move seen: the game says so too within its check and wait.
        if (Move())
            ++moves;
        else
            rt.Advance(2.0);
    }
    rt.Advance(2.0);
    // Level 0's small target falls to the first cleared line, which takes two moves at least.
    EXPECT_GT(moves, level == 0 ? 1 : 3);
    const bool won = supply().IsLevelEnding();
    EXPECT_TRUE(won || !overs.empty()) << GameModeName(m) << " after " << moves << " moves";
    if (won) {
        EXPECT_GE(ui().scoreManager->GetScore(), ui().scoreManager->neededScore());
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Slot(i), nullptr);
    } else if (ui().currentGameOverReason == Tessel::GRID_FILLED) {
        EXPECT_FALSE(supply().CheckBlockShapeCanPlaced()) << "no move was left";
    }
}

// Level 0 ends at its small target; a high level plays on until the board is stuck (or the
// timer or a bomb ends it).
INSTANTIATE_TEST_SUITE_P(EveryMode, WholeGame,
                         ::testing::Values(std::pair{Mode_6X6, 0}, std::pair{Mode_8X8, 0}, std::pair{Mode_9X9, 0},
                                           std::pair{Mode_12X12, 0}, std::pair{MetaGame, 0}, std::pair{Mode_6X6, 60},
                                           std::pair{Mode_9X9, 60}, std::pair{Mode_12X12, 60}),
                         [](const auto& info) {
                             return GameModeName(info.param.first) + "_level" + std::to_string(info.param.second);
                         });

}  // namespace
