// The pop-ups that come by themselves (the daily reward, the review prompt) never open over a
// game being played: they wait in the queue and come once the player is back on the home
// screen. A consent the player asked for is not held behind them. And the home screen keeps
// its gem balance when a pop-up over it closes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Drive.h"
#include "app/Host.h"
#include "engine/Engine.h"
#include "engine/ui/Graphic.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"

namespace {

using nlohmann::json;
using Strings = std::vector<std::string>;

struct PopupScene {
    tessel::app::Host host{tessel::app::HostOptions{.seed = 2, .tutorialShown = true}};
    engine::Runtime& rt = host.runtime();
    tessel::app::Drive drive{rt};

    /// Up to the home screen, with the first day's reward collected and closed.
    PopupScene() {
        rt.Advance(2.0);
        Press("BtnContinue");
        rt.Advance(1.0);
    }
    Tessel::UIController& ui() { return *Tessel::UIController::Existing(); }
    void Press(const std::string& name) {
        json r = json::parse(drive.HandleLine(json{{"cmd", "press"}, {"name", name}}.dump()));
        ASSERT_TRUE(r["ok"].get<bool>()) << name << ": " << r.dump();
        rt.Advance(0.4);
    }
    static bool Open(const engine::Ref<engine::GameObject>& screen) { return screen && screen->activeInHierarchy(); }
};

TEST(PopupsWait, TheGiftAndTheReviewPromptWaitForTheGameToEnd) {
    struct Case {
        const char* name;
        std::function<void(Tessel::UIController&)> queue;
        engine::Ref<engine::GameObject> Tessel::UIController::*screen;
    };
    const Case cases[] = {{"DailyRewardScreen", [](auto& ui) { ui.ShowDailyRewardsPopup(); }, &Tessel::UIController::dailyRewardScreen},
                          {"ReviewAppScreen", [](auto& ui) { ui.ShowReviewPopup(); }, &Tessel::UIController::reviewScreen}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PopupScene s;
        ASSERT_EQ(s.ui().screenStack, Strings{"HomeScreen"});
        s.Press("BtnMode8X8");
        c.queue(s.ui());
        EXPECT_FALSE(PopupScene::Open(s.ui().*c.screen)) << "not over the board";
        EXPECT_EQ(s.ui().screenStack, Strings{"GamePlay"});
        s.Press("PauseButton");
        EXPECT_FALSE(PopupScene::Open(s.ui().*c.screen)) << "not over the pause screen";
        s.Press("BtnPauseHome");
        s.rt.Advance(0.5);
        EXPECT_TRUE(PopupScene::Open(s.ui().*c.screen)) << "on the home screen";
        EXPECT_EQ(s.ui().screenStack, (Strings{"HomeScreen", c.name}));
    }
}

TEST(PopupsWait, AConsentAskedForIsNotHeldBehindAWaitingPopup) {
    PopupScene s;
    s.Press("BtnMode6X6");
    s.ui().ShowReviewPopup();
    s.ui().ShowConsentDialogue();
    EXPECT_TRUE(PopupScene::Open(s.ui().consentScreen));
    EXPECT_FALSE(PopupScene::Open(s.ui().reviewScreen));
    EXPECT_EQ(s.ui().orderedPopupStack, (Strings{"ReviewAppScreen", "ConsentSetting"}));
}

TEST(BalanceOnHome, StaysWhenAPopupOverTheHomeScreenCloses) {
    PopupScene s;  // the first day's reward has opened over the home screen and closed
    s.rt.Advance(1.0);
    EXPECT_EQ(s.ui().screenStack, Strings{"HomeScreen"});
    EXPECT_EQ(s.ui().currencyBalanceButton->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
    // The theme screen too fades it in and, closing, must not take it away.
    s.Press("BtnThemes");
    s.Press("BtnClose");
    s.rt.Advance(1.0);
    EXPECT_EQ(s.ui().currencyBalanceButton->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
}

}  // namespace
