// The pop-ups that come by themselves (the daily reward, the review prompt) are queued and the
// head of the queue shows at once, over whatever is on screen: over the home screen on a fresh
// install's first start, over a game being played. One shows at a time; closing it brings the
// next. Opening or closing any other screen leaves the queue alone. And the home screen keeps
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
    tessel::app::Host host;
    engine::Runtime& rt = host.runtime();
    tessel::app::Drive drive{rt};

    explicit PopupScene(bool tutorialShown = true) : host(tessel::app::HostOptions{.dataDir = "", .seed = 2, .tutorialShown = tutorialShown}) {
        rt.Advance(2.0);
    }
    Tessel::UIController& ui() { return *Tessel::UIController::Existing(); }
    void Press(const std::string& name) {
        json r = json::parse(drive.HandleLine(json{{"cmd", "press"}, {"name", name}}.dump()));
        ASSERT_TRUE(r["ok"].get<bool>()) << name << ": " << r.dump();
        rt.Advance(0.4);
    }
    /// Up to the home screen, with the first day's reward collected and closed.
    void CollectTheGift() {
        Press("BtnContinue");
        rt.Advance(1.0);
    }
    static bool Open(const engine::Ref<engine::GameObject>& screen) { return screen && screen->activeInHierarchy(); }
};

TEST(PopupQueue, AFreshInstallsFirstStartShowsTheGiftOverTheHomeScreen) {
    PopupScene s(false);  // the tutorial is still ahead
    EXPECT_TRUE(PopupScene::Open(s.ui().dailyRewardScreen));
    EXPECT_EQ(s.ui().screenStack, (Strings{"HomeScreen", "DailyRewardScreen"}));
    s.CollectTheGift();
    EXPECT_EQ(s.ui().screenStack, Strings{"HomeScreen"});
    EXPECT_TRUE(s.ui().orderedPopupStack.empty());
}

TEST(PopupQueue, TheHeadShowsAtOnceOverAGameAndTheNextWhenItCloses) {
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
        s.CollectTheGift();
        s.Press("BtnMode8X8");
        ASSERT_EQ(s.ui().screenStack, Strings{"GamePlay"});
        c.queue(s.ui());
        EXPECT_TRUE(PopupScene::Open(s.ui().*c.screen)) << "over the board";
        EXPECT_EQ(s.ui().screenStack, (Strings{"GamePlay", c.name}));
    }
    // Queued together: the second waits for the first to close.
    PopupScene s;
    s.CollectTheGift();
    s.Press("BtnMode6X6");
    s.ui().ShowReviewPopup();
    s.ui().ShowConsentDialogue();
    EXPECT_TRUE(PopupScene::Open(s.ui().reviewScreen));
    EXPECT_FALSE(PopupScene::Open(s.ui().consentScreen));
    EXPECT_EQ(s.ui().orderedPopupStack, (Strings{"ReviewAppScreen", "ConsentSetting"}));
    Tessel::UIExtentions::Deactivate(s.ui().reviewScreen.get());
    s.rt.Advance(0.5);
    EXPECT_TRUE(PopupScene::Open(s.ui().consentScreen));
    EXPECT_EQ(s.ui().orderedPopupStack, Strings{"ConsentSetting"});
}

TEST(PopupQueue, OtherScreensOpeningOrClosingLeaveTheQueueAlone) {
    PopupScene s;
    s.CollectTheGift();
    // A head whose screen is not open (it was put away without closing): only its own closing,
    // or a new request, runs the queue again.
    s.ui().orderedPopupStack = {"ReviewAppScreen"};
    s.Press("BtnSettings");
    EXPECT_FALSE(PopupScene::Open(s.ui().reviewScreen)) << "opening a screen";
    s.Press("BtnClose");
    s.rt.Advance(0.5);
    EXPECT_FALSE(PopupScene::Open(s.ui().reviewScreen)) << "closing a screen";
    EXPECT_EQ(s.ui().screenStack, Strings{"HomeScreen"});
    s.ui().ShowDailogFromStack();
    EXPECT_TRUE(PopupScene::Open(s.ui().reviewScreen));
}

TEST(BalanceOnHome, StaysWhenAPopupOverTheHomeScreenCloses) {
    PopupScene s;  // the first day's reward has opened over the home screen
    s.CollectTheGift();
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
