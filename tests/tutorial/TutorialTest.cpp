// The guided first game on the real Main scene, headless on the manual clock: a fresh store's
// first game opens the tutorial, its three steps are played through real drags, and its
// pop-up goes on to the mode the player had chosen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/Drive.h"
#include "app/DriveTutorial.h"
#include "app/Host.h"
#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "core/ScoreAnimator.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "profile/LocalizationManager.h"
#include "profile/ProfileManager.h"
#include "services/GAManager.h"
#include "services/LocalAnalyticsClient.h"
#include "tutorial/Block.h"
#include "tutorial/BlockShape.h"
#include "tutorial/BlockShapesController.h"
#include "tutorial/BoardGenerator.h"
#include "tutorial/GamePlay.h"
#include "tutorial/GamePlayUI.h"
#include "tutorial/ShapeContainer.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"

namespace {

using nlohmann::json;
namespace T = Tessel::Tutorial;
using Cells = std::vector<std::pair<int, int>>;

const char* kShown = Tessel::ProfileManager::Keys::tutorialShown;

/// A first start: a fresh store in memory, the home screen up.
struct FirstStart {
    tessel::app::Host host{tessel::app::HostOptions{.dataDir = "", .seed = 3}};
    engine::Runtime& rt = host.runtime();
    int gamesStarted = 0;
    std::optional<GameMode> lastStarted;
    engine::Connection started = Tessel::GamePlayUI::OnGameStartedEvent.Subscribe([this](GameMode m) {
        ++gamesStarted;
        lastStarted = m;
    });

    /// Up to the home screen, with the first start's pop-ups (the daily reward) closed as a player would.
    FirstStart() {
        rt.Advance(1.5);
        // A copy: closing a pop-up takes it off the stack being walked.
        const std::vector<std::string> open = screens().orderedPopupStack;
        for (const std::string& name : open)
            if (engine::GameObject* popup = engine::Scene::Current()->Find(name)) Tessel::UIExtentions::Deactivate(popup);
        rt.Advance(0.4);
    }

    Tessel::UIController& screens() { return *Tessel::UIController::Instance(); }
    T::GamePlayUI& tutorial() { return *T::GamePlayUI::Existing(); }
    json State() { return tessel::app::TutorialState(); }
    Cells Gap() {
        Cells out;
        const json state = State();
        for (const auto& c : state["gap"]) out.emplace_back(c[0].get<int>(), c[1].get<int>());
        return out;
    }
    /// Drags the tray's shape so that its first block lands on (row, column).
    bool Drag(int row, int column) {
        bool placed = false;
        std::string error;
        EXPECT_TRUE(tessel::app::DragTutorialShape(rt, 0, row, column, placed, error)) << error;
        return placed;
    }
    /// Every cell free and the tray holding a shape again, once the clears and the slide-in are over.
    void Settle(double seconds = 1.1) { rt.Advance(seconds); }
    std::string Text(const char* tag) { return Tessel::Localization::LocalizationManager::GetTextWithTag(tag); }
    bool Tap(const std::string& name) {
        engine::GameObject* go = engine::Scene::Current()->Find(name);
        float x = 0, y = 0;
        if (!go || !tessel::app::Drive::ObjectCentre(go, x, y)) return false;
        tessel::app::Drive::TapAt(rt, x, y);
        return true;
    }
    /// The three steps through real drags, up to the completion pop-up.
    void PlayThrough() {
        ASSERT_TRUE(Drag(2, 2));
        Settle();
        ASSERT_TRUE(Drag(2, 2));
        Settle();
        ASSERT_TRUE(Drag(2, 0));
        Settle();
    }
};

TEST(Tutorial, FirstGameOpensTheTutorialAndRemembersTheMode) {
    FirstStart s;
    s.screens().LoadGamePlay(Mode_12X12);
    s.rt.Advance(1.5);  // the shape slides in; the drag hint follows after a second
    EXPECT_TRUE(s.State()["active"].get<bool>());
    EXPECT_EQ(s.screens().cachedSelectedMode, Mode_12X12);
    EXPECT_EQ(s.screens().Peek(), "TutorialGamePlay");
    EXPECT_TRUE(s.tutorial().isActiveAndEnabled());
    EXPECT_EQ(s.gamesStarted, 0);
    EXPECT_FALSE(engine::Prefs::HasKey(kShown));
    // The board is 6 × 6 with 3 × 3 sub-grids, and only the gap of step 1 is open.
    EXPECT_EQ(s.tutorial().GetBoardSize(), 6);
    EXPECT_EQ(T::GamePlay::Existing()->allGrids.size(), 4u);
    EXPECT_EQ(s.Gap(), (Cells{{2, 2}, {2, 3}, {3, 2}, {3, 3}}));
    EXPECT_TRUE(s.tutorial().shapeDragHandImage->activeSelf());
    EXPECT_EQ(s.tutorial().txtTutorialText1->text, s.Text("txtTutorial1"));
}

TEST(Tutorial, AShapeDroppedOneCellTooHighGoesBack) {
    FirstStart s;
    s.screens().LoadGamePlay(Mode_9X9);
    s.rt.Advance(1.0);
    // Its top blocks would cover the pre-filled cells above the gap, whose hit areas are off.
    EXPECT_FALSE(s.Drag(1, 2));
    s.rt.Advance(0.5);
    T::ShapeContainer* slot = T::GamePlay::Existing()->blockShapeController->allShapeContainers[0].get();
    ASSERT_TRUE(slot->blockShape);
    EXPECT_EQ(slot->blockShape->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_EQ(s.Gap(), (Cells{{2, 2}, {2, 3}, {3, 2}, {3, 3}}));
    EXPECT_EQ(s.State()["step"], 1);
    for (int r : {0, 1, 4, 5}) EXPECT_FALSE(T::GamePlay::Existing()->allRows[r][2]->isAvailable) << "row " << r;
    // And the drag hint has gone once the player has tried.
    EXPECT_FALSE(s.tutorial().shapeDragHandImage->activeSelf());
}

TEST(Tutorial, ThreeStepsThroughRealDragsEndOnThePopUp) {
    FirstStart s;
    s.screens().LoadGamePlay(Mode_9X9);
    s.rt.Advance(1.0);
    T::GamePlay& board = *T::GamePlay::Existing();
    auto allFree = [&](auto cells) {
        for (auto [r, c] : cells)
            if (!board.allRows[r][c]->isAvailable) return false;
        return true;
    };

    // Step 1: the square fills the gap; both middle columns clear, named once each.
    ASSERT_TRUE(s.Drag(2, 2));
    s.rt.Advance(0.5);
    EXPECT_TRUE(allFree(Cells{{0, 2}, {5, 2}, {0, 3}, {5, 3}, {2, 2}, {3, 3}}));
    EXPECT_EQ(board.allRows[0][2]->multiplier, 2);
    auto* pops = engine::Scene::Current()->Find("ScoreAnimationPanel")->GetComponent<Tessel::ScoreAnimator>();
    EXPECT_EQ(pops->text->text, s.Text("txtTutorialLine"));
    s.rt.Advance(0.6);
    const json step2 = s.State();
    EXPECT_EQ(step2["step"], 2);
    EXPECT_EQ(s.Gap(), (Cells{{2, 2}, {2, 3}, {3, 2}, {3, 3}}));
    EXPECT_FALSE(board.allRows[2][0]->isAvailable);  // the rows are pre-filled but for the gap
    EXPECT_EQ(s.tutorial().txtTutorialText1->text, s.Text("txtTutorial3"));
    EXPECT_EQ(s.tutorial().txtTutorialText2->text, s.Text("txtTutorial3.2"));

    // Step 2: the rows.
    ASSERT_TRUE(s.Drag(2, 2));
    s.rt.Advance(1.1);
    EXPECT_EQ(s.State()["step"], 3);
    EXPECT_TRUE(allFree(Cells{{3, 0}, {3, 5}, {2, 5}}));
    EXPECT_EQ(s.Gap(), (Cells{{2, 0}, {2, 1}, {2, 2}}));
    EXPECT_EQ(s.tutorial().txtTutorialText1->text, s.Text("txtTutorial2"));
    EXPECT_EQ(s.tutorial().txtTutorialText2->color.a, 0.0f);

    // Step 3: the line of three completes the top-left square.
    ASSERT_TRUE(s.Drag(2, 0));
    s.rt.Advance(0.5);
    EXPECT_TRUE(allFree(Cells{{0, 0}, {1, 1}, {2, 2}}));
    EXPECT_FALSE(s.State()["popup"].get<bool>());
    s.rt.Advance(0.6);
    EXPECT_TRUE(s.State()["popup"].get<bool>());
    EXPECT_EQ(s.State()["step"], 4);
    EXPECT_EQ(engine::Prefs::GetInt(kShown, 0), 1);
    EXPECT_FALSE(board.boardGenerator->gameObject()->activeInHierarchy());
    EXPECT_FALSE(board.blockShapeController->gameObject()->activeInHierarchy());
    EXPECT_EQ(s.tutorial().txtTutorialText1->text, s.Text("txtTutorial2"));  // the captions stay
    EXPECT_EQ(s.gamesStarted, 0);
}

TEST(Tutorial, ItsStartAndItsEndAreProgressionEvents) {
    FirstStart s;
    GAManager::InstallClient(nullptr);  // a fresh record
    auto tutorialEvents = [] {
        std::vector<std::string> out;
        for (const AnalyticsEvent& e : GAManager::Local()->Events())
            if (e.progression == "Tutorial") out.push_back(GAProgressionStatusName(e.status));
        return out;
    };
    s.screens().LoadGamePlay(Mode_9X9);
    s.rt.Advance(1.0);
    EXPECT_EQ(tutorialEvents(), std::vector<std::string>{"Start"});
    s.PlayThrough();
    EXPECT_EQ(tutorialEvents(), (std::vector<std::string>{"Start", "Complete"}));
}

TEST(Tutorial, ContinuePressedTwiceStartsTheRememberedModeOnce) {
    FirstStart s;
    s.screens().LoadGamePlay(Mode_8X8);
    s.rt.Advance(1.0);
    s.PlayThrough();
    ASSERT_TRUE(s.State()["popup"].get<bool>());
    s.rt.Advance(0.4);  // the card has grown in
    ASSERT_TRUE(s.Tap("BtnTutorialContinue"));
    s.Tap("BtnTutorialContinue");  // within the quarter second the gate is closed
    s.rt.Advance(1.0);
    EXPECT_EQ(s.gamesStarted, 1);
    EXPECT_EQ(s.lastStarted, Mode_8X8);
    EXPECT_FALSE(s.State()["active"].get<bool>());
    EXPECT_EQ(s.screens().Peek(), "GamePlay");
    // A later game goes straight in.
    s.screens().LoadGamePlay(Mode_6X6);
    EXPECT_EQ(s.gamesStarted, 2);
    EXPECT_FALSE(s.State()["active"].get<bool>());
}

TEST(Tutorial, TheBoardShowsWhatTheTutorialsMatchDecided) {
    FirstStart s;
    s.screens().LoadGamePlay(Mode_9X9);
    s.rt.Advance(1.0);
    const auto match = s.tutorial().match();
    ASSERT_TRUE(match);
    const tessel::rules::Board& board = match->GetBoard();
    auto at = [](int r, int c) { return tessel::rules::Bits::Index(r, c); };
    // The pre-filled cells are the match's blocks; the gap is free in it.
    EXPECT_EQ(board.Size(), 6);
    EXPECT_TRUE(board.filled.Test(at(0, 2)));
    EXPECT_FALSE(board.filled.Test(at(2, 2)));
    ASSERT_TRUE(s.Drag(2, 2));
    // The match has cleared both columns at the release and raised their multipliers; the
    // cells show it as their clear animations run.
    for (int r = 0; r < 6; ++r) {
        EXPECT_FALSE(board.filled.Test(at(r, 2))) << "row " << r;
        EXPECT_EQ(board.multiplier[static_cast<size_t>(at(r, 3))], 2) << "row " << r;
    }
    EXPECT_EQ(match->TotalLinesCompleted(), 2);
    // The game screen's own match is not the tutorial's and knows nothing of it.
    EXPECT_NE(Tessel::GamePlayUI::Existing()->match(), match.get());
}

/// The assets with the tutorial switched off by the designers.
struct DisabledTutorialAssets {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("tessel-tutorial-off-" + std::to_string(::getpid()));
    std::string previous;

    DisabledTutorialAssets() {
        const std::string source = engine::Resources::AssetsDir();
        previous = source;
        std::filesystem::remove_all(dir);
        std::filesystem::copy(source, dir, std::filesystem::copy_options::recursive);
        const auto file = dir / "settings" / "GamePlaySettings.json";
        json settings = json::parse(std::ifstream(file));
        settings["tutorialModeSettings"]["modeEnabled"] = false;
        std::ofstream(file) << settings.dump(2);
        ::setenv("TESSEL_ASSETS", dir.c_str(), 1);
        engine::Resources::ClearCache();
    }
    ~DisabledTutorialAssets() {
        ::setenv("TESSEL_ASSETS", previous.c_str(), 1);
        engine::Resources::ClearCache();
        std::filesystem::remove_all(dir);
    }
};

TEST(Tutorial, SwitchedOffTheFirstGameStartsAtOnceAndRemembersIt) {
    DisabledTutorialAssets assets;
    FirstStart s;
    s.screens().LoadGamePlay(Mode_9X9);
    s.rt.Advance(0.2);
    EXPECT_EQ(engine::Prefs::GetInt(kShown, 0), 1);
    EXPECT_EQ(s.gamesStarted, 1);
    EXPECT_EQ(s.lastStarted, Mode_9X9);
    EXPECT_FALSE(s.State()["active"].get<bool>());
}

TEST(Tutorial, DriveTellsTheStepAndDragsTheTutorialShape) {
    FirstStart s;
    tessel::app::Drive drive(s.rt);
    auto call = [&](const std::string& line) { return json::parse(drive.HandleLine(line)); };
    EXPECT_EQ(call(R"({"cmd":"tutorial"})")["active"], false);
    json refused = call(R"({"cmd":"tutorial.drag","row":2,"col":2})");
    EXPECT_EQ(refused["ok"], false);
    EXPECT_NE(refused["error"].get<std::string>().find("not running"), std::string::npos);

    s.screens().LoadGamePlay(Mode_9X9);
    call(R"({"cmd":"advance","seconds":1.0})");
    EXPECT_EQ(call(R"({"cmd":"tutorial.drag","row":9,"col":2})")["ok"], false);
    EXPECT_EQ(call(R"({"cmd":"tutorial.drag","row":"2","col":2})")["ok"], false);
    EXPECT_EQ(call(R"({"cmd":"tutorial.drag","row":1,"col":2})")["result"], "returned");
    call(R"({"cmd":"advance","seconds":0.5})");
    EXPECT_EQ(call(R"({"cmd":"tutorial.drag","row":2,"col":2})")["result"], "placed");
    call(R"({"cmd":"advance","seconds":1.1})");
    const json tutorial = call(R"({"cmd":"state"})")["state"]["tutorial"];
    EXPECT_EQ(tutorial.value("step", 0), 2);
    EXPECT_EQ(tutorial.value("popup", true), false);
    EXPECT_EQ(tutorial.value("gap", json()), json::parse("[[2,2],[2,3],[3,2],[3,3]]"));
}

}  // namespace
