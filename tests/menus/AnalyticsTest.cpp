// Progression events: each at its moment with its name and value, written one JSON line each
// to the data folder's file, and dropped without a word when that file cannot be written.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "services/GAManager.h"
#include "services/LocalAnalyticsClient.h"
#include "shapes/ShapesScene.h"
#include "ui/HomeScreen.h"
#include "ui/UIController.h"
#include "utils/InputManager.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// The comparable part of a recorded event; its other fields, such as the time, are left out. The
// defaulted equality also compares the optional, so an event without a score differs from one with
// a score of 0.
struct Sent {
    std::string status;
    std::string progression;
    std::optional<int> score;
    bool operator==(const Sent&) const = default;
};

// Reads the local client's in-memory record, not the file. The record keeps growing, so a test
// that wants only its own events installs a fresh client first.
std::vector<Sent> Events() {
    std::vector<Sent> out;
    for (const AnalyticsEvent& e : GAManager::Local()->Events())
        out.push_back({GAProgressionStatusName(e.status), e.progression, e.score});
    return out;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Sent.
// A failed comparison then prints, for example, "Fail Level 4 17", and leaves the number off when
// there is no score.
void PrintTo(const Sent& s, std::ostream* os) {
    *os << s.status << " " << s.progression << (s.score ? fmt::format(" {}", *s.score) : std::string());
}

struct Analytics : shapes_test::ShapesScene, ::testing::Test {
    void SetUp() override {
        Prefs::SetInt("tutorialShown", 1);
        mode(Mode_6X6).addBombs = false;
        mode(Mode_6X6).allowRescueGame = false;
        mode(Mode_6X6).saveProgress = false;
    }
    /// A home screen component on a fresh object, as the scene carries it.
    Tessel::HomeScreen* Home() {
        GameObject* go = GameObject::CreateUI("TestHome", rt.scene().Find("Canvas"));
        go->SetActive(false);
        auto* home = go->AddComponent<Tessel::HomeScreen>();
        go->SetActive(true);
        return home;
    }
    /// Lets the touch gate open again.
    void Settle() { rt.Advance(0.5); }
};

TEST_F(Analytics, EachEventAtItsMomentWithItsNameAndValue) {
    struct Case {
        const char* moment;
        std::function<void(Analytics&)> act;
        std::vector<Sent> expected;
    };
    // An empty expected list is a check too: those buttons must send nothing. An empty third value
    // means the event carries no score.
    const Case cases[] = {
        {"the play button", [](Analytics& t) { t.Home()->OnPlayButtonPressed(); }, {{"Start", "PlayButtonPressed", {}}}},
        {"the 6 x 6 button", [](Analytics& t) { t.Home()->On6X6ModeButtonPressed(); }, {{"Start", "PlayButtonPressed", {}}}},
        {"the 8 x 8 button", [](Analytics& t) { t.Home()->On8X8ModeButtonPressed(); }, {}},
        {"the 12 x 12 button", [](Analytics& t) { t.Home()->On12X12ModeButtonPressed(); }, {}},
        {"no shape fits below the target",
         [](Analytics& t) {
             // The level is stored before the mode starts, and its number must come back in the
             // event's text as "Level 4".
             Tessel::ProfileManager::Instance()->SetCurrentLevel(4, Mode_6X6);
             t.Start(Mode_6X6);
             t.ClearTray();
             // A single free cell is left, so neither of the two shapes put in the tray next can
             // be placed.
             t.FillAllBut({{2, 2}});
             t.Put(0, "Shape_Square2");
             t.Put(1, "Shape_I2_H");
             // The score is written directly, without any play, so that the Fail event has a known
             // number to carry.
             t.ui().scoreManager->Score = 17;
             t.supply().UpdateShapeContainers();
             t.rt.Advance(0.7);
         },
         {{"Fail", "Level 4", 17}}},
        {"the next level is pressed after the target",
         [](Analytics& t) {
             Tessel::ProfileManager::Instance()->SetCurrentLevel(0, Mode_6X6);
             t.Start(Mode_6X6);
             t.ClearTray();
             t.Put(0, "Shape_Square2");
             // Exactly the needed score is enough: the target counts as reached without going past
             // it.
             t.ui().scoreManager->Score = t.ui().scoreManager->neededScore();
             t.supply().UpdateShapeContainers();
             t.rt.Advance(2.0);
             EXPECT_TRUE(Events().empty()) << "nothing until the player goes on";
             t.supply().Pressed();
             t.rt.Step(2);
         },
         {{"Complete", "Level 0", {}}}},
    };
    // The cases share one scene, so the order inside the loop matters. The wait comes first, since
    // the press of the case before may still hold the gate shut, and the record is replaced after
    // it, so nothing sent while waiting is counted.
    for (const Case& c : cases) {
        Settle();
        GAManager::InstallClient(nullptr);  // a fresh record for each moment
        c.act(*this);
        EXPECT_EQ(Events(), c.expected) << c.moment;
    }
}

TEST_F(Analytics, APressTheGateRefusesSendsNothing) {
    Settle();
    GAManager::InstallClient(nullptr);
    Tessel::HomeScreen* home = Home();
    // Either button alone sends one Start event. No time passes between the two calls, so a count
    // of one shows that different buttons share the same gate.
    home->On6X6ModeButtonPressed();
    home->OnPlayButtonPressed();
    EXPECT_EQ(Events().size(), 1u) << "the second press came within 0.25 s";
}

struct AnalyticsFile : ::testing::Test {
    // The process id and the test's name make the folder unique, so tests running side by side do
    // not write into each other's file.
    fs::path dir = fs::temp_directory_path() / ("tessel-analytics-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override {
        // The directory is static and outlives the test; left set, it would point later tests in
        // this process at a folder that has been removed.
        GAManager::dataDirectory.clear();
        fs::remove_all(dir);
    }
};

TEST_F(AnalyticsFile, EventsAreAppendedAsJsonLines) {
    // Set before the host is built, so the folder is already known during start-up.
    GAManager::dataDirectory = dir.string();
    tessel::app::Host host(tessel::app::HostOptions{.seed = 1});
    GAManager::NewProgressionEvent(GAProgressionStatus::Start, "PlayButtonPressed");
    GAManager::NewProgressionEvent(GAProgressionStatus::Fail, "Level 3", 120);

    // The host is still alive here, so each line has to reach the file when its event is sent and
    // not at shutdown.
    std::ifstream in(dir / GAManager::kFileName);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["status"], "Start");
    // The number stands beside the status name: 1 for Start here and 3 for Fail below.
    EXPECT_EQ(lines[0]["value"], 1);
    EXPECT_EQ(lines[0]["progression"], "PlayButtonPressed");
    EXPECT_FALSE(lines[0].contains("score"));
    EXPECT_EQ(lines[1]["status"], "Fail");
    EXPECT_EQ(lines[1]["value"], 3);
    EXPECT_EQ(lines[1]["progression"], "Level 3");
    EXPECT_EQ(lines[1]["score"], 120);
    EXPECT_TRUE(lines[1]["time"].is_string());
}

TEST_F(AnalyticsFile, AnUnwritableFileDropsEventsAndTheGameGoesOn) {
    // A folder where the file should be: no one, not even root, can append to it.
    fs::create_directories(dir / GAManager::kFileName);
    GAManager::dataDirectory = dir.string();
    tessel::app::Host host(tessel::app::HostOptions{.seed = 1});
    Prefs::SetInt("tutorialShown", 1);
    host.runtime().Advance(0.3);
    GAManager::NewProgressionEvent(GAProgressionStatus::Complete, "Level 0");
    GAManager::NewProgressionEvent(GAProgressionStatus::Fail, "Level 1", 5);
    // Both events are counted as dropped and yet stay in the record, so the memory copy does not
    // depend on the write succeeding.
    EXPECT_EQ(GAManager::Local()->Dropped(), 2);
    EXPECT_EQ(GAManager::Local()->Events().size(), 2u) << "the run still knows what it sent";
    EXPECT_TRUE(fs::is_directory(dir / GAManager::kFileName)) << "nothing was put in its place";
    Tessel::UIController::Instance()->LoadGamePlay(Mode_8X8);
    host.runtime().Advance(1.0);
    EXPECT_EQ(Tessel::GamePlayUI::Existing()->currentGameMode, Mode_8X8);
}

}  // namespace
