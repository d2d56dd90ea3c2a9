// The bonus bar of the game screen: Rotate, Row and Column, each with its count, a buy button
// (price and gem) shown when none is left, and the armed look; the hint that names what to
// tap; and the frames round the waiting shapes while Rotate is armed.
#include <cmath>
#include <string>

#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "mechanics/BonusesScript.h"
#include "mechanics/HideAfterSrconds.h"
#include "profile/LocalizedText.h"
#include "profile/UIFeedback.h"
#include "scene/SceneKit.h"
#include "scene/Scenes.h"
#include "shapes/BlockShapesController.h"
#include "shapes/ShapeContainer.h"
#include "shapes/ShapePocket.h"
#include "ui/UIController.h"
#include "utils/InputManager.h"

namespace tessel::scene {

using namespace engine;
using namespace kit;

namespace {

constexpr float kBarHeight = 96;
constexpr float kButtonWidth = 320;
constexpr float kButtonHeight = 80;
constexpr float kButtonXs[] = {-340, 0, 340};
/// The width the three buttons take.
constexpr float kBarWidth = 2 * 340 + kButtonWidth;
/// Room kept free above and below the bar when it sits between the board and the tray.
constexpr float kGapMargin = 12;
constexpr float kHintSeconds = 3;
/// Base prices of one use; a use costs half (the buy buttons show 20, 30 and 30).
constexpr int32_t kBasePrices[] = {40, 60, 60};

struct BonusLook {
    const char* name;
    const char* icon;
    const char* caption;
    const char* captionTag;
};
constexpr BonusLook kBonuses[] = {
    {"Rotate", "icon-rotate", "Rotate", "txtBonusRotate"},
    {"Row", "icon-row", "Row", "txtBonusRow"},
    {"Column", "icon-column", "Column", "txtBonusColumn"},
};

/// y of a rectangle's lower or upper edge in `space`'s local frame.
float EdgeIn(Transform* space, RectTransform* rt, bool top) {
    const Rect r = rt->rect();
    const Vector3 world = rt->TransformPoint({r.center().x, top ? r.max().y : r.min().y, 0});
    return space->InverseTransformPoint(world).y;
}

/// Puts the bar between the board and the tray where the screen is tall enough, otherwise
/// under the tray at the bottom edge; and wires the Rotate frames once the tray exists.
class BonusBarLayout : public Component {
public:
    Ref<BonusesScript> bonuses;
    Ref<RectTransform> board;
    Ref<GameObject> hint;

    void Start() override {
        WireSelection();
        Layout();
    }
    void LateUpdate() override {
        RectTransform* screen = gameObject()->parent() ? gameObject()->parent()->rectTransform() : nullptr;
        if (screen && screen->rect().size() != laidOutFor_) Layout();
    }

private:
    Vector2 laidOutFor_{-1, -1};

    void Layout() {
        RectTransform* bar = rectTransform();
        RectTransform* screen = gameObject()->parent() ? gameObject()->parent()->rectTransform() : nullptr;
        Tessel::GamePlay* gp = Tessel::GamePlay::Existing();
        GameObject* tray = gp && gp->blockShapeController ? gp->blockShapeController->gameObject() : nullptr;
        if (!bar || !screen || !board || !tray || !tray->rectTransform()) return;
        laidOutFor_ = screen->rect().size();
        const float bottom = screen->rect().min().y;
        const float boardBottom = EdgeIn(screen->transform(), board.get(), false);
        const float trayTop = EdgeIn(screen->transform(), tray->rectTransform(), true);
        const float gap = boardBottom - trayTop;
        float centre = bottom + kBarHeight / 2;
        if (gap >= kBarHeight + 2 * kGapMargin) centre = (boardBottom + trayTop) / 2;
        bar->SetAnchoredPosition({0, centre - bottom});
        // A canvas narrower than the bar's design width shrinks the bar rather than cutting it.
        const float fit = std::fmin(1.0f, (screen->rect().width - 2 * kGapMargin) / kBarWidth);
        bar->SetLocalScale(Vector3::one() * fit);
        if (hint && hint->rectTransform()) hint->rectTransform()->SetAnchoredPosition({0, boardBottom - bottom + 70});
    }

    void WireSelection() {
        Tessel::GamePlay* gp = Tessel::GamePlay::Existing();
        if (!bonuses || !gp || !gp->blockShapeController || !bonuses->selection.empty()) return;
        std::vector<GameObject*> parents;
        for (auto& slot : gp->blockShapeController->allShapeContainers)
            if (slot) parents.push_back(slot->gameObject());
        if (auto* screens = Tessel::UIController::Existing(); screens && screens->pocket)
            parents.push_back(screens->pocket->gameObject());
        for (GameObject* parent : parents) {
            const bool pocket = parent->name == "Pocket";
            GameObject* frame = ImageNode(parent, "RotateSelection", pocket ? Fill(-16, -16, -16, -16) : Fill(8, 8, 20, 20),
                                          "bonus-selection-light", "Accent");
            frame->GetComponent<Image>()->raycastTarget = false;
            // Behind the waiting shape (and, in the pocket, over its glow).
            frame->SetSiblingIndex(pocket && parent->childCount() > 1 ? 1 : 0);
            frame->SetActive(false);
            bonuses->selection.emplace_back(frame);
        }
    }
};

/// A press that passes the touch gate gives the button feedback and runs `action`.
std::function<void()> Pressed(Ref<BonusesScript> bonuses, void (BonusesScript::*action)(int), int bonus) {
    return [bonuses, action, bonus] {
        if (!bonuses || !Tessel::InputManager::canInput()) return;
        if (Tessel::UIFeedback* feedback = Tessel::UIFeedback::Instance()) feedback->PlayButtonPressEffect();
        (bonuses.get()->*action)(bonus);
    };
}

void BuildBonusButton(GameObject* bar, BonusesScript* bonuses, int i) {
    const BonusLook& look = kBonuses[i];
    Ref<BonusesScript> ref(bonuses);
    // The colours of the face, icon and caption follow the armed state; the script sets them.
    Button* button = ButtonNode(bar, std::string("Bonus") + look.name, At({kButtonXs[i], 0}, {kButtonWidth, kButtonHeight}),
                                "ui-rounded", "", Pressed(ref, &BonusesScript::ActivateBonus, i));
    GameObject* face = button->gameObject();
    Image* icon = ImageNode(face, "Icon", At({-124, 0}, {52, 52}), look.icon)->GetComponent<Image>();
    icon->preserveAspect = true;
    GameObject* caption = TextNode(face, "Caption", At({-7, 0}, {174, 60}), look.caption, type::kSmall, "", Text::Align::MiddleLeft, true);
    Text* captionText = caption->GetComponent<Text>();
    captionText->wrap = false;
    caption->AddComponent<Tessel::Localization::LocalizedText>()->txtTag = look.captionTag;

    GameObject* badge = ImageNode(face, "CountBadge", At({118, 0}, {58, 58}), "ui-circle", "BonusCountBadge");
    Text* count = TextNode(badge, "Count", Fill(), "1", type::kSmall, "BonusCountText", Text::Align::MiddleCenter, true)->GetComponent<Text>();

    Button* buy = ButtonNode(face, std::string("Buy") + look.name, At({104, 0}, {104, 60}), "ui-pill", "ButtonPrimary",
                             Pressed(ref, &BonusesScript::BuyBonus, i));
    GameObject* buyFace = buy->gameObject();
    ImageNode(buyFace, "Gem", At({-26, 0}, {36, 36}), "gem")->GetComponent<Image>()->preserveAspect = true;
    Text* price = TextNode(buyFace, "Price", At({16, 0}, {54, 50}), "0", type::kSmall, "ButtonPrimaryText", Text::Align::MiddleCenter,
                           true)->GetComponent<Text>();
    buyFace->SetActive(false);

    bonuses->bonusTextImg.emplace_back(face->GetComponent<Image>());
    bonuses->bonusText.emplace_back(captionText);
    bonuses->bonusIcon.emplace_back(icon);
    bonuses->countText.emplace_back(count);
    bonuses->buybuttons.emplace_back(buyFace);
    bonuses->bonusPriceText.emplace_back(price);
    bonuses->bonusPrice.push_back(kBasePrices[i]);
}

GameObject* BuildHint(GameObject* screen) {
    GameObject* hint = ImageNode(screen, "BonusHint", Box{{0.5f, 0}, {0.5f, 0}, {0, 0}, {780, 84}}, "ui-pill", "PanelBackground");
    TextNode(hint, "Text", Fill(28, 28, 0, 0), "", type::kCaption, "TextPrimary", Text::Align::MiddleCenter, true);
    hint->AddComponent<HideAfterSrconds>()->seconds = kHintSeconds;
    hint->SetActive(false);
    return hint;
}

}  // namespace

BonusesScript* BuildBonusBar(GameObject* screen) {
    GameObject* bar = Node(screen, "BonusBar", Box{{0, 0}, {1, 0}, {0, kBarHeight / 2}, {0, kBarHeight}, {0.5f, 0.5f}});
    auto* bonuses = bar->AddComponent<BonusesScript>();
    bonuses->defaulImg = Assets::Sprite("ui-rounded");
    bonuses->selectedImg = Assets::Sprite("bonus-armed");
    bonuses->selectedBlock = Assets::Sprite("block-rotate");
    bonuses->selectionBlack = Assets::Sprite("bonus-selection-dark");
    bonuses->selectionWhite = Assets::Sprite("bonus-selection-light");
    for (int i = 0; i < NumberOfBonuses; ++i) BuildBonusButton(bar, bonuses, i);

    GameObject* hint = BuildHint(screen);
    bonuses->hint = hint;
    if (auto* ui = screen->GetComponent<Tessel::GamePlayUI>()) ui->bonusHint = hint;

    auto* layout = bar->AddComponent<BonusBarLayout>();
    layout->bonuses = bonuses;
    layout->hint = hint;
    if (GameObject* board = screen->Find("Board")) layout->board = board->rectTransform();
    return bonuses;
}

}  // namespace tessel::scene
