// The session opens the screens around a game through the handle it was handed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GamePlayUI.h"
#include "core/IGameScreens.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"

namespace {

using namespace Tessel;  // the end reasons

/// Screens that write down what the game asked of them.
class RecordedScreens : public engine::Component, public Tessel::IGameScreens {
public:
    // Calls append in the order they arrive, so comparing the whole vector checks which screens
    // opened, how often and in what order. The three const queries leave no entry.
    std::vector<std::string> log;
    // Answered by HasRescueOffer. A test clears it to send TryRescueGame down the path without an
    // offer.
    bool rescueOffer = true;

    void ShowTimeModeTip() override { log.push_back("time tip"); }
    void ShowBombPlaceTip() override { log.push_back("bomb tip"); }
    void ShowPause() override { log.push_back("pause"); }
    bool HasRescueOffer() const override { return rescueOffer; }
    void OfferRescue(GameOverReason reason) override { log.push_back("rescue " + std::to_string(reason)); }
    void ShowGameOver(GameOverReason reason, int score, int lines, GameMode mode) override {
        log.push_back("game over " + std::to_string(reason) + " " + std::to_string(score) + " " + std::to_string(lines) +
                      " " + std::to_string(mode));
    }
    bool EndOfGameShowing() const override { return false; }
    bool IsGameCovered() const override { return false; }
    void ShowLevelFailed() override { log.push_back("failed"); }
    void ShowLevelComplete() override { log.push_back("complete"); }
    void ShowMetaScreen() override { log.push_back("meta"); }
};

struct GameScreens : ::testing::Test {
    std::unique_ptr<engine::Runtime> rt;
    GamePlayUI* session = nullptr;
    RecordedScreens* screens = nullptr;

    void SetUp() override {
        engine::Prefs::Install(engine::MakeMemoryPrefs());
        rt = std::make_unique<engine::Runtime>();
        session = engine::GameObject::Create("GamePlay")->AddComponent<GamePlayUI>();
        screens = engine::GameObject::Create("Screens")->AddComponent<RecordedScreens>();
        // AddComponent runs Awake at once outside a build scope, so the session is already awake
        // when it gets its screens. The handle has to be in place before a test calls the session.
        session->context.screens = screens;
        session->currentGameMode = Mode_8X8;
    }
};

TEST_F(GameScreens, TheSessionOpensTheHandedScreensInTheirOrder) {
    session->OnPauseButtonPressed();
    // OnGameOver takes no reason and reports the one stored on the session, while TryRescueGame is
    // passed its own.
    session->currentGameOverReason = BOMB_BLAST;
    session->OnGameOver();
    session->TryRescueGame(TIME_OVER);
    rt->Advance(1.6);  // the wait before the offer
    EXPECT_EQ(screens->log, (std::vector<std::string>{"pause", "game over " + std::to_string(BOMB_BLAST) + " 0 0 " +
                                                                   std::to_string(Mode_8X8),
                                                      "rescue " + std::to_string(TIME_OVER)}));
}

TEST_F(GameScreens, WithoutARescueOfferTheGameEndsOnTheGameOverCard) {
    // Cleared before the call, so the answer is the same whether the session asks at once or after
    // the wait.
    screens->rescueOffer = false;
    session->TryRescueGame(GRID_FILLED);
    rt->Advance(1.6);
    // One entry is the whole log: no "rescue" line comes before it. The reason handed to
    // TryRescueGame reaches the card, though the test never sets currentGameOverReason. The two
    // zeros are the score and lines of an unplayed session.
    EXPECT_EQ(screens->log, (std::vector<std::string>{"game over " + std::to_string(GRID_FILLED) + " 0 0 " +
                                                      std::to_string(Mode_8X8)}));
}

}  // namespace
