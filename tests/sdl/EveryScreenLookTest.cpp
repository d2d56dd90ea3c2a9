// Every screen drawn for real, offscreen, in every theme: each frame shows a picture (many
// colours, not a blank or one-colour window) and no shown text runs out of its box. The
// default theme goes through every screen, the other themes through three of them (home,
// game, daily reward) to keep the run short. Set TESSEL_SHOTS to a folder to keep a PNG of
// each screen (the default theme's named after the screen, the others' with "-Theme-N").
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/Host.h"
#include "core/GamePlayUI.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/NullBackends.h"
#include "engine/Prefs.h"
#include "engine/render/SceneRenderer.h"
#include "engine/sdl/SdlPng.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Graphic.h"
#include "mechanics/MetaGameLevelsManager.h"
#include "mechanics/MetaLevelPanel.h"
#include "profile/ProfileManager.h"
#include "profile/ThemeManager.h"
#include "ui/RescueGame.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"

using namespace engine;
using Tessel::UIController;
using Tessel::UIExtentions;

namespace {

/// Distinct colours a drawn screen shows at the least (a blank or flat frame has one or two).
constexpr size_t kMinColours = 16;

struct EveryScreenLook : ::testing::Test {
    std::unique_ptr<sdl::SdlWindow> window;
    NullAudio audio;
    RecordingPlatform platform;
    std::unique_ptr<tessel::app::Host> host;
    std::string theme, suffix;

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
        Advance(1.0);
        ClosePopups();
    }
    void TearDown() override {
        host.reset();
        window.reset();
    }

    UIController& ui() { return *UIController::Existing(); }
    void Advance(double seconds) { host->runtime().Advance(seconds); }
    /// The start-up pop-ups (daily reward, review prompt) are put away.
    void ClosePopups() {
        for (int i = 0; i < 5 && !ui().orderedPopupStack.empty(); ++i) {
            const std::string head = ui().orderedPopupStack.front();
            if (GameObject* screen = host->runtime().scene().Find(head)) UIExtentions::Deactivate(screen);
            else ui().Pop(head);
            Advance(0.4);
        }
    }
    void Close(GameObject* screen) {
        UIExtentions::Deactivate(screen);
        Advance(0.4);
    }

    /// Lets the screen settle for a second, draws one frame and checks it.
    void Look(GameObject* screen, const std::string& name) {
        ASSERT_TRUE(screen && screen->activeInHierarchy()) << name << " is not open";
        Runtime& rt = host->runtime();
        auto draw = std::move(rt.drawHook);
        rt.drawHook = nullptr;
        rt.Advance(1.0);  // software drawing is slow: only the last frame is drawn
        rt.drawHook = std::move(draw);
        rt.Step(1);

        Pixmap frame;
        ASSERT_TRUE(window->Renderer().ReadPixels(frame)) << name;
        if (const char* dir = std::getenv("TESSEL_SHOTS")) {
            const std::string file = std::string(dir) + "/" + name + suffix + ".png";
            std::string error;
            EXPECT_TRUE(sdl::SavePng(frame, file, error)) << error;
        }
        std::unordered_set<uint32_t> colours;
        for (uint32_t p : frame.pixels) colours.insert(p & 0xFFFFFFu);
        EXPECT_GE(colours.size(), kMinColours) << name << " in " << theme << " looks blank";

        IFontMetrics& fonts = window->Renderer().Fonts();
        int texts = 0;
        for (const auto& root : rt.scene().roots())
            for (Text* t : root->GetComponentsInChildren<Text>()) {
                if (!t->enabled() || t->text.empty()) continue;
                ++texts;
                EXPECT_TRUE(LayoutTextElement(*t, fonts).fits)
                    << name << " in " << theme << ": \"" << t->text << "\" overflows " << t->gameObject()->name << " under "
                    << (t->gameObject()->parent() ? t->gameObject()->parent()->name : "");
            }
    }

    // --- the screens, each opened from the home screen and closed back to it

    void Home() { Look(ui().homeScreen.get(), "HomeScreen"); }
    void Opened(GameObject* screen, const std::string& name) {
        ASSERT_TRUE(screen) << name;
        UIExtentions::Activate(screen);
        Look(screen, name);
        Close(screen);
    }
    void Popup(const std::function<void()>& show, GameObject* screen, const std::string& name) {
        show();
        Look(screen, name);
        Close(screen);
    }
    void Game() {
        ui().LoadGamePlay(Mode_8X8);
        Look(ui().gameScreen.get(), "GamePlay");
    }
    /// The home screen, a game and the daily reward; with `all`, every other screen too.
    void Screens(bool all) {
        Home();
        Game();
        BackHome();
        Popup([&] { ui().ShowDailyRewardsPopup(); }, ui().dailyRewardScreen.get(), "DailyRewardScreen");
        if (!all) return;
        Opened(ui().settingScreen.get(), "Settings");
        Opened(ui().selectModeScreen.get(), "SelectMode");
        Opened(ui().lanagueSelectionScreen.get(), "SelectLangauge");
        Opened(ui().selectThemeScreen.get(), "SelectTheme");
        Opened(host->runtime().scene().FindIncludingInactive("BoardSizeWindow"), "BoardSizeWindow");
        Popup([&] { ui().QuitGamePopup(); }, ui().commonMessageScreen.get(), "CommonMessageScreen");
        Popup([&] { ui().ShowConsentDialogue(); }, ui().consentScreen.get(), "ConsentSetting");
        Popup([&] { ui().ShowReviewPopup(); }, ui().reviewScreen.get(), "ReviewAppScreen");
        auto* meta = MetaGameLevelsManager::Existing();
        Popup([&] { meta->ShowMetaLevels(); }, meta->levelSelectScreen.get(), "MetaLevels");

        Game();
        UIExtentions::Activate(ui().pauseGameScreen.get());
        Look(ui().pauseGameScreen.get(), "PauseGame");
        Close(ui().pauseGameScreen.get());
        // The offer as the game's end opens it.
        auto* rescue = ui().rescueGameScreen->GetComponent<Tessel::RescueGame>();
        UIExtentions::Activate(ui().rescueGameScreen.get());
        rescue->SetRescueReason(Tessel::GRID_FILLED);
        Look(ui().rescueGameScreen.get(), "RescueGame");
        rescue->OnCloseButtonPressed();
        Look(ui().gameOverScreen.get(), "GameOver");
        ui().OpenHomeScreenFromGameOver();
        Advance(1.0);
        ClosePopups();

        ASSERT_FALSE(meta->allPanels.empty());
        meta->allPanels[0]->GetComponent<MetaLevelPanel>()->Play();
        Look(ui().metaGameScreen.get(), "MetaScreen");
        BackHome();
    }
    void BackHome() {
        ui().OpenHomeScreenFromPauseGame();
        Advance(1.0);
        ClosePopups();
    }
};

TEST_F(EveryScreenLook, EveryScreenIsDrawnAndEveryTextFitsInEveryTheme) {
    const auto themes = Tessel::ThemeManager::GetThemeConfigs();
    ASSERT_FALSE(themes.empty());
    // Drawing a frame in software takes a second or two, so the default theme goes through
    // every screen and the other themes through three; the default theme last, as the
    // tutorial (seen once) ends the run.
    std::vector<size_t> order;
    for (size_t i = 1; i < themes.size(); ++i) order.push_back(i);
    order.push_back(0);
    for (size_t i : order) {
        theme = themes[i].themeName;
        suffix = i == 0 ? "" : "-" + theme;
        SCOPED_TRACE(theme);
        Tessel::ThemeManager::Existing()->SetTheme(themes[i]);
        Advance(0.5);
        Screens(i == 0);
    }
    Prefs::DeleteKey(Tessel::ProfileManager::Keys::tutorialShown);
    ui().LoadGamePlay(Mode_6X6);
    Look(ui().gameScreen_Tutorial.get(), "TutorialGamePlay");
}

}  // namespace
