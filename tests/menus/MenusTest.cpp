// The menus on the real scene: the board-size window's holes, the all-sounds controls, the
// home screen without 9 x 9, the canvas scaler's two fits and the way in through the start scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/Drive.h"
#include "app/Host.h"
#include "core/Block.h"
#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/ui/Layout.h"
#include "mechanics/OpenLink.h"
#include "mechanics/SandboxScript.h"
#include "profile/ProfileManager.h"
#include "scene/Scenes.h"
#include "ui/AllSoundToggle.h"
#include "ui/AllSoundsButton.h"
#include "ui/CanvasScaleHandler.h"
#include "ui/HomeScreen.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"

namespace {

using namespace engine;
using Tessel::ProfileManager;
namespace fs = std::filesystem;

struct Menus : ::testing::Test {
    // The host must be declared before rt: members are initialised in this order, and rt refers to
    // the runtime inside it.
    tessel::app::Host host{tessel::app::HostOptions{.seed = 3}};
    Runtime& rt = host.runtime();
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so no test runs on a host that did not
        // start.
        ASSERT_TRUE(host.ok()) << host.error();
        Prefs::SetInt("tutorialShown", 1);
        rt.Advance(1.5);  // languages load 0.1 s after start, the launch pop-ups a little later
        // A first start greets with the daily reward; these tests are about what lies under it.
        if (GameObject* reward = Find("DailyRewardScreen"); reward && reward->activeSelf())
            Tessel::UIExtentions::Deactivate(reward);
        rt.Advance(0.4);
        // The tests count on the home screen being on top of the screen stack, with no pop-up left
        // over it.
        ASSERT_EQ(Tessel::UIController::Instance()->Peek(), "HomeScreen");
    }
    // Windows that are closed are inactive objects, so a search among active ones would miss them.
    GameObject* Find(const std::string& name) { return rt.scene().FindIncludingInactive(name); }
    // A failed ASSERT in a helper leaves only the helper. The test goes on after a tap that found
    // no target, so the checks after it may fail as well.
    void Tap(GameObject* go) {
        float x = 0, y = 0;
        ASSERT_TRUE(go && tessel::app::Drive::ObjectCentre(go, x, y));
        tessel::app::Drive::TapAt(rt, x, y);
        rt.Advance(0.4);
    }
    // An ordered set of row and column pairs, so the holes of two games can be compared whatever
    // the order in which the cells are visited.
    std::set<std::pair<int, int>> Holes() {
        std::set<std::pair<int, int>> out;
        for (auto& row : Tessel::GamePlay::Existing()->allRows)
            for (auto& cell : row)
                if (cell && cell->isHole) out.insert({cell->RowId, cell->ColumnId});
        return out;
    }
    ProfileManager& profile() { return *ProfileManager::Instance(); }
};

TEST_F(Menus, TheSliderAt3Point7GivesTheNextBoardThreeHolesAndNoLaterGameNewOnes) {
    GameObject* window = Find("BoardSizeWindow");
    ASSERT_NE(window, nullptr);
    Tessel::UIExtentions::Activate(window);
    rt.Advance(0.4);
    // The fraction is cut off and not rounded: 3.7 gives 3 holes, where rounding would give 4.
    window->GetComponentInChildren<Slider>()->SetValue(3.7f);
    EXPECT_EQ(window->Find("Holder/Card/txtHoles")->GetComponent<Text>()->text, "Holes: 3");
    EXPECT_EQ(SandboxScript::holes, 3);

    Tap(window->Find("Holder/Card/BtnStart"));  // nothing chosen: 9 x 9
    auto* ui = Tessel::GamePlayUI::Existing();
    EXPECT_EQ(ui->currentGameMode, Mode_9X9);
    const auto first = Holes();
    EXPECT_EQ(first.size(), 3u);
    // The wish for holes is a static that outlives the window. Starting the game uses it up,
    // otherwise every later board would get holes too.
    EXPECT_EQ(SandboxScript::holes, 0) << "only that game gets new holes";
    rt.Advance(0.5);
    EXPECT_FALSE(window->activeSelf());

    ui->ResetGame();
    rt.Advance(0.2);
    // The saved game is deleted so that the next one starts fresh. The same holes then cannot come
    // from a restored board.
    Prefs::DeleteKey(ProfileManager::GameProgressKey(Mode_9X9));
    Tessel::UIController::Instance()->LoadGamePlay(Mode_9X9);
    rt.Advance(0.2);
    EXPECT_EQ(Holes(), first) << "a later game keeps the cells drawn before and draws none";
}

// The button inverts music and sound each on its own, so true and false become false and true. The
// pair of toggles writes one value to both.
TEST_F(Menus, AllSoundsButtonFlipsEachSwitchAndTheToggleSetsBoth) {
    // The enumerator Button hides engine::Button inside this function, which is why the component
    // below is named with its namespace.
    enum Action { Button, PickOn, PickOff };
    struct Case {
        bool music, sound;
        Action action;
        bool musicAfter, soundAfter;
    };
    const Case cases[] = {
        {true, false, Button, false, true},  // switches that differ stay different
        {true, true, Button, false, false},
        {false, false, Button, true, true},
        {false, true, PickOn, true, true},   // the pair gives both the same value
        {true, false, PickOff, false, false},
    };
    GameObject* holder = GameObject::CreateUI("TestControls", Find("Canvas"));
    // The controls are wired while the holder is inactive, so none of them wakes up before its
    // sprites, toggles and group are set.
    holder->SetActive(false);
    holder->AddComponent<engine::Button>();
    Image* picture = holder->AddComponent<Image>();
    auto* button = holder->AddComponent<Tessel::AllSoundsButton>();
    button->onSprite = Assets::Sprite("icon-sound");
    button->offSprite = Assets::Sprite("icon-sound-off");
    auto* pair = holder->AddComponent<Tessel::AllSoundToggle>();
    ToggleGroup* group = holder->AddComponent<ToggleGroup>();
    pair->toggleOn = GameObject::CreateUI("On", holder)->AddComponent<Toggle>();
    pair->toggleOff = GameObject::CreateUI("Off", holder)->AddComponent<Toggle>();
    pair->toggleOn->group = group;
    pair->toggleOff->group = group;
    for (const Case& c : cases) {
        // The controls take over the switches when they open, so the holder is closed before the
        // profile changes and opened afterwards.
        holder->SetActive(false);
        profile().SetMusicStatus(c.music);
        profile().SetSoundStatus(c.sound);
        holder->SetActive(true);  // the controls show the switches as they open
        rt.Advance(0.3);
        // When the switches differ, the pair shows the music's state. In the two toggle cases the
        // picked toggle is therefore off beforehand, and picking it is a real change.
        EXPECT_EQ(pair->toggleOn->isOn(), c.music);
        if (c.action == Button) button->OnButtonPressed();
        if (c.action == PickOn) pair->toggleOn->SetIsOn(true);
        if (c.action == PickOff) pair->toggleOff->SetIsOn(true);
        EXPECT_EQ(profile().IsMusicEnabled(), c.musicAfter) << "case " << (&c - cases);
        EXPECT_EQ(profile().IsSoundEnabled(), c.soundAfter) << "case " << (&c - cases);
        if (c.action == Button) {
            // Music and sound each report their change, and the picture follows the one that comes
            // last, the sound. From music on and sound off, the press ends with the "on" sprite.
            EXPECT_EQ(picture->sprite, c.soundAfter ? button->onSprite : button->offSprite) << "the last event shows";
        }
    }
}

// The data row depends on whether consent was ever asked. It is hidden at first, and asking once
// stores ConsentRequired as 1, which brings the row back the next time the settings open.
TEST_F(Menus, SettingsShowTheRowsTheirSettingsAllowAndTheVersion) {
    auto* ui = Tessel::UIController::Instance();
    ASSERT_TRUE(ui->settingScreen);
    GameObject* data = ui->settingScreen->Find("Holder/Card/RowDataSettings");
    Tessel::UIExtentions::Activate(ui->settingScreen.get());
    rt.Advance(0.4);
    EXPECT_FALSE(data->activeSelf()) << "no consent asked yet";
    EXPECT_EQ(ui->settingScreen->Find("Holder/Card/txtVersion")->GetComponent<Text>()->text,
              std::string("Version : ") + TESSEL_VERSION);
    EXPECT_TRUE(ui->settingScreen->Find("Holder/Card/RowLanguage")->activeSelf());
    // The settings are closed here and activated anew later, because the row's visibility is
    // checked on a fresh opening.
    Tap(ui->settingScreen->Find("Holder/Card/Header/BtnClose"));

    ui->ShowConsentDialogue();
    rt.Advance(0.4);
    EXPECT_EQ(Prefs::GetInt("ConsentRequired"), 1);
    auto* link = ui->consentScreen->Find("Holder/Card/PolicyLink")->GetComponent<OpenLink>();
    EXPECT_EQ(link->text->text, "Read our privacy policy.");
    ASSERT_EQ(link->Links().size(), 1u);
    // The text on screen is plain, while the address travels in the link's id and comes from the
    // app settings.
    EXPECT_EQ(link->Links()[0].id, profile().GetAppSettings()->privacyPolicyURL);
    Tap(ui->consentScreen->Find("Holder/Card/BtnContinue"));
    EXPECT_FALSE(ui->consentScreen->activeSelf());
    Tessel::UIExtentions::Activate(ui->settingScreen.get());
    rt.Advance(0.4);
    EXPECT_TRUE(data->activeSelf()) << "consent was asked once: the row reopens it";
}

// The design is 1080 x 1920, a ratio of 0.5625. 1440 / 3200 = 0.45 is narrower and matches the
// width (0); 480 / 800 = 0.6 is wider and matches the height (1). A screen of exactly the design's
// ratio counts as wide.
TEST(CanvasScaler, NarrowScreensMatchTheWidthWideOnesKeepTheColumn) {
    struct Case {
        float w, h, match;
    };
    for (Case c : {Case{1440, 3200, 0.0f}, Case{1080, 2400, 0.0f}, Case{1080, 1920, 1.0f}, Case{480, 800, 1.0f},
                   Case{1920, 1080, 1.0f}}) {
        EXPECT_FLOAT_EQ(Tessel::CanvasScaleHandler::MatchFor(c.w, c.h), c.match) << c.w << " x " << c.h;
    }
    tessel::app::Host host(tessel::app::HostOptions{.seed = 1, .screenWidth = 1200, .screenHeight = 1920});
    auto* scaler = host.runtime().scene().FindObjectOfType<CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 1.0f) << "1200 / 1920 is wider than the design: match the height";
    // At 1200 x 1920 the ratio is 0.625, so the height decides the scale and the content is held
    // to 0.5625 instead of spreading over the extra width.
    EXPECT_FLOAT_EQ(scaler->maxAspect, 1080.0f / 1920.0f) << "and keep the design column";
}

TEST(StartScene, LoadsMain) {
    tessel::app::Host host(tessel::app::HostOptions{.seed = 1, .firstScene = tessel::scene::kStartScene});
    ASSERT_TRUE(host.ok()) << host.error();
    // No frame has run yet, so the start scene is still the current one. Two steps later Main has
    // taken its place.
    EXPECT_EQ(host.runtime().scene().name(), tessel::scene::kStartScene);
    host.runtime().Step(2);
    EXPECT_EQ(host.runtime().scene().name(), "Main");
    EXPECT_NE(Tessel::UIController::Existing(), nullptr);
}

// Points the resource loader at a copy of the assets for the test's lifetime.
struct AssetsCopy {
    fs::path dir = fs::temp_directory_path() / ("tessel-menus-" + std::to_string(::getpid()));
    // Keeps the difference between a variable that was unset and one that was set, so the
    // destructor can restore either state.
    std::optional<std::string> previous;
    AssetsCopy() {
        // A folder left by an earlier run with the same process id would mix old files into the
        // copy.
        fs::remove_all(dir);
        fs::copy(Resources::AssetsDir(), dir, fs::copy_options::recursive);
        // The value is copied into a string at once, because the pointer from getenv may not
        // survive the setenv that follows.
        if (const char* old = std::getenv("TESSEL_ASSETS")) previous = old;
        ::setenv("TESSEL_ASSETS", dir.c_str(), 1);
        // Resources loaded earlier in this process would otherwise still be served from the
        // original folder.
        Resources::ClearCache();
    }
    ~AssetsCopy() {
        if (previous) ::setenv("TESSEL_ASSETS", previous->c_str(), 1);
        else ::unsetenv("TESSEL_ASSETS");
        // The cache is emptied once the variable is back, so no later test gets settings that were
        // read from the copy.
        Resources::ClearCache();
        fs::remove_all(dir);
    }
};

TEST(HomeScreen, WithoutNineByNineOnlyItsButtonIsHidden) {
    // Declared before the host and so destroyed after it: the copied assets stay in place as long
    // as the host runs.
    AssetsCopy assets;
    const fs::path file = assets.dir / "settings" / "GamePlaySettings.json";
    nlohmann::json j;
    std::ifstream(file) >> j;
    j["mode_9X9"]["modeEnabled"] = false;
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before the host reads it.
    std::ofstream(file) << j.dump(2);
    // The settings may have been cached before the edit, so the cache is cleared between writing
    // the file and building the host.
    Resources::ClearCache();

    tessel::app::Host host(tessel::app::HostOptions{.seed = 1});
    ASSERT_TRUE(host.ok()) << host.error();
    host.runtime().Advance(0.3);
    auto* ui = Tessel::UIController::Instance();
    ASSERT_TRUE(ui->homeScreen);
    auto* home = ui->homeScreen->GetComponent<Tessel::HomeScreen>();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(ui->homeScreen->activeInHierarchy());
    // The 9 x 9 mode belongs to this button. The other three are checked as well, so a change that
    // hides the whole row is noticed.
    EXPECT_FALSE(home->btnBlastMode->activeSelf());
    for (auto* shown : {home->btnClassicMode.get(), home->btnTimeMode.get(), home->btnAdvanceMode.get()})
        EXPECT_TRUE(shown->activeSelf()) << shown->name;
}

}  // namespace
