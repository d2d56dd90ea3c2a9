// The landing preview under a dragged shape: whatever the frames before lit, the release clears
// every line the shape completes where it lands.
#include <gtest/gtest.h>

#include "profile/ProfileManager.h"
#include "shapes/ShapesScene.h"

namespace {

using shapes_test::ShapeDrag;

/// The tray slot the shape is dragged from (each takes its own path up to the board).
struct LandingPreview : shapes_test::ShapesScene, ::testing::TestWithParam<int> {};

// A square of nine dragged up from the tray passes over a spot where it fills the top right
// sub-grid's lower rows, and that spot's lines are lit; one row higher, unlighting them used to
// take the preview off the landing cells in them, so row 3 stayed full and was never cleared
// (and the score lost its points).
TEST_P(LandingPreview, LinesLitOnTheWayDoNotHideTheLinesCompletedWhereTheShapeLands) {
    mode(Mode_6X6).addBombs = false;
    Tessel::ProfileManager::Instance()->SetCurrentLevel(20, Mode_6X6);  // no level end under the test
    Start(Mode_6X6);
    ClearTray();
    // Rows 2 and 3 wait for their right halves; the top right sub-grid for its bottom row.
    Fill({{2, 0}, {2, 1}, {2, 2}, {3, 0}, {3, 1}, {3, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 3}, {1, 4}, {1, 5}});
    Put(GetParam(), "Shape_Square3");
    ASSERT_EQ(Drag(GetParam(), 2, 3), ShapeDrag::Outcome::Placed);

    EXPECT_EQ(ui().totalLinesCompleted, 3) << "rows 2 and 3 and the top right sub-grid";
    // Step 1, combo 3; the sub-grid's bottom row was raised to 2 by row 2 before it.
    EXPECT_EQ(ui().scoreManager->GetScore(), (6 + 6 + 6 + 3 * 2) * 3);
    rt.Advance(1.0);
    for (int r = 0; r < 4; ++r)
        for (int c = 3; c < 6; ++c) EXPECT_FALSE(Cell(r, c).isFilled) << "cell (" << r << ", " << c << ")";
    for (int c = 0; c < 3; ++c) EXPECT_FALSE(Cell(3, c).isFilled) << "row 3, column " << c;
    for (int c = 3; c < 6; ++c) EXPECT_TRUE(Cell(4, c).isFilled) << "the square's bottom row stays";
}

INSTANTIATE_TEST_SUITE_P(EverySlot, LandingPreview, ::testing::Values(0, 1, 2));

}  // namespace
