// The advert manager and the card local adverts play on: a dim layer that takes every touch,
// and a panel with a "Sponsored" header, a showcase picture, a line of copy, the countdown to
// the reward and a close button. Built last, so it draws over every screen.
#include "engine/Engine.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "mechanics/DiceRoll.h"
#include "profile/LocalizedText.h"
#include "scene/SceneKit.h"
#include "scene/Scenes.h"
#include "services/AdsManager.h"
#include "services/LocalAdvertCard.h"
#include "ui/CanvasScaleHandler.h"

namespace tessel::scene {

using namespace engine;
using namespace kit;

namespace {
constexpr float kCardWidth = 900;
constexpr float kCardHeight = 1280;
constexpr float kHeaderHeight = 150;
constexpr float kPictureSize = 700;
constexpr int kAdvertSortingOrder = 100;

}  // namespace

void BuildAdvertCard(MainSceneParts& parts) {
    (void)parts;
    AdsManager* ads = GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    ads->addRoll = [] {
        if (DiceRoll* dice = DiceRoll::Instance()) dice->AddAttempts(1);
    };

    // An advert takes over the whole screen, like a network's own player: its canvas sorts above
    // the game's, so no pop-up opening meanwhile can come in front of it.
    GameObject* canvas = GameObject::CreateUI("AdvertCanvas");
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<Tessel::CanvasScaleHandler>();  // fits tall screens as the game's canvas does
    Canvas* layer = canvas->AddComponent<Canvas>();
    layer->sortingOrder = kAdvertSortingOrder;
    layer->Fit();
    GameObject* screen = Node(canvas, "Advert", Fill());
    Dimmer(screen);
    ImageNode(screen, "Shadow", At({0, -16}, {kCardWidth + 60, kCardHeight + 60}), "ui-shadow", "PanelShadow");
    GameObject* card = ImageNode(screen, "Card", At({0, 0}, {kCardWidth, kCardHeight}), "ui-rounded", "PanelBackground");

    GameObject* header = ImageNode(card, "Header", At({0, 0}, {kCardWidth, kHeaderHeight}, {0.5f, 1}, {0.5f, 1}),
                                   "ui-rounded", "PanelHeader");
    ImageNode(header, "AdIcon", At({70, 0}, {72, 72}, {0, 0.5f}), "icon-ad", "PanelHeaderText")
        ->GetComponent<Image>()
        ->preserveAspect = true;
    GameObject* title = TextNode(header, "Title", At({0, 0}, {560, 110}), "Sponsored", type::kHeading, "PanelHeaderText",
                                 Text::Align::MiddleCenter, true);
    Localize(title, "txtAdvertSponsored");

    auto* view = screen->AddComponent<LocalAdvertCard>();
    IconButton(header, "BtnCloseAdvert", At({-75, 0}, {110, 110}, {1, 0.5f}), "ui-circle", "PopUpButton", "icon-close",
               "TextOnAccent", [ref = Ref<LocalAdvertCard>(view)] {
                   if (ref) ref->OnCloseButtonPressed();
               });

    GameObject* frame = ImageNode(card, "PictureFrame", At({0, -kHeaderHeight - 40}, {kPictureSize + 24, kPictureSize + 24},
                                                           {0.5f, 1}, {0.5f, 1}),
                                  "ui-rounded", "PanelBorder");
    ImageNode(frame, "Picture", Fill(12, 12, 12, 12), "puzzle-1");

    GameObject* copy = TextNode(card, "Copy", At({0, 250}, {780, 130}, {0.5f, 0}), "Uncover every picture of the campaign!",
                                type::kBody, "PopUpText", Text::Align::MiddleCenter, true);
    Localize(copy, "txtAdvertCopy");
    GameObject* countdown = TextNode(card, "Countdown", At({0, 130}, {780, 90}, {0.5f, 0}), "Reward in 5 s", type::kLabel,
                                     "TextSecondary");
    view->txtCountdown = countdown->GetComponent<Text>();
    GameObject* track = ImageNode(card, "Progress", At({0, 70}, {620, 18}, {0.5f, 0}), "ui-pill", "Divider");
    GameObject* fill = ImageNode(track, "Fill", Fill(), "ui-pill", "PopUpButton");
    fill->rectTransform()->SetAnchorMax({0, 1});
    view->progressFill = fill->rectTransform();

    screen->SetActive(false);
}

}  // namespace tessel::scene
