// The shapes' part of the game screen: the tray of three slots under the board, the pocket
// beside them (with its glow), the hand of the pocket hint and the rating prompt; and one
// template per shape of the designers' "ShapeTemplates" file.
#include <cmath>
#include <cstdio>

#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "profile/ColorBlindPattern.h"
#include "scene/SceneKit.h"
#include "scene/Scenes.h"
#include "shapes/BlockShape.h"
#include "shapes/BlockShapePlacementChecker.h"
#include "shapes/BlockShapesController.h"
#include "shapes/ShapeContainer.h"
#include "shapes/ShapePocket.h"
#include "core/ShapeTemplate.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"
#include "utils/InputManager.h"

namespace tessel::scene {

using namespace engine;
using namespace kit;

namespace {

// The tray row under the board (layout units): the pocket on the left, then three slots.
constexpr float kTrayHeight = 300;
constexpr float kTrayCentreY = 230;
constexpr float kPocketSide = 230;
constexpr float kPocketX = -405;
constexpr float kSlotWidth = 270;
constexpr float kSlotXs[] = {-135, 135, 405};
/// The pitch a template is drawn at before a mode lays it out.
constexpr float kTemplatePitch = 100;

// --- Shape templates -----------------------------------------------------------------------

GameObject* MakeShape(const Tessel::ShapeTemplate& t, GameObject* parent) {
    GameObject* root = GameObject::CreateUI(t.name, parent);
    Place(root, At({0, 0}, {t.columnSize * kTemplatePitch, t.rowSize * kTemplatePitch}));
    // The root's invisible box takes the presses for the whole shape.
    Image* hit = root->AddComponent<Image>();
    hit->color = Color::clear();
    hit->raycastTarget = true;
    root->AddComponent<CanvasGroup>();
    auto* shape = root->AddComponent<Tessel::BlockShape>();
    shape->rowSize = t.rowSize;
    shape->columnSize = t.columnSize;
    const float x0 = -(t.columnSize - 1) * kTemplatePitch / 2, y0 = (t.rowSize - 1) * kTemplatePitch / 2;
    for (int r = 0; r < t.rowSize; ++r)
        for (int c = 0; c < t.columnSize; ++c) {
            GameObject* block = GameObject::CreateUI("Block" + std::to_string(r * t.columnSize + c), root);
            Place(block, At({x0 + c * kTemplatePitch, y0 - r * kTemplatePitch}, {kTemplatePitch, kTemplatePitch}));
            AddImage(block, t.blockSprite);
            Tessel::ColorBlindPattern::AttachTo(block);  // the colour-blind aid's pattern, over the block
            block->SetActive(t.IsPresent(r, c));
        }
    return root;
}

void RegisterShapeTemplates(Scene& scene) {
    auto list = Resources::Load<Tessel::ShapeTemplateList>("ShapeTemplates");
    if (!list) return;  // Resources has named the file and the problem
    for (const Tessel::ShapeTemplate& t : list->templates)
        scene.RegisterTemplate(t.name, [t](GameObject* parent) { return MakeShape(t, parent); });
}

// --- The tray ------------------------------------------------------------------------------

/// Shows the pocket's hint only while it holds no shape.
class EmptyPocketHint : public Component {
public:
    void Watch(Tessel::ShapePocket* pocket, GameObject* hint) {
        pocket_ = pocket;
        hint_ = hint;
    }
    void LateUpdate() override {
        if (pocket_ && hint_ && hint_->activeSelf() != pocket_->isFree) hint_->SetActive(pocket_->isFree);
    }

private:
    Ref<Tessel::ShapePocket> pocket_;
    Ref<GameObject> hint_;
};

Tessel::ShapePocket* BuildPocket(GameObject* tray) {
    GameObject* go = ImageNode(tray, "Pocket", At({kPocketX, 0}, {kPocketSide, kPocketSide}), "ui-rounded", "PocketBackground");
    GameObject* glow = ImageNode(go, "Glow", Fill(-34, -34, -34, -34), "ui-glow", "ShineTint");
    glow->GetComponent<Image>()->raycastTarget = false;
    glow->SetActive(false);
    glow->SetAsFirstSibling();
    // While empty, the pocket says what it is for: an icon of a shape kept aside and a word.
    GameObject* hint = Node(go, "EmptyHint", Fill());
    GameObject* icon = ImageNode(hint, "Icon", At({0, 26}, {92, 92}), "icon-pocket", "TextSecondary");
    icon->GetComponent<Image>()->preserveAspect = true;
    GameObject* word = TextNode(hint, "Caption", At({0, -58}, {kPocketSide - 16, 44}), "Keep", type::kSmall, "TextSecondary",
                                Text::Align::MiddleCenter, true);
    word->GetComponent<Text>()->wrap = false;
    Localize(word, "txtPocket");
    auto* pocket = go->AddComponent<Tessel::ShapePocket>();
    go->AddComponent<EmptyPocketHint>()->Watch(pocket, hint);
    pocket->regularImg = Assets::Sprite("ui-rounded");
    pocket->canPlaceImg = Assets::Sprite("ui-rounded-outline");
    pocket->glow = glow;
    return pocket;
}

GameObject* BuildHand(GameObject* tray) {
    GameObject* hand = ImageNode(tray, "Hand", At({0, 0}, {128, 128}), "hand");
    hand->GetComponent<Image>()->raycastTarget = false;
    hand->SetActive(false);
    return hand;
}

/// A prompt that grows in with a small overshoot.
void AddOpenClip(GameObject* go) {
    Animator* anim = go->AddComponent<Animator>();
    Animator::Clip rest;
    rest.length = 0.01f;
    rest.sample = [](GameObject& g, float) { g.transform()->SetLocalScale(Vector3::one()); };
    Animator::Clip open;
    open.length = 0.35f;
    open.next = "Rest";
    open.sample = [](GameObject& g, float t) {
        const float s = t < 0.7f ? 1.1f * (t / 0.7f) : 1.1f - 0.1f * ((t - 0.7f) / 0.3f);
        g.transform()->SetLocalScale(Vector3::one() * std::fmax(0.0f, s));
    };
    anim->AddState("Rest", rest);
    anim->AddState("Open", open);
    anim->defaultState = "Rest";
}

GameObject* BuildRateUs(GameObject* screen, Ref<Tessel::BlockShapesController> supply) {
    GameObject* prompt = Node(screen, "RateUsPopUp", Fill());
    GameObject* dim = ImageNode(prompt, "Dim", Fill(), "ui-white", "OverlayDim");
    dim->GetComponent<Image>()->raycastTarget = true;
    dim->AddComponent<FillView>();  // the whole window, past a letterboxed column
    GameObject* card = ImageNode(prompt, "Card", At({0, 60}, {820, 420}), "ui-rounded", "PanelBackground");
    AddOpenClip(card);
    for (int i = 0; i < 5; ++i)
        ImageNode(card, "Star" + std::to_string(i + 1), At({-280.0f + 140.0f * i, 40}, {116, 116}), "star-full", "StarFilled");
    Ref<GameObject> self(prompt);
    IconButton(card, "BtnClose", At({0, -130}, {150, 110}), "ui-pill", "ButtonPrimary", "icon-check", "IconOnAccent", [self, supply] {
        if (!Tessel::InputManager::canInput()) return;
        if (Tessel::GamePlayUI* ui = supply ? supply->context.session.get() : nullptr) ui->rate = false;
        if (self) Tessel::UIExtentions::Deactivate(self.get());
    });
    prompt->SetActive(false);
    return prompt;
}

}  // namespace

Tessel::BlockShapesController* BuildShapesScreen(MainSceneParts& parts, GameObject* screen) {
    RegisterShapeTemplates(parts.scene);

    GameObject* tray = Node(screen, "ShapeTray", Box{{0, 0}, {1, 0}, {0, kTrayCentreY}, {0, kTrayHeight}, {0.5f, 0.5f}});
    // The checker shares the tray's frame, which has the board's scale.
    auto* checker = tray->AddComponent<Tessel::BlockShapePlacementChecker>();
    auto* supply = tray->AddComponent<Tessel::BlockShapesController>();
    supply->blockShapePlacementChecker = checker;

    supply->pocket = BuildPocket(tray);
    for (int i = 0; i < 3; ++i) {
        GameObject* slot = Node(tray, "ShapeContainer" + std::to_string(i + 1), At({kSlotXs[i], 0}, {kSlotWidth, kTrayHeight}));
        auto* container = slot->AddComponent<Tessel::ShapeContainer>();
        container->blockParent = slot->rectTransform();
        supply->allShapeContainers.emplace_back(container);
    }
    supply->hand = BuildHand(tray);
    supply->rateUsPopUp = BuildRateUs(screen, supply);
    if (parts.screens) parts.screens->pocket = supply->pocket;
    return supply;
}

void HandTray(Tessel::BlockShapesController& supply, const MainSceneParts& parts) {
    supply.context = parts.game;
    supply.services = parts.services;
    if (supply.blockShapePlacementChecker) supply.blockShapePlacementChecker->context = parts.game;
}

}  // namespace tessel::scene
