// The level-complete card: a dim layer over the frozen board, a card with the title, the
// score and the next-level button.
#include "engine/Engine.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "profile/LocalizedText.h"
#include "scene/SceneKit.h"
#include "scene/Scenes.h"
#include "ui/LevelCompletePanel.h"

namespace tessel::scene {

using namespace engine;
using namespace kit;

namespace {
constexpr float kCardWidth = 860;
// Rows inside the card use fixed offsets, so a lower card closes the gap between them: at 700 the
// score ends 410 below the top edge and the button starts at 470, leaving 60.
constexpr float kCardHeight = 700;

void Localize(GameObject* go, const std::string& tag) {
    go->AddComponent<Tessel::Localization::LocalizedText>()->txtTag = tag;
}
}  // namespace

void BuildLevelCompletePanel(MainSceneParts& parts) {
    GameObject* screen = Node(parts.canvas, "PanelLevelComplete", Fill());
    // The dim layer takes every press, so the frozen board under the card stays untouched.
    AddImage(screen, "ui-white", "OverlayDim", true);
    // Made before the card so that it draws behind it. The extra 60 shows 30 on each side, and the
    // shift of 14 makes that 44 below and 16 above.
    ImageNode(screen, "Shadow", At({0, -14}, {kCardWidth + 60, kCardHeight + 60}), "ui-shadow", "PanelShadow");
    GameObject* card = ImageNode(screen, "Card", At({0, 0}, {kCardWidth, kCardHeight}), "ui-rounded", "PanelBackground");

    GameObject* trophy = ImageNode(card, "Icon", At({0, -90}, {150, 150}, {0.5f, 1}), "icon-trophy", "Accent");
    trophy->GetComponent<Image>()->preserveAspect = true;
    GameObject* title = TextNode(card, "Title", At({0, -230}, {760, 110}, {0.5f, 1}), "Level complete!", 76, "TextSuccess",
                                 Text::Align::MiddleCenter, true);
    Localize(title, "txtLevelComplete");
    Text* score = TextNode(card, "Score", At({0, -350}, {760, 120}, {0.5f, 1}), "0", 96, "TextScore",
                           Text::Align::MiddleCenter, true)
                      ->GetComponent<Text>();

    // Sits on the screen root rather than the card, so it is switched on and off together with the
    // dim layer.
    auto* panel = screen->AddComponent<Tessel::LevelCompletePanel>();
    panel->txtScore = score;
    // The handler tests its Ref first, so a press after the panel is gone does nothing.
    Button* next = ButtonNode(card, "BtnNextLevel", At({0, 80}, {560, 150}, {0.5f, 0}, {0.5f, 0}), "ui-pill",
                              "ButtonPrimary", [ref = Ref<Tessel::LevelCompletePanel>(panel)] {
                                  if (ref) ref->OnNextLevelButtonPressed();
                              });
    GameObject* label = TextNode(next->gameObject(), "Label", Fill(30, 30, 0, 0), "Next level", 60, "ButtonPrimaryText",
                                 Text::Align::MiddleCenter, true);
    Localize(label, "txtNextLevel");
    // Hiding the root also takes away the dim layer, which would otherwise catch presses meant for
    // the board.
    screen->SetActive(false);
}

}  // namespace tessel::scene
