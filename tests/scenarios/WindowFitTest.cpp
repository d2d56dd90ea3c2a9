// The real Main scene at phone, tall-phone and desktop window sizes: the board, the tray, the
// bonus bar, the corner buttons and the gem balance lie inside the window; narrow windows fill it across, and
// wide ones keep a centred column of the design aspect (540 × 960) with the background behind
// the whole window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/Host.h"
#include "engine/Engine.h"
#include "engine/ui/Layout.h"
#include "scenarios/NoPopups.h"
#include "ui/UIController.h"

namespace {

using namespace engine;

// A rectangle in world units with x0 <= x1 and y0 <= y1. Touching edges count as inside, and eps
// allows a small overshoot on each side.
struct Box {
    float x0, y0, x1, y1;
    bool Inside(const Box& o, float eps) const {
        return x0 >= o.x0 - eps && y0 >= o.y0 - eps && x1 <= o.x1 + eps && y1 <= o.y1 + eps;
    }
};

// Corners 0 and 2 are diagonally opposite, so they are enough for a rectangle that isn't rotated;
// min and max put the edges in order.
Box WorldBox(GameObject* go) {
    Vector3 c[4];
    go->rectTransform()->GetWorldCorners(c);
    return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)};
}

struct Size {
    int w, h;
};

TEST(WindowFit, BoardAndTrayLieInsideEveryWindow) {
    constexpr float kDesignAspect = 540.0f / 960.0f;
    // The sizes fall on both sides of the design aspect of 0.5625. 1080 x 2400 is 0.45 and counts
    // as narrow, while 480 x 800 is 0.6 and counts as wide although it is upright: its column can
    // be at most 450 pixels across.
    for (Size s : {Size{480, 800}, Size{540, 960}, Size{1080, 2400}, Size{1440, 3200}, Size{1280, 720}, Size{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(s.w) + " x " + std::to_string(s.h));
        tessel::app::Host host(
            tessel::app::HostOptions{.seed = 1, .screenWidth = s.w, .screenHeight = s.h, .tutorialShown = true});
        ASSERT_TRUE(host.ok()) << host.error();
        Runtime& rt = host.runtime();
        rt.Advance(1.0);
        // Runs after a second of play, so that popups opened at startup are there to be closed
        // before the board loads.
        scenario_test::CloseEveryPopup(rt);
        Tessel::UIController::Instance()->LoadGamePlay(Mode_9X9);
        rt.Advance(2.0);

        Camera* cam = Camera::main();
        ASSERT_NE(cam, nullptr);
        // The window's opposite corners are turned into world units, so they can be compared
        // directly with the corners of the scene's rectangles.
        const Vector3 lo = cam->ScreenToWorldPoint({0, 0, 0});
        const Vector3 hi = cam->ScreenToWorldPoint({static_cast<float>(s.w), static_cast<float>(s.h), 0});
        const Box window{lo.x, lo.y, hi.x, hi.y};
        // One ten-thousandth of the window's height, about a tenth of a pixel at 960 high, so the
        // tolerance scales with the window.
        const float eps = (window.y1 - window.y0) * 1e-4f;
        GameObject* canvas = rt.scene().Find("Canvas");
        ASSERT_NE(canvas, nullptr);
        const Box column = WorldBox(canvas);
        const float windowAspect = static_cast<float>(s.w) / static_cast<float>(s.h);
        // The small margin keeps 540 x 960, which has exactly the design aspect, in this branch
        // whatever the rounding.
        if (windowAspect <= kDesignAspect + 1e-4f) {
            EXPECT_NEAR(column.x1 - column.x0, window.x1 - window.x0, eps) << "narrow windows are filled across";
        } else {
            EXPECT_NEAR((column.x1 - column.x0) / (column.y1 - column.y0), kDesignAspect, 1e-3f) << "wide windows keep the column";
            // Each sum is twice a centre, so equal sums mean equal centres.
            EXPECT_NEAR(column.x0 + column.x1, window.x0 + window.x1, eps) << "centred";
            // Inside in both directions means the two boxes are equal within eps.
            EXPECT_TRUE(WorldBox(canvas->Find("Background")).Inside(window, eps) &&
                        window.Inside(WorldBox(canvas->Find("Background")), eps))
                << "the background covers the whole window";
        }
        // The checks below compare with the column only; they say something about the window
        // because the column lies inside it.
        ASSERT_TRUE(column.Inside(window, eps));

        for (const char* path : {"GamePlay/Board", "GamePlay/ShapeTray", "GamePlay/BonusBar",
                                 "GamePlay/ScorePanel/PauseButton", "GamePlay/ScorePanel/CubesPanel"}) {
            GameObject* go = canvas->Find(path);
            ASSERT_NE(go, nullptr) << path;
            // An inactive object still has corners and could pass the box check, so being shown is
            // checked separately.
            EXPECT_TRUE(go->activeInHierarchy()) << path;
            EXPECT_TRUE(WorldBox(go).Inside(column, eps)) << path;
        }
        // Searched by name through the whole scene, inactive objects included, so this checks
        // where the balance lies and not whether it is shown.
        GameObject* gems = rt.scene().FindIncludingInactive("CurrencyBalanceButton");
        ASSERT_NE(gems, nullptr);
        EXPECT_TRUE(WorldBox(gems).Inside(column, eps)) << "the gem balance";
    }
}

}  // namespace
