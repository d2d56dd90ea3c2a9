// The screens on the real scene: the stack and the back key, the rescue offer, the game-over
// screen with its reward, the pause screen, the shared dialogue with the quit confirmation,
// the pop-up queue, and the drive's screen commands. Buttons are pressed through the drive,
// so every press goes through the real pointer path and the touch gate.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Drive.h"
#include "app/Host.h"
#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "core/ScoreManager.h"
#include "engine/Engine.h"
#include "engine/NullBackends.h"
#include "engine/Prefs.h"
#include "engine/ui/Graphic.h"
#include "profile/CurrencyManager.h"
#include "profile/ProfileManager.h"
#include "ui/CommonMessageScreen.h"
#include "ui/GameOver.h"
#include "ui/RescueGame.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"

namespace {

using nlohmann::json;
using Tessel::GamePlayUI;
using Tessel::UIController;
using Strings = std::vector<std::string>;

/// Seconds that let a press's touch gate (0.25 s) open again.
constexpr double kGate = 0.3;
/// Seconds that let a closing screen finish its 0.3 s animation.
constexpr double kClose = 0.35;
/// Seconds from a game-over cause past the game's 1.5 s wait.
constexpr double kEndWait = 1.6;
constexpr int kPrice = 50;  // rescueGameGemsAmount of the shipped AppSettings

// Holds no test base, so a table-driven test can also build one scene per case. Member order
// matters: `rt` is a reference into `host` and `drive` is built on `rt`, so `host` has to be
// declared first. The listeners capture `this`, so a scene must stay where it was constructed.
struct ScreensScene {
    tessel::app::Host host{tessel::app::HostOptions{.seed = 1}};
    engine::Runtime& rt = host.runtime();
    tessel::app::Drive drive{rt};
    // The flag of each pause event in order of arrival: {true, false} reads as one pause followed
    // by one resume, and {true} alone as a game still paused.
    std::vector<bool> paused;
    int gameOvers = 0;
    engine::Connection pauseListener =
        GamePlayUI::OnGamePausedEvent.Subscribe([this](GameMode, bool p) { paused.push_back(p); });
    engine::Connection overListener = GamePlayUI::OnGameOverEvent.Subscribe([this](GameMode) { ++gameOvers; });

    ScreensScene() {
        // EXPECT and not ASSERT, because a fatal assertion returns from the function it is in and
        // GoogleTest does not allow that in a constructor.
        EXPECT_TRUE(host.ok()) << host.error();
        // Marks the tutorial as seen before any game starts, so `Play` lands on the game itself.
        // The fresh-install test deletes this key again.
        engine::Prefs::SetInt(Tessel::ProfileManager::Keys::tutorialShown, 1);
        rt.Advance(1.0);
        ClosePopups();
    }

    // Serialises the command and parses the reply, so tests go through the same text protocol as
    // an outside driver. A refused command comes back with `ok` false and the reason in `error`.
    json Call(const json& cmd) { return json::parse(drive.HandleLine(cmd.dump())); }
    /// Presses a button by name and lets the touch gate open again.
    void Press(const std::string& name) {
        // Suits presses that must succeed. A test that expects a refusal, or needs to look at the
        // moments right after the press, uses `Call` directly, since this advances the clock by
        // 0.3 s.
        json r = Call({{"cmd", "press"}, {"name", name}});
        EXPECT_TRUE(r["ok"].get<bool>()) << name << ": " << r.dump();
        rt.Advance(kGate);
    }
    // Does not check the reply, so it also serves where the key is expected to do nothing. The
    // 0.35 s wait outlasts both the 0.3 s closing animation and the 0.25 s touch gate, so the next
    // press is accepted.
    void Back() {
        Call({{"cmd", "back"}});
        rt.Advance(kClose);
    }
    UIController& ui() { return *UIController::Existing(); }
    GamePlayUI& game() { return *GamePlayUI::Existing(); }
    Strings Stack() { return ui().screenStack; }
    std::string Top() { return ui().Peek(); }
    // A null reference counts as closed, so a check for a closed screen also holds in a scene that
    // has no such screen.
    static bool Open(const engine::Ref<engine::GameObject>& screen) { return screen && screen->activeSelf(); }
    Tessel::CurrencyManager& Gems() { return *Tessel::CurrencyManager::Instance(); }
    // Writes the balance field directly instead of going through `AddGems`, which can also
    // complete a rescue payment that was refused earlier.
    void SetBalance(int gems) {
        Gems().GetCurrentGemsBalance();
        Gems().currentBalance = gems;
    }
    /// The start-up pop-ups (daily reward, review prompt) are put away: these tests are about the rest.
    void ClosePopups() {
        // Closing the head lets the next queued pop-up appear, so the loop looks at the queue
        // afresh each round. The limit of five keeps a pop-up that never leaves the queue from
        // hanging the test.
        for (int i = 0; i < 5 && !ui().orderedPopupStack.empty(); ++i) {
            const std::string head = ui().orderedPopupStack.front();
            // A queued name with no object in the scene has nothing to deactivate, so it is popped
            // by name; otherwise it would stay at the head and block those behind it.
            if (engine::GameObject* screen = rt.scene().Find(head)) Tessel::UIExtentions::Deactivate(screen);
            else ui().Pop(head);
            rt.Advance(kClose);
        }
    }

    // Loads the mode through the controller and not through a home-screen button, so it can be
    // called whatever screen is up. Pop-ups are cleared once more so that the game screen ends on
    // top.
    void Play(GameMode mode = Mode_6X6) {
        ui().LoadGamePlay(mode);
        rt.Advance(kGate);
        ClosePopups();
    }
    /// A game ends for `reason` and its wait runs out: the rescue offer (or the game over) is up.
    void EndGame(Tessel::GameOverReason reason = Tessel::GRID_FILLED) {
        // The 1.6 s step passes the 1.5 s wait by only 0.1 s, so whatever the next screen times
        // from its opening has barely begun when this returns. Which screen comes up depends on
        // the mode's `allowRescueGame`.
        game().TryRescueGame(reason);
        rt.Advance(kEndWait);
    }
    /// The scene's screen for a name another part builds; a bare stand-in while that part is missing.
    engine::GameObject* ScreenFor(engine::Ref<engine::GameObject>& field, const std::string& name) {
        if (!field) {
            engine::GameObject* go = engine::GameObject::CreateUI(name, ui().homeScreen->parent());
            go->SetActive(false);
            field = go;
        }
        return field.get();
    }
};

// GoogleTest constructs the fixture anew for each test, so the host, the pause record and the
// game-over count start fresh every time.
struct Screens : ScreensScene, ::testing::Test {};

TEST_F(Screens, TheGameOpensOnTheHomeScreenAndAPlayButtonStartsAGame) {
    EXPECT_EQ(Stack(), Strings{"HomeScreen"});
    EXPECT_FALSE(Open(ui().gameScreen));
    EXPECT_EQ(engine::Time::targetFrameRate, 60);
    Press("BtnMode8X8");
    // The whole stack is compared, not just its top: starting a game replaces the home screen and
    // does not pile onto it.
    EXPECT_EQ(Stack(), Strings{"GamePlay"});
    EXPECT_FALSE(Open(ui().homeScreen));
    EXPECT_EQ(game().currentGameMode, Mode_8X8);
    EXPECT_EQ(game().GetBoardSize(), 8);
}

TEST_F(Screens, TheFirstGameOfAFreshInstallGoesThroughTheTutorial) {
    // Undoes what the scene's constructor stored, to put the program back in its first-run state.
    engine::Prefs::DeleteKey(Tessel::ProfileManager::Keys::tutorialShown);
    // A different mode from the one played next, so finding 9 × 9 here later proves that the start
    // wrote it.
    ui().cachedSelectedMode = Mode_6X6;
    Play(Mode_9X9);
    // Both outcomes are accepted, depending on whether the scene has a tutorial screen. With one,
    // the game screen has to stay closed; without one, the game starts and the tutorial is
    // recorded as shown.
    if (engine::GameObject* tutorial = ui().gameScreen_Tutorial.get()) {
        EXPECT_EQ(Top(), tutorial->name);
        EXPECT_EQ(ui().cachedSelectedMode, Mode_9X9) << "the mode the tutorial hands over to";
        EXPECT_FALSE(Open(ui().gameScreen));
    } else {
        // Without a tutorial in the scene the first game goes ahead, as with the tutorial off.
        EXPECT_EQ(engine::Prefs::GetInt(Tessel::ProfileManager::Keys::tutorialShown, 0), 1);
        EXPECT_EQ(Top(), "GamePlay");
        EXPECT_EQ(game().currentGameMode, Mode_9X9);
    }
    EXPECT_FALSE(Open(ui().homeScreen));
}

// A plain TEST, because each case needs a scene of its own and a fixture would supply only one for
// the whole table.
TEST(ScreensBackKey, DoesWhatTheTopScreenAsks) {
    struct Case {
        const char* top;
        std::function<void(ScreensScene&)> open;
        std::function<void(ScreensScene&)> check;
    };
    // `open` brings the named screen to the top of a fresh scene, and `check` looks at the result
    // of one back key. The last entry pushes a name the back key has no action for, and the stack
    // must stay as it was.
    const Case cases[] = {
        {"HomeScreen", [](ScreensScene&) {},
         [](ScreensScene& s) {
             EXPECT_EQ(s.Top(), "CommonMessageScreen") << "the quit confirmation";
             EXPECT_TRUE(ScreensScene::Open(s.ui().homeScreen));
         }},
        {"GamePlay", [](ScreensScene& s) { s.Play(); },
         [](ScreensScene& s) { EXPECT_EQ(s.Stack(), Strings{"GamePlay"}); }},
        {"PauseGame",
         [](ScreensScene& s) {
             s.Play();
             s.Press("PauseButton");
         },
         [](ScreensScene& s) {
             EXPECT_EQ(s.Stack(), Strings{"GamePlay"});
             // Leaving the pause screen with the back key has to send the resume event too, not
             // merely close the screen.
             EXPECT_EQ(s.paused, (std::vector<bool>{true, false}));
         }},
        {"RescueGame",
         [](ScreensScene& s) {
             s.Play();
             s.EndGame();
         },
         [](ScreensScene& s) {
             EXPECT_FALSE(ScreensScene::Open(s.ui().rescueGameScreen));
             EXPECT_EQ(s.Top(), "GameOver") << "declining ends the game";
             EXPECT_EQ(s.gameOvers, 1);
         }},
        {"CommonMessageScreen", [](ScreensScene& s) { s.ui().ShowMessage("Title", "Text"); },
         [](ScreensScene& s) { EXPECT_EQ(s.Stack(), Strings{"HomeScreen"}); }},
        {"Settings",
         [](ScreensScene& s) { Tessel::UIExtentions::Activate(s.ScreenFor(s.ui().settingScreen, "Settings")); },
         [](ScreensScene& s) { EXPECT_FALSE(ScreensScene::Open(s.ui().settingScreen)); }},
        {"SelectMode",
         [](ScreensScene& s) { Tessel::UIExtentions::Activate(s.ScreenFor(s.ui().selectModeScreen, "SelectMode")); },
         [](ScreensScene& s) { EXPECT_FALSE(ScreensScene::Open(s.ui().selectModeScreen)); }},
        {"SelectLangauge",
         [](ScreensScene& s) {
             Tessel::UIExtentions::Activate(s.ScreenFor(s.ui().lanagueSelectionScreen, "SelectLangauge"));
         },
         [](ScreensScene& s) { EXPECT_FALSE(ScreensScene::Open(s.ui().lanagueSelectionScreen)); }},
        {"ReviewAppScreen",
         [](ScreensScene& s) { Tessel::UIExtentions::Activate(s.ScreenFor(s.ui().reviewScreen, "ReviewAppScreen")); },
         [](ScreensScene& s) { EXPECT_FALSE(ScreensScene::Open(s.ui().reviewScreen)); }},
        {"Unknown", [](ScreensScene& s) { s.ui().Push("Unknown"); },
         [](ScreensScene& s) { EXPECT_EQ(s.Stack(), (Strings{"HomeScreen", "Unknown"})); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        // Built inside the loop, so it is destroyed at the end of each pass and the next case gets
        // a new host.
        ScreensScene s;
        c.open(s);
        // Some cases open their screen with a button press, and the back key is ignored until the
        // gate that press closed is open again.
        s.rt.Advance(kGate);
        // If the screen did not open, the back key would act on some other screen and `check`
        // would mean nothing. A failure here ends the whole test, including the remaining cases.
        ASSERT_EQ(s.Top(), c.top);
        s.Back();
        c.check(s);
    }
}

TEST_F(Screens, ASecondPressWithinAQuarterSecondIsIgnored) {
    Play();
    // Goes through `Call` because `Press` would let 0.3 s pass, and the gate would be open again
    // before the second press.
    ASSERT_TRUE(Call({{"cmd", "press"}, {"name", "PauseButton"}})["ok"]);
    ASSERT_EQ(Top(), "PauseGame");
    json again = Call({{"cmd", "press"}, {"name", "BtnResume"}});
    EXPECT_FALSE(again["ok"]);
    EXPECT_NE(again["error"].get<std::string>().find("touch gate"), std::string::npos) << again.dump();
    Call({{"cmd", "back"}});
    rt.Advance(kClose);
    EXPECT_EQ(Top(), "PauseGame") << "the back key waits for the gate too";
    // The 0.35 s that followed the ignored key have opened the gate, so the same key now closes
    // the pause screen.
    Back();
    EXPECT_EQ(Top(), "GamePlay");
}

TEST_F(Screens, DecliningTheRescueShowsTheGameOverScreen) {
    Play();
    EndGame(Tessel::BOMB_BLAST);
    ASSERT_EQ(Top(), "RescueGame");
    EXPECT_EQ(paused, std::vector<bool>{true});
    auto* rescue = ui().rescueGameScreen->GetComponent<Tessel::RescueGame>();
    EXPECT_EQ(rescue->txtRescueGemAmount->text, std::to_string(kPrice));
    EXPECT_EQ(rescue->txtTitle->text, "The bomb went off!");
    ASSERT_TRUE(Call({{"cmd", "press"}, {"name", "BtnRescueClose"}})["ok"]);
    // 0.27 s lies between the gate's 0.25 s and the fade's 0.3 s, the short window in which a
    // second press could still reach the closing offer.
    rt.Advance(0.27);  // the gate is open again, the offer is still fading out
    // Calls the handler itself, so the guard against ending the game twice is tested in the screen
    // and not in the pointer path.
    rescue->OnCloseButtonPressed();
    rt.Advance(kClose);
    EXPECT_EQ(Stack(), (Strings{"GamePlay", "GameOver"}));
    EXPECT_EQ(gameOvers, 1) << "a second press on the closing offer ends nothing more";
    EXPECT_EQ(paused, std::vector<bool>{true}) << "a declined rescue does not resume the game";
}

TEST_F(Screens, ARescuePaidWithExactlyThePriceResumesTheGameAfterTheFlight) {
    Play();
    SetBalance(kPrice);
    EndGame();
    Press("BtnRescueGems");
    // The price is taken at the press, while the rescue itself waits for the gems' flight: 1.3 s
    // after the press the offer is still open, and by 1.95 s it has closed.
    EXPECT_EQ(Gems().GetCurrentGemsBalance(), 0);
    rt.Advance(1.0);
    EXPECT_TRUE(Open(ui().rescueGameScreen)) << "the spent gems are still flying";
    EXPECT_FALSE(game().rescueDone);
    rt.Advance(0.3 + kClose);
    EXPECT_TRUE(game().rescueDone);
    EXPECT_EQ(Stack(), Strings{"GamePlay"});
    EXPECT_EQ(paused, (std::vector<bool>{true, false}));
    EXPECT_EQ(gameOvers, 0);
}

TEST_F(Screens, TooFewGemsKeepTheOfferUntilTheBalanceGrows) {
    Play();
    // 45 gems against a price of 50: the payment is refused, nothing is deducted, and the screen
    // remembers the attempt.
    SetBalance(kPrice - 5);
    EndGame();
    Press("BtnRescueGems");
    auto* rescue = ui().rescueGameScreen->GetComponent<Tessel::RescueGame>();
    EXPECT_TRUE(rescue->attemptedRescueWithGems);
    EXPECT_EQ(Gems().GetCurrentGemsBalance(), kPrice - 5);
    EXPECT_EQ(Top(), "RescueGame");
    // 45 + 10 = 55, from which the remembered payment takes 50 and leaves 5, without a second
    // press on the button.
    Gems().AddGems(10);  // bought or won while the offer is up
    EXPECT_EQ(Gems().GetCurrentGemsBalance(), 5) << "the refused payment goes through";
    rt.Advance(1.5 + kClose);
    EXPECT_TRUE(game().rescueDone);
    EXPECT_EQ(Top(), "GamePlay");
}

TEST_F(Screens, AVideoWatchedToTheEndRescuesForFree) {
    Play();
    const int balance = Gems().GetCurrentGemsBalance();
    EndGame();
    Press("BtnRescueWithAds");
    json watched = Call({{"cmd", "ads.watch"}});
    ASSERT_TRUE(watched["ok"]) << watched.dump();
    // No gems fly after a video, so the time of a closing screen is enough here, unlike after a
    // paid rescue.
    rt.Advance(kClose);
    EXPECT_TRUE(game().rescueDone);
    EXPECT_FALSE(Open(ui().rescueGameScreen));
    EXPECT_EQ(paused.back(), false);
    EXPECT_EQ(Gems().GetCurrentGemsBalance(), balance);
    EXPECT_EQ(gameOvers, 0);
}

TEST_F(Screens, TheBackKeyDoesNothingWhileAnAdvertPlays) {
    Play();
    EndGame();
    Press("BtnRescueWithAds");
    ASSERT_TRUE(Call({{"cmd", "ads"}})["showing"].get<bool>());
    // `Press` has already waited out the touch gate, so the key is ignored because of the advert
    // and not because it came too soon.
    Back();
    EXPECT_EQ(Top(), "RescueGame") << "the rescue under the advert is not declined";
    EXPECT_EQ(gameOvers, 0);
    ASSERT_TRUE(Call({{"cmd", "ads.watch"}})["ok"]);
    rt.Advance(kClose);
    EXPECT_TRUE(game().rescueDone);
}

TEST_F(Screens, HomeFromTheRescueSkipsTheGameOverAndItsReward) {
    Play();
    const int balance = Gems().GetCurrentGemsBalance();
    game().totalLinesCompleted = 40;
    EndGame();
    Press("BtnRescueHome");
    // Longer than the one second after which a game-over screen pays its reward, so a late credit
    // would show up in the balance check below.
    rt.Advance(2.0);
    EXPECT_EQ(Stack(), Strings{"HomeScreen"});
    EXPECT_FALSE(Open(ui().gameOverScreen));
    EXPECT_FALSE(Open(ui().gameScreen));
    EXPECT_EQ(gameOvers, 0);
    EXPECT_EQ(Gems().GetCurrentGemsBalance(), balance);
}

TEST_F(Screens, GameOverShowsTheScoresCountsAndPaysOneSecondLater) {
    struct Case {
        bool rewardOnGameOver, fixed;
        int fixedAmount;
        float perLine;
        int lines, reward;
    };
    // The reward is lines times the per-line rate, cut down to whole gems: 5 × 0.1 = 0.5 gives 0,
    // so the panel appears but the animation does not. A fixed amount replaces the product. In the
    // last case 9 × 1.0 would give 9, but the switched-off reward makes it 0.
    const Case cases[] = {
        {true, false, 0, 0.5f, 7, 3},  // 3.5 gems are 3
        {true, true, 20, 0.5f, 7, 20},
        {true, false, 0, 0.1f, 5, 0},  // shown, credits nothing
        {false, false, 0, 1.0f, 9, 0},
    };
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lines " << c.lines << " fixed " << c.fixed);
        Play();
        auto& settings = *game().gamePlaySettings;
        settings.rewardOnGameOver = c.rewardOnGameOver;
        settings.giveFixedReward = c.fixed;
        settings.fixedRewardAmount = c.fixedAmount;
        settings.rewardPerLineCompleted = c.perLine;
        // With the rescue disallowed, the same `EndGame` leads straight to the game-over screen.
        // It is set after `Play`, on the settings of the game that is running.
        game().currentModeSettings.allowRescueGame = false;
        game().totalLinesCompleted = c.lines;
        const int balance = Gems().GetCurrentGemsBalance();
        EndGame();
        auto* over = ui().gameOverScreen->GetComponent<Tessel::GameOver>();
        ASSERT_EQ(Top(), "GameOver");
        EXPECT_EQ(over->rewardAmount, c.reward);
        EXPECT_EQ(over->rewardPanel->activeSelf(), c.rewardOnGameOver);
        if (c.rewardOnGameOver) {
            EXPECT_EQ(over->txtReward->text, std::to_string(c.reward));
        }
        // The id goes up by one with each finished game and is stored in the preferences, so the
        // screen and the store must agree in every pass.
        EXPECT_EQ(over->gameOverId, ++id);
        EXPECT_EQ(engine::Prefs::GetInt(Tessel::ProfileManager::Keys::gameOverId, 0), id);
        EXPECT_EQ(Gems().GetCurrentGemsBalance(), balance) << "not before a second";
        // `EndGame` leaves about 0.1 s on the game-over screen, so this step ends about 1.1 s
        // after it opened, just past the payment.
        rt.Advance(1.0);
        EXPECT_EQ(Gems().GetCurrentGemsBalance(), balance + c.reward);
        EXPECT_EQ(over->rewardAnimation->activeSelf(), c.reward >= 1);
        rt.Advance(1.0);  // the arriving reward keeps fingers off for a second
        Press("BtnReplay");
        rt.Advance(kClose);
    }
}

TEST_F(Screens, TheBestScoreIsKeptWhenEqualledAndRaisedWhenBeaten) {
    Tessel::ProfileManager* profile = Tessel::ProfileManager::Instance();
    profile->SetBestScore(1200, Mode_6X6);
    auto* over = ui().gameOverScreen->GetComponent<Tessel::GameOver>();
    // Fills in the screen without ending a game. An equal score leaves the best at 1,200; the
    // higher one below must reach both the label and the profile.
    over->SetGameData(Tessel::GRID_FILLED, 1200, 0, Mode_6X6);
    EXPECT_EQ(over->txtScore->text, "1,200");
    EXPECT_EQ(over->txtBestScore->text, "1,200");
    over->SetGameData(Tessel::GRID_FILLED, 1234567, 0, Mode_6X6);
    EXPECT_EQ(profile->GetBestScore(Mode_6X6), 1234567);
    EXPECT_EQ(over->txtBestScore->text, "1,234,567");
}

TEST_F(Screens, ReplayAndHomeFromTheGameOverAndThePause) {
    Play(Mode_8X8);
    game().currentModeSettings.allowRescueGame = false;
    EndGame();
    Press("BtnReplay");
    rt.Advance(kClose);
    EXPECT_EQ(Stack(), Strings{"GamePlay"});
    EXPECT_EQ(game().currentGameMode, Mode_8X8);
    EXPECT_TRUE(game().onReplayPressed);
    EXPECT_FALSE(game().gamePlay->allRows.empty()) << "a fresh board";

    // Set again for the replayed game, so that its end also skips the rescue offer.
    game().currentModeSettings.allowRescueGame = false;
    EndGame();
    Press("BtnGameOverHome");
    rt.Advance(kClose);
    EXPECT_EQ(Stack(), Strings{"HomeScreen"});
    EXPECT_FALSE(Open(ui().gameScreen));

    Play(Mode_9X9);
    Press("PauseButton");
    Press("BtnPauseHome");
    rt.Advance(kClose);
    EXPECT_EQ(Stack(), Strings{"HomeScreen"});
    EXPECT_EQ(paused.back(), false) << "closing the pause screen resumes whatever closed it";

    Play(Mode_9X9);
    Press("PauseButton");
    Press("BtnRestart");
    rt.Advance(kClose);
    EXPECT_EQ(Stack(), Strings{"GamePlay"});
    EXPECT_EQ(game().scoreManager->GetScore(), 0);
}

TEST_F(Screens, TheQuitConfirmationSendsTheGameToTheBackground) {
    // A cast to a reference throws if the platform is not the recording one, so the test fails
    // here and not at a later read of the counter.
    auto& platform = dynamic_cast<engine::RecordingPlatform&>(rt.platform());
    Back();
    ASSERT_EQ(Top(), "CommonMessageScreen");
    auto* dialogue = ui().commonMessageScreen->GetComponent<Tessel::CommonMessageScreen>();
    EXPECT_EQ(dialogue->txtTitle->text, "Quit game?");
    EXPECT_EQ(dialogue->txtPositive->text, "No");
    EXPECT_EQ(dialogue->txtNegative->text, "Yes");
    EXPECT_FALSE(dialogue->btnConfirm->gameObject()->activeSelf());

    // The positive button carries "No": the choice that keeps the player in the game is the
    // positive one, so the button names read the other way round from the answers.
    Press("BtnPositive");  // "No"
    rt.Advance(kClose);
    EXPECT_EQ(Stack(), Strings{"HomeScreen"});
    EXPECT_EQ(platform.backgroundCalls, 0);

    Back();
    // Uses `Call` so that no time passes with the press. The steps of 0.4 s and 0.2 s then fall on
    // either side of the half-second delay.
    Call({{"cmd", "press"}, {"name", "BtnNegative"}});  // "Yes"
    rt.Advance(0.4);
    EXPECT_EQ(platform.backgroundCalls, 0) << "half a second first";
    rt.Advance(0.2);
    EXPECT_EQ(platform.backgroundCalls, 1);
    EXPECT_EQ(Stack(), Strings{"HomeScreen"}) << "the game keeps running";
}

TEST_F(Screens, AnInfoAfterAConfirmationKeepsTheHiddenCallbacks) {
    ui().QuitGamePopup();
    auto* dialogue = ui().commonMessageScreen->GetComponent<Tessel::CommonMessageScreen>();
    ASSERT_TRUE(dialogue->OnPositiveButtonPressedAction);
    // Reuses the open dialogue: title, description and visible buttons change, while the callbacks
    // and the label of the now hidden buttons stay as the confirmation set them.
    ui().ShowMessage("Saved", "Your game is saved.");
    EXPECT_EQ(dialogue->txtTitle->text, "Saved");
    EXPECT_EQ(dialogue->txtDescription->text, "Your game is saved.");
    EXPECT_TRUE(dialogue->OnPositiveButtonPressedAction) << "kept, though hidden";
    EXPECT_TRUE(dialogue->OnNegativeButtonPressedAction);
    EXPECT_EQ(dialogue->txtNegative->text, "Yes");
    EXPECT_FALSE(dialogue->btnPositive->gameObject()->activeSelf());
    EXPECT_TRUE(dialogue->btnConfirm->gameObject()->activeSelf());
    EXPECT_EQ(dialogue->txtConfirm->text, "OK");
    Press("BtnConfirm");
    rt.Advance(kClose);
    EXPECT_EQ(Stack(), Strings{"HomeScreen"});
}

TEST_F(Screens, PopUpsQueueAndShowOneAfterAnother) {
    // Both screens must exist before they are queued. The scene's constructor has already emptied
    // the queue of start-up pop-ups, which is why its exact contents can be compared.
    engine::GameObject* daily = ScreenFor(ui().dailyRewardScreen, "DailyRewardScreen");
    engine::GameObject* review = ScreenFor(ui().reviewScreen, "ReviewAppScreen");
    ui().ShowDailyRewardsPopup();
    ui().ShowReviewPopup();
    EXPECT_TRUE(daily->activeSelf());
    EXPECT_FALSE(review->activeSelf());
    EXPECT_EQ(ui().orderedPopupStack, (Strings{"DailyRewardScreen", "ReviewAppScreen"}));
    // Closing the first pop-up is all it takes: once its animation has run, it leaves the queue
    // and the second opens by itself.
    Tessel::UIExtentions::Deactivate(daily);
    rt.Advance(kClose);
    EXPECT_TRUE(review->activeSelf());
    EXPECT_EQ(ui().orderedPopupStack, Strings{"ReviewAppScreen"});
    EXPECT_EQ(Top(), "ReviewAppScreen");
}

TEST_F(Screens, TheDriveNamesTheStackAndExplainsAPressItCannotMake) {
    json screens = Call({{"cmd", "screens"}});
    EXPECT_EQ(screens["stack"], json::array({"HomeScreen"}));
    EXPECT_EQ(screens["top"], "HomeScreen");
    EXPECT_EQ(screens["popups"], json::array());
    EXPECT_EQ(Call({{"cmd", "state"}})["state"]["screens"], json::array({"HomeScreen"}));

    struct Bad {
        json cmd;
        const char* says;
    };
    // Each entry fails for its own reason: no name given, a name nobody has, a button on a closed
    // screen, an object that is not a button, and an index that is not accepted for a button that
    // could be pressed.
    const Bad bad[] = {
        {{{"cmd", "press"}}, "\"name\" must be a string"},
        {{{"cmd", "press"}, {"name", "NoSuchButton"}}, "no button named"},
        {{{"cmd", "press"}, {"name", "BtnReplay"}}, "not active"},
        {{{"cmd", "press"}, {"name", "Label"}}, "no button named"},
        {{{"cmd", "press"}, {"name", "BtnMode6X6"}, {"index", 3}}, "\"index\" must be"},
    };
    for (const Bad& b : bad) {
        json r = Call(b.cmd);
        EXPECT_FALSE(r["ok"]) << b.cmd.dump();
        // Looks for a fragment of the message, so the wording around it can change without
        // breaking the test.
        EXPECT_NE(r["error"].get<std::string>().find(b.says), std::string::npos) << r.dump();
    }
    EXPECT_EQ(Stack(), Strings{"HomeScreen"}) << "nothing was pressed";
}

}  // namespace
