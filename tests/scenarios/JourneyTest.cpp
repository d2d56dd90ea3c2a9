// One player's whole journey on the real Main scene and a real store in a folder of its own:
// the first start with its gift and its tutorial, a campaign stage and its dice, a lost stage rescued with
// gems, a game over and a replay, a big game left in the middle and resumed after a restart,
// the next day's reward, a theme bought and applied, and the language changed. Every step is
// checked as the player sees it: the screens on the stack, texts, the gem balance, the board.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <map>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "app/Bot.h"
#include "app/Simulator.h"
#include "app/Drive.h"
#include "app/DriveTutorial.h"
#include "app/Host.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "core/Block.h"
#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "app/ShapeDrag.h"
#include "shapes/BlockShape.h"
#include "shapes/BlockShapesController.h"
#include "shapes/ShapeContainer.h"
#include "mechanics/DiceRoll.h"
#include "mechanics/PuzzleScript.h"
#include "profile/CurrencyDisplay.h"
#include "profile/CurrencyManager.h"
#include "profile/ProfileManager.h"
#include "profile/LanguageButton.h"
#include "profile/LocalizationManager.h"
#include "profile/LocalizedText.h"
#include "profile/ThemeButton.h"
#include "profile/ThemeManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"
#include "ui/GameOver.h"
#include "ui/RescueGame.h"
#include "ui/UIController.h"

namespace {

using nlohmann::json;
using Strings = std::vector<std::string>;

/// Seconds that let a press's touch gate open again and a closing screen finish its animation.
constexpr double kGate = 0.4;

/// The texts of one language file, by tag.
std::map<std::string, std::string> LanguageFile(const std::string& code) {
    std::map<std::string, std::string> texts;
    pugi::xml_document doc;
    const std::string path = std::string(TESSEL_SOURCE_DIR) + "/assets/lang/" + code + ".xml";
    EXPECT_TRUE(doc.load_file(path.c_str())) << path;
    for (const pugi::xml_node& node : doc.child("resources").children("string"))
        texts[node.attribute("name").value()] = node.attribute("text").value();
    return texts;
}

std::string MakeDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessel-journey-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    return made ? std::string(made) : std::string();
}

struct Journey : ::testing::Test {
    std::string dir = MakeDataDir();
    std::unique_ptr<tessel::app::Host> host;
    std::unique_ptr<tessel::app::Drive> drive;

    ~Journey() override {
        drive.reset();
        host.reset();
        engine::Clock::UseSystemClock();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    /// Starts the program on the folder's store, as a tap on its icon does.
    void Launch() {
        drive.reset();
        host.reset();
        host = std::make_unique<tessel::app::Host>(tessel::app::HostOptions{.dataDir = dir, .seed = 5});
        ASSERT_TRUE(host->ok()) << host->error();
        drive = std::make_unique<tessel::app::Drive>(rt());
    }
    engine::Runtime& rt() { return host->runtime(); }
    json Call(const json& cmd) { return json::parse(drive->HandleLine(cmd.dump())); }
    json State() { return Call({{"cmd", "state"}})["state"]; }
    Strings Stack() { return Tessel::UIController::Existing()->screenStack; }
    Strings Popups() { return Tessel::UIController::Existing()->orderedPopupStack; }
    int Gems() { return Tessel::CurrencyManager::Instance()->GetCurrentGemsBalance(); }
    void Advance(double seconds) { rt().Advance(seconds); }
    /// The waiting shapes of the tray, by slot, as the bot sees them.
    static std::vector<tessel::app::Bot::Shape> Tray() {
        std::vector<tessel::app::Bot::Shape> out;
        for (const auto& s : tessel::app::Simulator::SceneShapes())
            if (!s.pocket) out.push_back(s);
        return out;
    }
    static std::string TrayName(int slot) {
        const auto& c = Tessel::GamePlay::Existing()->blockShapeController->allShapeContainers.at(static_cast<size_t>(slot));
        return c && c->blockShape ? c->blockShape->gameObject()->name : "";
    }
    /// Drags a tray shape with its first block onto (row, column), through the pointer path.
    void Drag(int slot, int row, int column) {
        json r = Call({{"cmd", "drag"}, {"slot", slot}, {"row", row}, {"col", column}});
        // A shape still sliding in is waited for, as a player would.
        for (int wait = 0; wait < 10 && !r["ok"].get<bool>() && r.value("error", "").find("sliding in") != std::string::npos; ++wait) {
            Advance(0.1);
            r = Call({{"cmd", "drag"}, {"slot", slot}, {"row", row}, {"col", column}});
        }
        ASSERT_TRUE(r["ok"].get<bool>()) << r.dump();
        ASSERT_EQ(r["result"], "placed") << "slot " << slot << " to " << row << "," << column;
        Advance(0.7);  // the tray refills and the fit check runs
    }
    /// One move the greedy bot picks, dragged as a finger would.
    bool PlayGreedyMove() {
        tessel::app::Bot bot(tessel::app::Bot::Kind::Greedy, 1);
        auto move = bot.Choose(Tessel::GamePlayUI::Existing()->match()->GetBoard(), Tray(), {});
        if (!move) return false;
        Drag(move->slot, move->firstRow, move->firstColumn);
        return true;
    }
    /// One free cell in every row, column and 3 × 3 sub-grid of the 9 × 9 board, no two side by
    /// side: with every other cell filled no line is complete and only a single block fits.
    static std::vector<std::pair<int, int>> Gaps(int shift) {
        std::vector<std::pair<int, int>> out;
        for (int r = 0; r < 9; ++r) out.emplace_back(r, (3 * (r % 3) + r / 3 + shift) % 9);
        return out;
    }
    /// Plays the board full but for the gaps, leaving no waiting shape a place: the single
    /// blocks of the tray are dragged in first, the rest is filled as a run of moves would.
    void FillUpTheBoard() {
        auto free = [](int r, int c) { return Tessel::GamePlay::Existing()->allRows[r][c]->isAvailable; };
        std::vector<std::pair<int, int>> gaps;
        for (int shift = 0; shift < 9 && gaps.empty(); ++shift) {
            gaps = Gaps(shift);
            for (auto [r, c] : gaps)
                if (!free(r, c)) gaps.clear();
        }
        ASSERT_FALSE(gaps.empty());
        auto isGap = [&](int r, int c) { return std::find(gaps.begin(), gaps.end(), std::make_pair(r, c)) != gaps.end(); };
        auto fillers = [&] {
            json cells = json::array();
            for (int r = 0; r < 9; ++r)
                for (int c = 0; c < 9; ++c)
                    if (free(r, c) && !isGap(r, c)) cells.push_back({r, c});
            return cells;
        };
        for (int guard = 0; guard < 9; ++guard) {
            int single = -1;
            for (int slot = 0; slot < 3; ++slot)
                if (TrayName(slot) == "Shape_Single") single = slot;
            if (single < 0) break;
            const json cells = fillers();
            ASSERT_FALSE(cells.empty());
            Drag(single, cells[0][0].get<int>(), cells[0][1].get<int>());
        }
        json r = Call({{"cmd", "place"}, {"tag", "BlockBlue"}, {"cells", fillers()}});
        ASSERT_TRUE(r["ok"].get<bool>()) << r.dump();
        ASSERT_EQ(r["linesCompleted"], 0);
    }
    std::string BalanceShown() {
        return Tessel::UIController::Existing()->currencyBalanceButton->GetComponent<Tessel::CurrencyDisplay>()->txtGemsBalance->text;
    }
    float BalanceAlpha() { return Tessel::UIController::Existing()->currencyBalanceButton->GetComponent<engine::CanvasGroup>()->alpha; }
    json Campaign() { return Call({{"cmd", "campaign"}})["campaign"]; }
    static Tessel::Block& Cell(int r, int c) { return *Tessel::GamePlay::Existing()->allRows.at(r).at(c); }
    static int FilledCells() {
        int n = 0;
        for (const auto& row : Tessel::GamePlay::Existing()->allRows)
            for (const auto& cell : row) n += cell->isAvailable ? 0 : 1;
        return n;
    }
    /// Tiles of the campaign's picture shown uncovered.
    static int UncoveredTiles() {
        int n = 0;
        for (const auto& tile : DiceRoll::Existing()->puzzle->puzzles) n += tile && tile->transform()->localScale().x == 1.0f;
        return n;
    }
    static std::string Word(const char* tag) { return Tessel::Localization::LocalizationManager::GetTextWithTag(tag); }
    /// Taps the middle of `target` through the pointer path; it must be the topmost thing there.
    void Tap(engine::GameObject* target) {
        ASSERT_TRUE(target);
        float x = 0, y = 0;
        ASSERT_TRUE(tessel::app::Drive::ObjectCentre(target, x, y)) << target->name;
        engine::GameObject* top = engine::EventSystem::RaycastTop({x, static_cast<float>(rt().screenHeight()) - y});
        bool reached = false;
        for (engine::GameObject* p = top; p && !reached; p = p->parent()) reached = p == target;
        ASSERT_TRUE(reached) << target->name << " is covered by " << (top ? top->name : "nothing");
        tessel::app::Drive::TapAt(rt(), x, y);
        Advance(kGate);
    }
    template <class T, class Pred>
    static T* FindShown(Pred pred) {
        T* found = nullptr;
        engine::Scene::Current()->ForEachObject([&](engine::GameObject* g) {
            if (!g->activeInHierarchy()) return;
            if (T* c = g->GetComponent<T>(); c && !found && pred(*c)) found = c;
        });
        return found;
    }
    /// Every text shown on `screen` reads as the language file `shown` has it, and none reads as
    /// English where the two files differ; returns how many shown texts differ from English.
    static int ExpectInLanguage(engine::GameObject* screen, const std::map<std::string, std::string>& shown,
                                const std::map<std::string, std::string>& english) {
        int translated = 0;
        for (auto* localized : screen->GetComponentsInChildren<Tessel::Localization::LocalizedText>(false)) {
            const engine::Text* text = localized->GetComponent<engine::Text>();
            if (!text || !localized->gameObject()->activeInHierarchy()) continue;
            auto it = shown.find(localized->txtTag);
            if (it == shown.end()) {
                ADD_FAILURE() << screen->name << ": no text for the tag " << localized->txtTag;
                continue;
            }
            EXPECT_EQ(text->text, it->second) << screen->name << "/" << localized->gameObject()->name << " (" << localized->txtTag << ")";
            if (english.at(localized->txtTag) != it->second) ++translated;
        }
        for (auto* text : screen->GetComponentsInChildren<engine::Text>(false)) {
            if (!text->gameObject()->activeInHierarchy() || text->text.empty()) continue;
            for (const auto& [tag, words] : english)
                if (text->text == words && shown.at(tag) != words)
                    ADD_FAILURE() << screen->name << "/" << text->gameObject()->name << " is still in English: \"" << words << "\"";
        }
        return translated;
    }
    /// Presses a button by name through the pointer path, then lets the gate open again.
    void Press(const std::string& name, int index = -1) {
        json cmd = {{"cmd", "press"}, {"name", name}};
        if (index >= 0) cmd["index"] = index;
        json r = Call(cmd);
        ASSERT_TRUE(r["ok"].get<bool>()) << name << ": " << r.dump() << "\nstack: " << json(Stack()).dump();
        Advance(kGate);
    }
};

TEST_F(Journey, FromTheFirstStartToAnotherLanguage) {
    engine::Clock::SetNow(*engine::DateTime::FromCivil(2027, 3, 10, 9, 0));
    Launch();
    Advance(1.5);
    auto& screens = *Tessel::UIController::Existing();
    auto open = [](const engine::Ref<engine::GameObject>& screen) { return screen && screen->activeInHierarchy(); };

    // The first start: the first day's gift opens over the home screen at once, and pays.
    EXPECT_EQ(Stack(), (Strings{"HomeScreen", "DailyRewardScreen"}));
    EXPECT_EQ(Popups(), Strings{"DailyRewardScreen"});
    EXPECT_TRUE(open(screens.dailyRewardScreen));
    EXPECT_EQ(engine::Prefs::GetString("currentLang"), "en") << "the language chosen at start is remembered";
    Advance(1.5);
    EXPECT_EQ(Gems(), 240 + 10 + 250) << "day one of the table and the daily bonus";
    EXPECT_EQ(BalanceShown(), "500");
    Press("BtnContinue");
    Advance(1.0);
    EXPECT_EQ(Stack(), Strings{"HomeScreen"});
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(BalanceAlpha(), 1.0f) << "the home screen keeps its balance when the gift's screen closes";

    // A board size opens the tutorial first; its three steps are real drags.
    Press("BtnMode6X6");
    Advance(1.0);
    EXPECT_EQ(Stack(), Strings{"TutorialGamePlay"});
    for (auto [row, col] : std::vector<std::pair<int, int>>{{2, 2}, {2, 2}, {2, 0}}) {
        json r = Call({{"cmd", "tutorial.drag"}, {"row", row}, {"col", col}});
        ASSERT_EQ(r["result"], "placed") << r.dump();
        Advance(1.1);
    }
    Advance(0.5);
    ASSERT_TRUE(State()["tutorial"]["popup"].get<bool>());
    EXPECT_EQ(engine::Prefs::GetInt(Tessel::ProfileManager::Keys::tutorialShown, 0), 1);

    // Its continue button goes on to the board size chosen.
    Press("BtnTutorialContinue");
    Advance(1.0);
    EXPECT_EQ(Stack(), Strings{"GamePlay"});
    EXPECT_EQ(State()["mode"], "Mode_6X6");
    Press("PauseButton");
    EXPECT_EQ(Stack(), (Strings{"GamePlay", "PauseGame"}));
    Press("BtnPauseHome");
    Advance(0.5);
    EXPECT_EQ(Stack(), Strings{"HomeScreen"});

    // The campaign's first stage, played to its target with real drags.
    Press("BtnPlay");
    Advance(1.0);
    EXPECT_EQ(Stack(), Strings{"GamePlay"});
    EXPECT_EQ(State()["mode"], "MetaGame");
    int moves = 0;
    while (Campaign()["passedStages"][0] == 0 && moves < 60 && PlayGreedyMove()) ++moves;
    ASSERT_EQ(Campaign()["passedStages"][0], 1) << "after " << moves << " moves";
    Advance(1.0);
    Press("LevelButton");
    Advance(0.5);
    EXPECT_EQ(Stack(), (Strings{"GamePlay", "MetaScreen"}));
    EXPECT_EQ(Campaign()["rollsLeft"], 3) << "the highest multiplier, ×3, is three rolls";

    // Three rolls of the die uncover as many tiles as they show.
    for (int face : {3, 2, 1}) {
        ASSERT_TRUE(Call({{"cmd", "dice.fix"}, {"face", face}})["ok"].get<bool>());
        Press("BtnDice");
        Advance(6.5);
    }
    json campaign = Campaign();
    EXPECT_EQ(campaign["openedTiles"][0], 6);
    EXPECT_EQ(campaign["rollsLeft"], 0);
    EXPECT_EQ(UncoveredTiles(), 6);
    Press("BtnDice");  // now the play button
    Advance(1.0);
    EXPECT_EQ(Stack(), Strings{"GamePlay"});
    EXPECT_EQ(Campaign()["stage"], 2);
    EXPECT_EQ(State()["score"], 0);

    // The second stage is lost: the rescue is offered, and paid with gems.
    FillUpTheBoard();
    Advance(0.7 + 1.6);
    EXPECT_EQ(Stack(), (Strings{"GamePlay", "RescueGame"}));
    EXPECT_EQ(screens.rescueGameScreen->GetComponent<Tessel::RescueGame>()->txtTitle->text, Word("txtGameOver_gridfull"));
    constexpr int kRescue = 50;  // rescueGameGemsAmount of the shipped AppSettings
    Press("BtnRescueGems");
    EXPECT_EQ(Gems(), 500 - kRescue);
    Advance(1.6);
    EXPECT_EQ(Stack(), Strings{"GamePlay"});
    for (int c = 0; c < 9; ++c) EXPECT_TRUE(Cell(4, c).isAvailable) << "the rescue clears the middle lines, column " << c;
    EXPECT_EQ(BalanceShown(), std::to_string(500 - kRescue));

    // Lost again: no second rescue, the game-over screen with its reward.
    FillUpTheBoard();
    Advance(0.7 + 1.6);
    EXPECT_EQ(Stack(), (Strings{"GamePlay", "GameOver"}));
    auto& over = *screens.gameOverScreen->GetComponent<Tessel::GameOver>();
    EXPECT_EQ(over.txtScore->text, State()["score"].dump());
    Advance(2.5);  // the reward is credited a second later, its gems fly and the balance counts up
    const int afterGameOver = 500 - kRescue + over.rewardAmount;
    EXPECT_EQ(Gems(), afterGameOver);
    EXPECT_EQ(BalanceShown(), std::to_string(afterGameOver));

    // Replay starts the stage again on a clear board; the pause screen goes home.
    Press("BtnReplay");
    Advance(0.5);
    EXPECT_EQ(Stack(), Strings{"GamePlay"});
    EXPECT_EQ(State()["mode"], "MetaGame");
    EXPECT_EQ(State()["score"], 0);
    EXPECT_EQ(FilledCells(), 0);
    Press("PauseButton");
    Press("BtnPauseHome");
    Advance(0.5);
    EXPECT_EQ(Stack(), Strings{"HomeScreen"});

    // A 12 × 12 game left in the middle, after a few moves and a cleared line. Its level is
    // set to one whose target a first cleared line cannot reach, so the game stays in the middle
    // whatever the line is worth.
    engine::Prefs::SetInt(Tessel::ProfileManager::CurrentLevelKey(Mode_12X12), 3);
    Press("BtnMode12X12");
    Advance(1.0);
    ASSERT_EQ(State()["boardSize"], 12);
    moves = 0;
    while ((moves < 3 || State()["score"] == 0) && moves < 40 && PlayGreedyMove()) ++moves;
    Advance(1.2);  // the last move is saved
    const json before = State();
    ASSERT_GT(before["score"].get<int>(), 0);
    ASSERT_GT(FilledCells(), 0);

    // The program is closed and started again: the same game comes back from its button.
    Launch();
    Advance(1.0);
    EXPECT_EQ(Stack(), Strings{"HomeScreen"});
    EXPECT_TRUE(Popups().empty()) << "the second session of the day offers nothing";
    Press("BtnMode12X12");
    Advance(1.0);
    const json after = State();
    EXPECT_EQ(after["mode"], "Mode_12X12");
    EXPECT_EQ(after["board"], before["board"]);
    EXPECT_EQ(after["score"], before["score"]);
    EXPECT_EQ(after["tray"], before["tray"]);

    // The next day, back to the game from the background: the gift (a new day) and the review
    // prompt (the third session) are queued, and come one after the other over the game.
    auto& again = *Tessel::UIController::Existing();
    rt().PushInput(engine::InputEvent{engine::InputEvent::Type::WentToBackground});
    rt().Step(1);
    engine::Clock::Advance(24 * 3600);
    rt().PushInput(engine::InputEvent{engine::InputEvent::Type::CameToForeground});
    rt().Step(1);
    Advance(1.5);
    EXPECT_EQ(engine::Prefs::GetInt(Tessel::ProfileManager::Keys::currentSessionCount), 3);
    EXPECT_EQ(Popups(), (Strings{"DailyRewardScreen", "ReviewAppScreen"}));
    EXPECT_EQ(Stack(), (Strings{"GamePlay", "DailyRewardScreen"}));
    EXPECT_FALSE(open(again.reviewScreen)) << "one pop-up at a time";
    const int afterDayTwo = afterGameOver + 15 + 250;
    EXPECT_EQ(Gems(), afterDayTwo);
    Advance(1.5);  // the balance counts up
    EXPECT_EQ(BalanceShown(), std::to_string(afterDayTwo));
    Press("BtnContinue");
    EXPECT_EQ(Stack(), (Strings{"GamePlay", "ReviewAppScreen"}));
    Press("BtnLater");
    Advance(1.0);
    EXPECT_EQ(Stack(), Strings{"GamePlay"});
    EXPECT_TRUE(Popups().empty());
    Press("PauseButton");
    Press("BtnPauseHome");
    Advance(0.5);
    EXPECT_EQ(Stack(), Strings{"HomeScreen"});
    EXPECT_EQ(BalanceAlpha(), 1.0f);

    // A theme bought with gems, then applied with a second press: a theme is a week's savings,
    // which come here at once.
    constexpr int kOcean = 2200;  // Theme-2's price
    ASSERT_TRUE(Call({{"cmd", "gems.add"}, {"amount", kOcean}})["ok"].get<bool>());
    Advance(1.5);
    Press("BtnThemes");
    EXPECT_EQ(Stack(), (Strings{"HomeScreen", "SelectTheme"}));
    auto* ocean = FindShown<Tessel::ThemeButton>([](const Tessel::ThemeButton& b) { return b.currentSelectedTheme.themeName == "Theme-2"; });
    ASSERT_TRUE(ocean);
    ASSERT_TRUE(ocean->imgLock->activeSelf());
    Tap(ocean->gameObject());
    Advance(1.0);
    EXPECT_EQ(Gems(), afterDayTwo);
    EXPECT_FALSE(ocean->imgLock->activeSelf());
    EXPECT_EQ(Tessel::ThemeManager::Instance()->GetCurrentThemeName(), "Theme-0") << "buying does not apply";
    Tap(ocean->gameObject());
    EXPECT_EQ(Tessel::ThemeManager::Instance()->GetCurrentThemeName(), "Theme-2");
    EXPECT_TRUE(ocean->btnActive->activeSelf());
    EXPECT_EQ(BalanceShown(), std::to_string(afterDayTwo));
    Press("BtnClose");
    EXPECT_EQ(Stack(), Strings{"HomeScreen"});

    // The language changed on the settings screen, through its language list.
    Press("BtnSettings");
    EXPECT_EQ(Stack(), (Strings{"HomeScreen", "Settings"}));
    Press("RowLanguage");
    EXPECT_EQ(Stack(), (Strings{"HomeScreen", "SelectLangauge"}));
    auto* german = FindShown<Tessel::Localization::LanguageButton>([](const auto& b) { return b.lang.languageCode == "de"; });
    ASSERT_TRUE(german);
    Tap(german->gameObject());
    EXPECT_TRUE(german->isActiveLangauge);
    Press("BtnClose");
    EXPECT_EQ(Stack(), Strings{"HomeScreen"});

    // Home, settings, a game and its pause screen all read in German.
    const auto de = LanguageFile("de"), en = LanguageFile("en");
    EXPECT_GT(ExpectInLanguage(again.homeScreen.get(), de, en), 0);
    Press("BtnSettings");
    EXPECT_GT(ExpectInLanguage(again.settingScreen.get(), de, en), 0);
    Press("BtnClose");
    Press("BtnMode6X6");
    Advance(1.0);
    EXPECT_EQ(Stack(), Strings{"GamePlay"});
    EXPECT_GT(ExpectInLanguage(again.gameScreen.get(), de, en), 0);
    Press("PauseButton");
    EXPECT_GT(ExpectInLanguage(again.pauseGameScreen.get(), de, en), 0);
    Press("BtnPauseHome");
    Advance(0.5);

    // And both choices are still there after another restart.
    Launch();
    Advance(1.0);
    EXPECT_EQ(Tessel::ThemeManager::Instance()->GetCurrentThemeName(), "Theme-2");
    EXPECT_GT(ExpectInLanguage(Tessel::UIController::Existing()->homeScreen.get(), de, en), 0);
}

}  // namespace
