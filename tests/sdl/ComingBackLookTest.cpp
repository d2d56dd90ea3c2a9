// The coming-back screens drawn for real, offscreen: every element of an open screen lies
// inside the window and inside its card. Set TESSEL_SHOTS to a folder to keep a PNG of each
// screen for looking at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/Host.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/NullBackends.h"
#include "engine/sdl/SdlPng.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Graphic.h"
#include "profile/SelectRatingStars.h"
#include "shapes/BlockShapesController.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"

using namespace engine;

namespace {

Rect WorldRect(const RectTransform* rt) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
    const float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Inside(const Rect& inner, const Rect& outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

struct ComingBackLook : ::testing::Test {
    std::unique_ptr<sdl::SdlWindow> window;
    NullAudio audio;
    RecordingPlatform platform;
    std::unique_ptr<tessel::app::Host> host;

    void SetUp() override {
        sdl::SdlWindowOptions o;
        o.offscreen = true;
        std::string error;
        window = sdl::SdlWindow::Create(o, error);
        ASSERT_TRUE(window) << error;
        host = std::make_unique<tessel::app::Host>(
            tessel::app::HostOptions{.dataDir = "", .seed = 1, .window = window.get(), .audio = &audio, .platform = &platform,
                                     .tutorialShown = true});
        ASSERT_TRUE(host->ok()) << host->error();
        Clock::SetNow(*DateTime::FromCivil(2026, 12, 22, 10, 0));
        Run(2.0);  // the first session's daily reward is on screen by now
    }
    /// Runs `seconds` of frames, drawing only the last (software drawing is slow).
    void Run(double seconds) {
        Runtime& rt = host->runtime();
        auto draw = std::move(rt.drawHook);
        rt.drawHook = nullptr;
        rt.Advance(seconds);
        rt.drawHook = std::move(draw);
        rt.Step(1);
    }
    void TearDown() override {
        host.reset();
        window.reset();
    }

    /// Draws a frame, keeps it as a PNG when asked to, and checks the open screen's layout.
    void Look(GameObject* screen, const std::string& name) {
        ASSERT_TRUE(screen && screen->activeInHierarchy()) << name;
        Run(0.6);
        if (const char* dir = std::getenv("TESSEL_SHOTS")) {
            Pixmap frame;
            std::string error;
            ASSERT_TRUE(window->Renderer().ReadPixels(frame));
            EXPECT_TRUE(sdl::SavePng(frame, std::string(dir) + "/" + name + ".png", error)) << error;
        }
        GameObject* card = screen->Find("Holder/Card");
        ASSERT_TRUE(card) << name;
        const Rect cardRect = WorldRect(card->rectTransform());
        const Rect canvas = WorldRect(screen->rectTransform());
        EXPECT_TRUE(Inside(cardRect, canvas, 0.5f)) << name << ": the card leaves the screen";
        for (Graphic* g : card->GetComponentsInChildren<Graphic>()) {
            const Rect r = WorldRect(g->rectTransform());
            // The badge sits over the card's top edge and the close cross on its corner by design.
            const bool overEdge = g->gameObject()->name == "Badge" || g->gameObject()->parent()->name == "Badge";
            EXPECT_TRUE(Inside(r, overEdge ? canvas : cardRect, 12)) << name << ": " << g->gameObject()->name;
        }
    }
};

TEST_F(ComingBackLook, EveryScreenFitsItsCard) {
    auto* ui = Tessel::UIController::Existing();
    Look(ui->dailyRewardScreen.get(), "daily-reward");
    Tessel::UIExtentions::Deactivate(ui->dailyRewardScreen.get());
    Run(0.5);

    ui->ShowReviewPopup();
    ui->reviewScreen->GetComponentInChildren<Tessel::SelectRatingStars>()->SelectHalfStar(6);  // three and a half
    Look(ui->reviewScreen.get(), "review");
    Tessel::UIExtentions::Deactivate(ui->reviewScreen.get());
    Run(0.5);

    Tessel::UIExtentions::Activate(ui->selectThemeScreen.get());
    Look(ui->selectThemeScreen.get(), "select-theme");
    Tessel::UIExtentions::Deactivate(ui->selectThemeScreen.get());
    Run(0.5);

    ui->LoadGamePlay(Mode_9X9);
    Run(0.5);
    auto* supply = ui->gameScreen->GetComponentInChildren<Tessel::BlockShapesController>(true);
    ASSERT_TRUE(supply && supply->rateUsPopUp);
    supply->rateUsPopUp->SetActive(true);
    Look(supply->rateUsPopUp.get(), "rate-us");
}

}  // namespace
