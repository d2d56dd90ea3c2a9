// The game-over card: a dim layer, a card with the cause, the score, the best score and the
// replay button.
#include "engine/Engine.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "profile/LocalizedText.h"
#include "scene/SceneKit.h"
#include "scene/Scenes.h"
#include "ui/GameOver.h"
#include "ui/UIController.h"

namespace tessel::scene {

using namespace engine;
using namespace kit;

namespace {
constexpr float kCardWidth = 860;
constexpr float kCardHeight = 900;

// The tag is the key for the translated text. The English words given to TextNode are the node's
// initial text, and the score values and the reason get no tag because their content changes from
// game to game.
void Localize(GameObject* go, const std::string& tag) {
    go->AddComponent<Tessel::Localization::LocalizedText>()->txtTag = tag;
}
}  // namespace

// Builds the card once, hidden, and hands it to the UIController. That controller has to exist
// already, since without an instance the screen is built but not registered anywhere.
void BuildGameOverCard(MainSceneParts& parts) {
    GameObject* screen = Node(parts.canvas, "GameOver", Fill());
    AddImage(screen, "ui-white", "OverlayDim", true);
    // Created before the card so that it is drawn beneath it. At 920 by 960 and shifted 14 down,
    // it shows 30 at each side, 16 above and 44 below.
    ImageNode(screen, "Shadow", At({0, -14}, {kCardWidth + 60, kCardHeight + 60}), "ui-shadow", "PanelShadow");
    GameObject* card = ImageNode(screen, "Card", At({0, 0}, {kCardWidth, kCardHeight}), "ui-rounded", "PanelBackground");

    GameObject* title = TextNode(card, "Title", At({0, -90}, {760, 110}, {0.5f, 1}), "Game over", 80, "TextPrimary",
                                 Text::Align::MiddleCenter, true);
    Localize(title, "txtGameOver");
    // Starts empty and is reached through txtReason on the GameOver component, as the cause
    // differs per game.
    Text* reason = TextNode(card, "Reason", At({0, -190}, {760, 80}, {0.5f, 1}), "", 44, "TextSecondary")->GetComponent<Text>();

    GameObject* scoreLabel = TextNode(card, "ScoreLabel", At({0, -290}, {760, 60}, {0.5f, 1}), "Score", 44, "TextSecondary");
    Localize(scoreLabel, "txtScore");
    Text* score = TextNode(card, "Score", At({0, -370}, {760, 120}, {0.5f, 1}), "0", 110, "TextScore",
                           Text::Align::MiddleCenter, true)
                      ->GetComponent<Text>();
    // Trophy, caption and value share one row without overlapping: they span -182 to -118, -110 to
    // 70 and 70 to 310 from the card's centre line.
    GameObject* trophy = ImageNode(card, "BestIcon", At({-150, -500}, {64, 64}, {0.5f, 1}), "icon-trophy", "TextBestScore");
    trophy->GetComponent<Image>()->preserveAspect = true;
    GameObject* bestLabel = TextNode(card, "BestLabel", At({-20, -500}, {180, 64}, {0.5f, 1}), "Best", 44, "TextBestScore",
                                     Text::Align::MiddleLeft, true);
    Localize(bestLabel, "txtBestScore");
    Text* best = TextNode(card, "BestScore", At({190, -500}, {240, 64}, {0.5f, 1}), "0", 48, "TextBestScore",
                          Text::Align::MiddleLeft, true)
                     ->GetComponent<Text>();

    auto* gameOver = screen->AddComponent<Tessel::GameOver>();
    gameOver->txtScore = score;
    gameOver->txtBestScore = best;
    gameOver->txtReason = reason;
    // The handler holds a Ref and tests it, so a press does nothing once the GameOver component is
    // gone.
    Button* replay = ButtonNode(card, "BtnReplay", At({0, 80}, {560, 150}, {0.5f, 0}, {0.5f, 0}), "ui-pill",
                                "ButtonPrimary", [ref = Ref<Tessel::GameOver>(gameOver)] {
                                    if (ref) ref->OnReplayButtonPressed();
                                });
    GameObject* label = TextNode(replay->gameObject(), "Label", Fill(30, 30, 0, 0), "Play again", 60, "ButtonPrimaryText",
                                 Text::Align::MiddleCenter, true);
    Localize(label, "txtReplay");
    screen->SetActive(false);
    if (Tessel::UIController* ui = Tessel::UIController::Instance()) ui->gameOverScreen = screen;
}

}  // namespace tessel::scene
