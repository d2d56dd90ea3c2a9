// The gem balance button in the top right corner, drawn over every screen: a gem and the
// counting balance on a themed pill, faded out while a game is played (the screens that show
// prices fade it back in); the layer that gem flights are made in; and the "RewardAnimation"
// template, a cluster of gems that flies to or from the button.
#include <cmath>
#include <vector>

#include "core/GamePlayUI.h"
#include "engine/Engine.h"
#include "engine/ui/Graphic.h"
#include "profile/CurrencyDisplay.h"
#include "scene/SceneKit.h"
#include "scene/Scenes.h"
#include "ui/RewardAddAnimation.h"
#include "ui/UIController.h"

namespace tessel::scene {

using namespace engine;
using namespace kit;

namespace {

constexpr Vector2 kTopRight{1, 1};
constexpr Vector2 kButtonSize{250, 96};
constexpr Vector2 kButtonPos{-150, -62};
constexpr int kGemCount = 10;
constexpr float kGemSize = 64;
constexpr float kClusterRadius = 70;

/// Shows the balance on the home screen and fades it out while a game is played; the screens
/// over a game that show prices fade it in again themselves.
class BalanceDuringGames : public Component {
public:
    Ref<Tessel::UIController> screens;
    Ref<Tessel::GamePlayUI> session;

    void Update() override {
        const bool playing = GameOnScreen();
        if (playing == playing_) return;
        playing_ = playing;
        if (screens) {
            if (playing) screens->DisableCurrencyBalanceButton();
            else screens->EnableCurrencyBalanceButton();
        }
    }

private:
    bool playing_ = false;

    bool GameOnScreen() const {
        GameObject* game = screens && screens->gameScreen ? screens->gameScreen.get() : nullptr;
        if (!game && session) game = session->gameObject();
        GameObject* tutorial = screens ? screens->gameScreen_Tutorial.get() : nullptr;
        return (game && game->activeInHierarchy()) || (tutorial && tutorial->activeInHierarchy());
    }
};

/// Keeps the balance layer over every screen built before it, which opening a screen (it goes
/// to the end of the canvas) would otherwise cover; what was built after it stays above it.
class StayOverScreens : public Component {
public:
    /// The canvas's children built before the layer: the screens it is to stay over.
    std::vector<Ref<GameObject>> below;

    void LateUpdate() override {
        GameObject* parent = gameObject()->parent();
        if (!parent) return;
        int last = -1;
        for (int i = 0; i < parent->childCount(); ++i) {
            GameObject* child = parent->GetChild(i);
            if (child->activeSelf() && IsBelow(child)) last = i;
        }
        if (last > gameObject()->GetSiblingIndex()) gameObject()->SetSiblingIndex(last);
    }

private:
    bool IsBelow(const GameObject* go) const {
        for (const auto& b : below)
            if (b.get() == go) return true;
        return false;
    }
};

GameObject* MakeRewardAnimation(GameObject* parent) {
    GameObject* root = Node(parent, "RewardAnimation", At({0, 0}, {2 * kClusterRadius, 2 * kClusterRadius}));
    auto* flight = root->AddComponent<Tessel::RewardAddAnimation>();
    // A loose cluster on a golden-angle spiral: every gem visible, none on top of another.
    for (int i = 0; i < kGemCount; ++i) {
        const float r = kClusterRadius * std::sqrt((i + 0.5f) / kGemCount);
        const float a = i * 2.39996f;
        GameObject* gem = ImageNode(root, "Gem" + std::to_string(i + 1), At({r * std::cos(a), r * std::sin(a)}, {kGemSize, kGemSize}),
                                    "gem");
        Image* image = gem->GetComponent<Image>();
        image->preserveAspect = true;
        image->raycastTarget = false;
        flight->allElements.emplace_back(gem->rectTransform());
    }
    return root;
}

}  // namespace

void BuildGemsBalance(MainSceneParts& parts) {
    std::vector<Ref<GameObject>> screens;
    for (int i = 0; i < parts.canvas->childCount(); ++i) screens.emplace_back(parts.canvas->GetChild(i));
    GameObject* layer = Node(parts.canvas, "GemsLayer", Fill());
    layer->AddComponent<StayOverScreens>()->below = std::move(screens);
    GameObject* button = ImageNode(layer, "CurrencyBalanceButton", At(kButtonPos, kButtonSize, kTopRight), "ui-pill",
                                   "CurrencyPanel");
    CanvasGroup* group = button->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;
    ImageNode(button, "Shadow", Fill(-10, -10, -6, -14), "ui-shadow", "PanelShadow")->SetAsFirstSibling();
    GameObject* icon = ImageNode(button, "GemIcon", At({-78, 0}, {76, 76}), "gem");
    icon->GetComponent<Image>()->preserveAspect = true;
    Text* balance = TextNode(button, "txtGemsBalance", At({30, 0}, {150, 72}), "0", type::kBody, "GemText", Text::Align::MiddleCenter,
                             true)->GetComponent<Text>();
    balance->wrap = false;
    // Handed what it shows before it first reads the balance.
    button->SetActive(false);
    auto* display = button->AddComponent<Tessel::CurrencyDisplay>();
    display->txtGemsBalance = balance;
    display->currency = parts.services.currency;
    display->audio = parts.services.audio;
    button->SetActive(true);
    auto* during = button->AddComponent<BalanceDuringGames>();
    during->screens = parts.screens;
    during->session = parts.game.session;

    GameObject* effects = Node(layer, "RuntimeEffects", Fill());
    if (Tessel::UIController* controller = parts.screens) {
        controller->currencyBalanceButton = button;
        controller->balanceGemsIcon = icon;
        controller->RuntimeEffectSpawnParent = effects;
    }
    parts.scene.RegisterTemplate("RewardAnimation", [](GameObject* parent) { return MakeRewardAnimation(parent); });
}

}  // namespace tessel::scene
