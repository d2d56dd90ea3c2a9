// The feasibility check asks the rules about the match's board; these tests hold it to the
// plain geometry of the screen: a hidden copy of the shape under the checker, its first block
// put on every free cell in turn, every block point-tested against all hit areas of the scene. Many random
// boards, every template and random gapped shapes, every quarter turn, turning allowed or not.
// The rules' own check is held to the cells themselves on the boards and triples it is
// measured on, and on the board sizes between that its words and wrapping differ on.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/Physics2D.h"
#include "rules/FitCases.h"
#include "shapes/ReferenceFits.h"
#include "shapes/ShapesScene.h"

namespace {

using namespace engine;
using Tessel::Block;
using Tessel::BlockShape;

struct Equivalence : shapes_test::ShapesScene, ::testing::TestWithParam<GameMode> {};

TEST_P(Equivalence, CoordinateCheckMatchesTheGeometryOnRandomBoards) {
    const GameMode m = GetParam();
    Start(m);
    Rng rng(0xfeed + static_cast<uint64_t>(m));
    auto list = Resources::Load<Tessel::ShapeTemplateList>("ShapeTemplates");
    ASSERT_TRUE(list);
    Transform& checkerFrame = *checker().transform();
    int compared = 0, fitting = 0;
    for (int round = 0; round < 60; ++round) {
        // A board between empty and nearly full.
        const float density = 0.15f + 0.8f * static_cast<float>(round) / 60.0f;
        for (int r = 0; r < Size(); ++r)
            for (int c = 0; c < Size(); ++c) {
                Block& cell = Cell(r, c);
                const bool filled = rng.Value() < density;
                if (filled && cell.isAvailable) cell.PlaceBlock(nullptr, "BlockGray");
                if (!filled && !cell.isAvailable) cell.SetFree();
            }
        const auto& t = list->templates[static_cast<size_t>(round) % list->templates.size()];
        BlockShape* shape = Put(0, t.name, 90.0f * static_cast<float>(rng.Range(0, 4)));
        ASSERT_TRUE(shape);
        // Every other round the template gets random gaps (at least one block stays).
        if (round % 2 == 1) {
            for (int i = 0; i < shape->gameObject()->childCount(); ++i)
                shape->gameObject()->GetChild(i)->SetActive(rng.Value() < 0.6f);
            shape->gameObject()->GetChild(0)->SetActive(true);
            shape->PrepareBlockShape();
        }
        // Every third board has a trembling row (a line preview): cells are off their places.
        const int trembling = round % 3 == 0 ? rng.Range(0, Size()) : -1;
        if (trembling >= 0) {
            for (int c = 0; c < Size(); ++c) Cell(trembling, c).Highlight();
            rt.Advance(0.1);
        }
        for (float z : {0.0f, 90.0f, 180.0f, 270.0f}) {
            shape->transform()->SetLocalEulerAngles({0, 0, z});
            for (bool turns : {false, true}) {
                ui().currentModeSettings.allowRotation = turns;
                const bool expected = shapes_test::ReferenceFits(*shape, checkerFrame, turns);
                EXPECT_EQ(checker().CheckShapeCanbePlaced(shape), expected)
                    << t.name << " at " << z << " turning " << turns << " round " << round;
                ++compared;
                fitting += expected;
            }
        }
        if (trembling >= 0)
            for (int c = 0; c < Size(); ++c) Cell(trembling, c).Reset(false);
    }
    // Both answers were exercised.
    EXPECT_GT(fitting, compared / 10);
    EXPECT_LT(fitting, compared);
}

INSTANTIATE_TEST_SUITE_P(EveryBoard, Equivalence, ::testing::Values(Mode_6X6, Mode_8X8, Mode_9X9, Mode_12X12),
                         [](const auto& info) { return GameModeName(info.param); });

/// The shape fits where each of its cells, counted from a corner, is a free cell of the board.
bool FitsCellByCell(const tessel::rules::Board& b, const tessel::rules::ShapeTurn& t) {
    const int n = b.Size();
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            bool fits = true;
            for (int k = 0; k < t.count && fits; ++k) {
                const int row = r + t.Row(k), column = c + t.Column(k);
                fits = row < n && column < n && !b.filled.Test(tessel::rules::Bits::Index(row, column));
            }
            if (fits) return true;
        }
    return false;
}

TEST(RulesEquivalence, AnyAndWhichOfThreeMatchTheCellsOnTheMeasuredBoardsAndTriples) {
    const std::vector<tessel::rules::Shape> catalogue = fit_cases::Catalogue();
    const std::vector<fit_cases::Triple> triples = fit_cases::Triples(catalogue);
    constexpr int kPerBoard = fit_cases::kTriples / fit_cases::kBoards;
    for (int n : {5, 6, 8, 9, 10, 11, 12}) {
        const std::vector<tessel::rules::Board> boards = fit_cases::HalfFullBoards(n);
        int fitting = 0, asked = 0;
        for (int k = 0; k < fit_cases::kBoards; ++k)
            for (int j = 0; j < kPerBoard; ++j) {
                const tessel::rules::Board& b = boards[static_cast<size_t>(k)];
                const fit_cases::Triple& t = triples[static_cast<size_t>(k * kPerBoard + j)];
                for (bool turning : {false, true}) {
                    uint32_t expected = 0;
                    for (int i = 0; i < 3; ++i) {
                        const tessel::rules::Waiting& w = t.waiting[i];
                        bool fits = false;
                        for (int q = 0; q < (turning ? 4 : 1) && !fits; ++q) fits = FitsCellByCell(b, w.shape->Turn(w.quarterTurns + q));
                        expected |= static_cast<uint32_t>(fits) << i;
                        ASSERT_EQ(tessel::rules::Fits(b, *w.shape, w.quarterTurns, turning), fits)
                            << n << "×" << n << " board " << k << " triple " << k * kPerBoard + j << " shape " << i;
                    }
                    ASSERT_EQ(tessel::rules::FittingShapes(b, t.waiting, 3, turning), expected)
                        << n << "×" << n << " board " << k << " triple " << k * kPerBoard + j << " turning " << turning;
                    fitting += __builtin_popcount(expected);
                    asked += 3;
                }
            }
        // Both answers came up often.
        EXPECT_GT(fitting, asked / 4) << n;
        EXPECT_LT(fitting, asked - asked / 20) << n;
    }
}

TEST(Lattice, CellUnderAPointIsThePointQuerysAnswerAlsoWhileCellsTremble) {
    shapes_test::ShapesScene s;
    for (GameMode m : {Mode_9X9, Mode_12X12}) {
        s.Start(m);
        // A trembling row and column: their cells are off their places.
        for (int i = 0; i < s.Size(); ++i) {
            s.Cell(2, i).Highlight();
            s.Cell(i, 5).Highlight();
        }
        s.rt.Advance(0.3);
        Tessel::BoardLattice* lattice = s.checker().Lattice();
        ASSERT_TRUE(lattice);
        EXPECT_FALSE(lattice->Separable());
        Rng rng(42);
        const Vector3 a = s.Cell(0, 0).transform()->position();
        const Vector3 b = s.Cell(s.Size() - 1, s.Size() - 1).transform()->position();
        int onCells = 0;
        for (int i = 0; i < 20000; ++i) {
            const Vector2 p{a.x - 0.3f + rng.Value() * (b.x - a.x + 0.6f), b.y - 0.3f + rng.Value() * (a.y - b.y + 0.6f)};
            Collider2D* area = Physics2D::OverlapPoint(p);
            Block* expected = area ? area->GetComponent<Block>() : nullptr;
            ASSERT_EQ(lattice->CellAt(p), expected) << p.x << ", " << p.y;
            onCells += expected != nullptr;
        }
        EXPECT_GT(onCells, 10000);
        for (auto& row : s.board().allRows)
            for (auto& cell : row) cell->Reset(false);
        EXPECT_TRUE(lattice->Separable());
    }
}

}  // namespace
