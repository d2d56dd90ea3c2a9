// The screens over a running game, each a dim layer with a card that pops in and fades out:
// the pause screen "PauseGame", the rescue offer "RescueGame", the game-over screen
// "GameOver", the shared dialogue "CommonMessageScreen", and the small message bubble
// "InGameMessage" that names why a game ended.
#include <cmath>
#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "profile/LocalizedText.h"
#include "scene/SceneKit.h"
#include "scene/Scenes.h"
#include "ui/CommonMessageScreen.h"
#include "ui/GameOver.h"
#include "ui/GemsRewardAnimationPlacer.h"
#include "ui/InGameMessage.h"
#include "ui/PauseGame.h"
#include "ui/RescueGame.h"
#include "ui/UIController.h"

namespace tessel::scene {

using namespace engine;
using namespace kit;

namespace {

// This serves as both anchor and pivot in the cards, so a y offset runs from the card's top edge
// down to the element's own top edge. An element at -360 that is 150 high ends 510 below the top.
constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kBottom{0.5f, 0.0f};
// The boxes placed on the cards are at most 780 wide, which leaves 50 free at each side. The tip
// bubble in TimerAndBombs.cpp is 840 wide and counts on being narrower than the cards that cover
// it, so keep this above 840.
constexpr float kCardWidth = 880;

// Builds the centred text node and returns its Text, so a caller can hand it straight to a
// component field. The node is bound to a language entry only when a tag is given; without one the
// text stays as passed until some code writes it, which suits numbers and dialogue text.
Text* Label(GameObject* parent, const std::string& name, const Box& box, const std::string& text, float size,
            const std::string& colorTag, const std::string& tag = "", bool bold = true) {
    GameObject* go = TextNode(parent, name, box, text, size, colorTag, Text::Align::MiddleCenter, bold);
    if (!tag.empty()) Localize(go, tag);
    return go->GetComponent<Text>();
}

/// A full-screen layer that takes every press, with a shadowed card of `height` in the middle.
GameObject* Card(GameObject* screen, float height, float y = 0) { return ShadowedCard(screen, kCardWidth, height, y); }

/// A wide button with a label (and an optional icon on its left).
Button* WideButton(GameObject* parent, const std::string& name, const Box& box, const std::string& colorTag,
                   const std::string& textColorTag, const std::string& text, const std::string& tag,
                   const std::string& icon, std::function<void()> onClick) {
    Button* b = ButtonNode(parent, name, box, "ui-pill", colorTag, std::move(onClick));
    const float h = box.size.y;
    float left = 40;
    // Icon and label inset both scale with the button's height. At 150 high the icon's box is 82.5
    // wide, centred 90 from the left, so it ends at 131.25 and the label starts at 142.5. Change
    // the factors together or the two will overlap.
    if (!icon.empty()) {
        ImageNode(b->gameObject(), "Icon", At({h * 0.6f, 0}, {h * 0.55f, h * 0.55f}, {0, 0.5f}), icon, textColorTag)
            ->GetComponent<Image>()
            ->preserveAspect = true;
        left = h * 0.95f;
    }
    // Wrapping is off, so a long translation stays on one line instead of breaking inside the
    // pill.
    Label(b->gameObject(), "Label", Fill(left, 24, 0, 0), text, type::kButton, textColorTag, tag)->wrap = false;
    return b;
}

/// The round cross in a card's top-right corner.
Button* CloseCross(GameObject* card, const std::string& name, std::function<void()> onClick) {
    // Anchor and pivot are both the top-right corner, so the cross keeps 40 from each of the two
    // edges whatever the card's height.
    return IconButton(card, name, At({-40, -40}, {110, 110}, {1, 1}, {1, 1}), "ui-circle", "ButtonDanger", "icon-close",
                      "ButtonDangerText", std::move(onClick), 0.5f);
}

// Turns a component's method into a click handler. T is deduced from both arguments, so the method
// must be declared in the component's own class; one inherited from a base would deduce a
// different T and not compile.
template <class T>
std::function<void()> Call(T* component, void (T::*method)()) {
    // The handler keeps a Ref instead of the raw pointer and tests it at each press, so a press
    // that finds no component does nothing.
    return [ref = Ref<T>(component), method] {
        if (ref) (ref.get()->*method)();
    };
}

// --- Pause -------------------------------------------------------------------------------------

void BuildPause(GameObject* canvas, Tessel::UIController& ui) {
    GameObject* screen = Node(canvas, "PauseGame", Fill());
    GameObject* card = Card(screen, 860);
    // The screen goes inactive before its component is added, so the component has its pointers by
    // the time the screen is first opened. The other card screens follow the same order.
    screen->SetActive(false);
    auto* pause = screen->AddComponent<Tessel::PauseGame>();
    // These are read from the controller while building, so its services and game must be set
    // before the screens are built.
    pause->screens = &ui;
    pause->services = ui.services;
    pause->game = ui.game;

    ImageNode(card, "Icon", At({0, -80}, {110, 110}, kTop, kTop), "icon-pause", "Accent");
    Label(card, "txtTitle", At({0, -200}, {700, 110}, kTop, kTop), "Paused", type::kHeading, "TextPrimary", "txtPaused");
    CloseCross(card, "BtnPauseClose", Call(pause, &Tessel::PauseGame::OnCloseButtonPressed));
    // The column keeps gaps of 20: this button spans 360 to 510 below the top, restart 530 to 660
    // and home 680 to 810, which leaves 50 under it on the 860 card. A change to one height means
    // moving those below.
    WideButton(card, "BtnResume", At({0, -360}, {620, 150}, kTop, kTop), "ButtonPrimary", "ButtonPrimaryText", "Resume",
               "txtResume", "icon-play", Call(pause, &Tessel::PauseGame::OnResumeButtonPressed));
    WideButton(card, "BtnRestart", At({0, -530}, {620, 130}, kTop, kTop), "ButtonSecondary", "ButtonSecondaryText",
               "Restart", "txtRestart", "icon-replay", Call(pause, &Tessel::PauseGame::OnRestartButtonPressed));
    WideButton(card, "BtnPauseHome", At({0, -680}, {620, 130}, kTop, kTop), "ButtonSecondary", "ButtonSecondaryText",
               "Home", "txtHome", "icon-home", Call(pause, &Tessel::PauseGame::OnHomeButtonPressed));
    // The controller's field is the handle to the finished screen, which is still inactive here.
    ui.pauseGameScreen = screen;
}

// --- Rescue ------------------------------------------------------------------------------------

void BuildRescue(GameObject* canvas, Tessel::UIController& ui) {
    GameObject* screen = Node(canvas, "RescueGame", Fill());
    GameObject* card = Card(screen, 1160);
    screen->SetActive(false);  // the offer reads its price when it first opens
    auto* rescue = screen->AddComponent<Tessel::RescueGame>();
    rescue->screens = &ui;
    rescue->services = ui.services;
    rescue->game = ui.game;

    Label(card, "txtRescueTitle", At({0, -90}, {700, 100}, kTop, kTop), "Second chance", type::kHeading, "TextPrimary", "txtRescueTitle");
    // Of the two headings only this one goes to the component. The larger one above it is fixed by
    // its language tag.
    rescue->txtTitle = Label(card, "txtTitle", At({0, -195}, {780, 80}, kTop, kTop), "No more room!", type::kBody, "TextWarning",
                             "txtGameOver_gridfull");
    Label(card, "txtMessage", At({0, -305}, {760, 130}, kTop, kTop),
          "Keep playing? Some space on the board will be cleared for you.", type::kLabel, "TextSecondary",
          "txtRescueMessage", false);

    // Assembled by hand, not with WideButton, because the price pill takes the right side. The
    // pill's left edge is at 210 - 105 = 105 from the centre and the label's box ends at -100 +
    // 210 = 110, so a wider pill needs a narrower label.
    Button* gems = ButtonNode(card, "BtnRescueGems", At({0, -440}, {680, 170}, kTop, kTop), "ui-pill", "ButtonPrimary",
                              Call(rescue, &Tessel::RescueGame::OnContinueWithGemsButtonPressed));
    Label(gems->gameObject(), "Label", At({-100, 0}, {420, 120}), "Continue", type::kButton, "ButtonPrimaryText", "txtContinue");
    GameObject* price = ImageNode(gems->gameObject(), "Price", At({210, 0}, {210, 110}), "ui-pill", "CurrencyPanel");
    GameObject* icon = ImageNode(price, "GemsIcon", At({-52, 0}, {70, 70}), "gem");
    icon->GetComponent<Image>()->preserveAspect = true;
    // The component gets the icon's rectangle, not its Image, so what it can use directly is the
    // gem's place on the screen.
    rescue->gemsIcon = icon->rectTransform();
    // The number here is only a starting text; the component holds the label so that it can show
    // the price it reads.
    rescue->txtRescueGemAmount = Label(price, "txtRescueGemAmount", At({36, 0}, {110, 80}), "35", type::kBody, "GemText");

    // The only button on this card that the component keeps a handle to; the others are reached
    // just through their click handlers.
    rescue->BtnRescueWithAds = WideButton(card, "BtnRescueWithAds", At({0, -650}, {680, 140}, kTop, kTop), "ButtonSecondary",
                                          "ButtonSecondaryText", "Watch a video", "txtWatchVideo", "icon-ad",
                                          Call(rescue, &Tessel::RescueGame::OnContinueWithWatchVideoButtonPressed));
    Button* no = ButtonNode(card, "BtnRescueClose", At({0, -820}, {560, 110}, kTop, kTop), "", "",
                            Call(rescue, &Tessel::RescueGame::OnCloseButtonPressed));
    Label(no->gameObject(), "Label", Fill(), "No, thanks", type::kBody, "TextSecondary", "txtNoThanks");
    WideButton(card, "BtnRescueHome", At({0, 70}, {420, 120}, kBottom, kBottom), "ButtonSecondary", "ButtonSecondaryText",
               "Home", "txtHome", "icon-home", Call(rescue, &Tessel::RescueGame::OnHomeButtonPressed));
    ui.rescueGameScreen = screen;
}

// --- Game over ---------------------------------------------------------------------------------

void BuildReward(GameObject* card, Tessel::GameOver& over) {
    // Fills the reward fields of the game-over component it is given, so that component must
    // already exist when this runs.
    GameObject* panel = ImageNode(card, "RewardPanel", At({0, -640}, {640, 120}, kTop, kTop), "ui-pill", "Subtract");
    Label(panel, "txtRewardLabel", At({-135, 0}, {350, 90}), "Reward", type::kBody, "TextPrimary", "txtReward");
    // Right alignment keeps the last digit beside the gem however long the number is: the box ends
    // at 110 + 70 = 180 and the gem's box starts at 230 - 42 = 188.
    over.txtReward = TextNode(panel, "txtReward", At({110, 0}, {140, 90}), "0", type::kButton, "GemText", Text::Align::MiddleRight, true)
                         ->GetComponent<Text>();
    GameObject* gem = ImageNode(panel, "GemImage", At({230, 0}, {84, 84}), "gem");
    gem->GetComponent<Image>()->preserveAspect = true;
    over.rewardPanel = panel;
    over.gemImage = gem;
    // The gems of the reward rise from the gem picture when they are credited.
    GameObject* animation = Node(panel, "RewardAnimation", At({230, 0}, {84, 84}));
    // Switched off before the placer is attached, and handed to the game-over component in that
    // state.
    animation->SetActive(false);
    animation->AddComponent<Tessel::GemsRewardAnimationPlacer>();
    over.rewardAnimation = animation;
}

void BuildGameOver(GameObject* canvas, Tessel::UIController& ui) {
    GameObject* screen = Node(canvas, "GameOver", Fill());
    // Tall enough to leave under home and continue the margin the rescue card leaves under its button.
    GameObject* card = Card(screen, 1175);
    screen->SetActive(false);
    auto* over = screen->AddComponent<Tessel::GameOver>();
    over->screens = &ui;
    over->services = ui.services;
    over->game = ui.game;

    over->txtGameOveTitle =
        Label(card, "txtGameOveTitle", At({0, -100}, {760, 120}, kTop, kTop), "Game over", type::kHeading, "TextPrimary", "txtGameOver");
    Label(card, "txtScoreLabel", At({0, -230}, {760, 60}, kTop, kTop), "Score", type::kLabel, "TextSecondary", "txtScore");
    over->txtScore = Label(card, "txtScore", At({0, -330}, {780, 160}, kTop, kTop), "0", type::kScore, "TextScore");
    GameObject* best = ImageNode(card, "Best", At({0, -490}, {640, 110}, kTop, kTop), "ui-pill", "Subtract");
    ImageNode(best, "Trophy", At({-240, 0}, {64, 64}), "icon-trophy", "TextBestScore")->GetComponent<Image>()->preserveAspect =
        true;
    // The row is divided by hand: the trophy spans -272 to -208 from the centre, this label -200
    // to 20 and the number 20 to 280. The label has no spare room on its right.
    GameObject* bestLabel = TextNode(best, "txtBestLabel", At({-90, 0}, {220, 70}), "Best", type::kLabel, "TextBestScore",
                                     Text::Align::MiddleCenter, true);
    Localize(bestLabel, "txtBestScore");
    over->txtBestScore = TextNode(best, "txtBestScore", At({150, 0}, {260, 80}), "0", type::kButton, "TextBestScore",
                                  Text::Align::MiddleCenter, true)
                             ->GetComponent<Text>();
    BuildReward(card, *over);

    // Under the reward, one column with even gaps: play again, then home and continue side by side.
    WideButton(card, "BtnReplay", At({0, -815}, {720, 150}, kTop, kTop), "ButtonPrimary", "ButtonPrimaryText",
               "Play again", "txtReplay", "icon-replay", Call(over, &Tessel::GameOver::OnReplayButtonPressed));
    // The pair spans -360 to -10 and 10 to 360, so with its gap of 20 it is as wide as the 720
    // button above. Both end at 985 + 120 = 1105 on the 1175 card, leaving the same 70 that the
    // rescue card has under its home button.
    WideButton(card, "BtnGameOverHome", At({-185, -985}, {350, 120}, kTop, kTop), "ButtonSecondary",
               "ButtonSecondaryText", "Home", "txtHome", "icon-home", Call(over, &Tessel::GameOver::OnHomeButtonPressed));
    WideButton(card, "BtnGameOverContinue", At({185, -985}, {350, 120}, kTop, kTop), "ButtonSecondary",
               "ButtonSecondaryText", "Continue", "txtContinue", "", Call(over, &Tessel::GameOver::OnContinueButtonPressed));
    ui.gameOverScreen = screen;
}

// --- The shared dialogue -----------------------------------------------------------------------

void BuildMessageScreen(GameObject* canvas, Tessel::UIController& ui) {
    GameObject* screen = Node(canvas, "CommonMessageScreen", Fill());
    GameObject* card = Card(screen, 700);
    screen->SetActive(false);
    auto* dialogue = screen->AddComponent<Tessel::CommonMessageScreen>();
    dialogue->services = ui.services;

    // Title, description and button labels start blank and carry no language tag; the component
    // holds each of them, so the text has to be set for each use of the dialogue.
    dialogue->txtTitle = Label(card, "txtTitle", At({0, -100}, {680, 110}, kTop, kTop), "", type::kHeading, "TextPrimary");
    dialogue->txtDescription = Label(card, "txtDescription", At({0, -270}, {760, 200}, kTop, kTop), "", type::kLabel, "TextSecondary",
                                     "", false);
    CloseCross(card, "BtnMessageClose", Call(dialogue, &Tessel::CommonMessageScreen::OnCloseButtonPressed));
    // Makes one button, wires it to the given method and stores its label through the reference.
    // Capturing by reference works because the lambda is only called inside this function; the
    // click handler that outlives it comes from Call and holds its own Ref.
    auto button = [&](const std::string& name, const Box& box, const std::string& color, const std::string& textColor,
                      void (Tessel::CommonMessageScreen::*method)(), Ref<Text>& label) {
        Button* b = ButtonNode(card, name, box, "ui-pill", color, Call(dialogue, method));
        label = Label(b->gameObject(), "Label", Fill(30, 30, 0, 0), "", type::kButton, textColor);
        return b;
    };
    // Confirm spans -260 to 260 and shares its strip with the pair below, which spans -380 to -20
    // and 20 to 380. Show either this button or the pair, since together they overlap. All three
    // are left active here.
    dialogue->btnConfirm = button("BtnConfirm", At({0, 80}, {520, 140}, kBottom, kBottom), "ButtonPrimary",
                                  "ButtonPrimaryText", &Tessel::CommonMessageScreen::OnConfirmButtonPressed,
                                  dialogue->txtConfirm);
    dialogue->btnPositive = button("BtnPositive", At({-200, 80}, {360, 140}, kBottom, kBottom), "ButtonPrimary",
                                   "ButtonPrimaryText", &Tessel::CommonMessageScreen::OnPositiveButtonPressed,
                                   dialogue->txtPositive);
    dialogue->btnNegative = button("BtnNegative", At({200, 80}, {360, 140}, kBottom, kBottom), "ButtonSecondary",
                                   "ButtonSecondaryText", &Tessel::CommonMessageScreen::OnNegativeButtonPressed,
                                   dialogue->txtNegative);
    ui.commonMessageScreen = screen;
}

// --- The in-game message -----------------------------------------------------------------------

void BuildInGameMessage(GameObject* canvas) {
    // Unlike the card screens, this holder stays active and is not stored in the controller.
    GameObject* holder = Node(canvas, "InGameMessage", Fill());
    auto* message = holder->AddComponent<Tessel::InGameMessage>();
    GameObject* view = Node(holder, "MessageView", At({0, 160}, {900, 170}));
    // Negative insets push the shadow past the bubble, by 12 above and 28 below, so it seems to
    // fall downward. The children are added from back to front: shadow, fill, outline, text.
    ImageNode(view, "Shadow", Fill(-20, -20, -12, -28), "ui-shadow", "PanelShadow");
    ImageNode(view, "Bubble", Fill(), "ui-pill", "PanelBackground");
    ImageNode(view, "Outline", Fill(), "ui-rounded-outline", "TextWarning");
    message->txtMessageText = Label(view, "txtMessageText", Fill(50, 50, 10, 10), "", type::kBody, "TextWarning");
    // A little overshoot on the way in and out.
    message->animationCurve = Tessel::UITween::AnimationCurve(
        {Tessel::UITween::Keyframe{0, 0, 0, 2.5f}, Tessel::UITween::Keyframe{0.7f, 1.1f, 0, 0},
         Tessel::UITween::Keyframe{1, 1, 0, 0}});
    // Zero scale hides the bubble while its node stays active, and it matches the curve's first
    // key. From there the curve climbs to 1.1 at 0.7 of its time and settles at 1.
    view->transform()->SetLocalScale(Vector3::zero());
    message->messageView = view;
}

}  // namespace

// Adds the screens to the canvas and registers the four card screens with the controller.
void BuildShellScreens(MainSceneParts& parts) {
    Tessel::UIController* ui = parts.screens;
    // Without a controller nothing is built, not even the message bubble, which does not use one.
    if (!ui) return;
    BuildInGameMessage(parts.canvas);
    BuildPause(parts.canvas, *ui);
    BuildRescue(parts.canvas, *ui);
    BuildGameOver(parts.canvas, *ui);
    // Built last, so the shared dialogue comes after the other screens among the canvas's
    // children.
    BuildMessageScreen(parts.canvas, *ui);
}

}  // namespace tessel::scene
