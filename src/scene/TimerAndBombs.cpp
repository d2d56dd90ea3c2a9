// The timed game's bar, the bomb that the board places on a cell, the tip bubble, and the
// keeper of unfinished games.
//
// The bar sits between the level row and the board: a track with the draining fill and the
// time left in minutes and seconds beside it; the fill turns to the warning colour for the
// last seconds. A bomb fills its cell: the bomb picture, its countdown on the ball and a ring
// that pulses out at every move.
#include <cmath>
#include <cstdio>

#include "core/Bomb.h"
#include "core/GameProgressTracker.h"
#include "core/TimeModeProgresssBar.h"
#include "engine/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "profile/ImageColorTag.h"
#include "profile/TextColorTag.h"
#include "scene/SceneKit.h"
#include "scene/Scenes.h"
#include "ui/TipView.h"

namespace tessel::scene {

using namespace engine;
using namespace kit;

namespace {

constexpr Vector2 kTop{0.5f, 1.0f};
/// Seconds left from which the bar warns.
constexpr int kLowTime = 10;

float Clamp01(float t) { return std::fmin(1.0f, std::fmax(0.0f, t)); }
float EaseOut(float t) { return 1 - (1 - t) * (1 - t); }

/// The time left as "m:ss" beside the bar, and the fill's warning colour near the end.
class TimerReadout : public Component {
public:
    Ref<Tessel::TimeModeProgresssBar> bar;
    Ref<Text> label;
    Ref<Tessel::ImageColorTag> fillTint;
    Ref<Tessel::TextColorTag> labelTint;

    void LateUpdate() override {
        if (!bar) return;
        const int seconds = bar->GetRemainingTimer();
        if (seconds != shown_ && label) {
            char text[16];
            std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
            label->text = text;
            shown_ = seconds;
        }
        const bool low = seconds <= kLowTime;
        if (low == low_) return;
        low_ = low;
        if (fillTint) {
            fillTint->colorTag = low ? "TimerBarLow" : "TimerBarNormal";
            fillTint->ApplyTag();
        }
        if (labelTint) {
            labelTint->colorTag = low ? "TextWarning" : "TextPrimary";
            labelTint->ApplyTag();
        }
    }

private:
    int shown_ = -1;
    int low_ = -1;
};

/// A ring that swells and fades once each time it is switched on, then switches itself off.
class RingPulse : public Component {
public:
    float length = 0.55f;

    void OnEnable() override {
        t_ = 0;
        Sample();
    }
    void Update() override {
        t_ += Time::deltaTime / length;
        if (t_ >= 1) {
            gameObject()->SetActive(false);
            return;
        }
        Sample();
    }

private:
    void Sample() {
        const float e = EaseOut(Clamp01(t_));
        transform()->SetLocalScale(Vector3::one() * (0.7f + 0.8f * e));
        if (Image* img = GetComponent<Image>()) img->color = img->color.WithAlpha(0.85f * (1 - e));
    }
    float t_ = 0;
};

/// A bomb close to going off: its number turns to the warning colour and its glow throbs.
class BombLook : public Component {
public:
    Ref<Tessel::Bomb> bomb;
    Ref<Tessel::TextColorTag> counterTint;
    Ref<Image> glow;
    /// Under the ball: the tile of the bomb's cell, so whatever the cell's block image shows
    /// beneath (a restored cell's tile block, a line's preview) stays hidden by the bomb.
    Ref<Image> backing;

    void LateUpdate() override {
        if (!bomb) return;
        if (backing) {
            GameObject* blockImage = gameObject()->parent();
            GameObject* cell = blockImage ? blockImage->parent() : nullptr;
            if (Image* tile = cell ? cell->GetComponent<Image>() : nullptr) {
                backing->sprite = tile->sprite;
                backing->color = tile->color;
            }
        }
        const bool close = bomb->remainingCounter <= kCloseToBlast;
        if (close != close_) {
            close_ = close;
            if (counterTint) {
                counterTint->colorTag = close ? "TextWarning" : "BombCounterText";
                counterTint->ApplyTag();
            }
        }
        if (glow) glow->color = glow->color.WithAlpha(close ? 0.55f + 0.35f * std::sin(Time::time * 7.0f) : 0.45f);
    }

private:
    static constexpr int kCloseToBlast = 3;
    bool close_ = false;
};

Tessel::TimeModeProgresssBar* BuildTimer(GameObject* screen) {
    GameObject* timer = Node(screen, "TimerBar", At({0, -498}, {960, 44}, kTop));
    GameObject* track = ImageNode(timer, "Track", At({-60, 0}, {820, 28}), "ui-pill", "TimerBarTrack");
    // A plain strip: a filled image cuts its sprite, so rounded ends would be stretched into points.
    GameObject* fillNode = ImageNode(track, "Fill", Fill(10, 10, 7, 7), "ui-white", "TimerBarNormal");
    Image* fill = fillNode->GetComponent<Image>();
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    GameObject* time = TextNode(timer, "txtTimeLeft", At({410, 0}, {130, 44}), "0:00", type::kCaption, "TextPrimary",
                                Text::Align::MiddleRight, true);

    auto* bar = timer->AddComponent<Tessel::TimeModeProgresssBar>();
    bar->imgTimerBar = fill;
    auto* readout = timer->AddComponent<TimerReadout>();
    readout->bar = bar;
    readout->label = time->GetComponent<Text>();
    readout->fillTint = fillNode->GetComponent<Tessel::ImageColorTag>();
    readout->labelTint = time->GetComponent<Tessel::TextColorTag>();
    timer->SetActive(false);  // timed modes show it
    return bar;
}

GameObject* MakeBomb(GameObject* parent) {
    GameObject* bomb = Node(parent, "Bomb", Fill());
    Image* backing = ImageNode(bomb, "Backing", Fill(), "ui-white")->GetComponent<Image>();
    backing->raycastTarget = false;
    backing->color = Color(1, 1, 1, 0);  // until it takes its tile's look
    // A warm glow under the ball keeps a bomb easy to spot among dark tiles.
    GameObject* glow = ImageNode(bomb, "Glow", Fill(-30, -22, -22, -30), "ui-glow", "TextWarning");
    Image* glowImage = glow->GetComponent<Image>();
    glowImage->raycastTarget = false;
    glowImage->color = glowImage->color.WithAlpha(0.45f);
    Image* picture = ImageNode(bomb, "Picture", Fill(), "bomb")->GetComponent<Image>();
    picture->preserveAspect = true;
    picture->raycastTarget = false;

    GameObject* ring = ImageNode(bomb, "Ring", Fill(-8, -8, -8, -8), "bomb-ring", "TextWarning");
    ring->GetComponent<Image>()->raycastTarget = false;
    ring->AddComponent<RingPulse>();
    ring->SetActive(false);

    // The number sits on the ball of the picture, left of and below the picture's centre.
    GameObject* counter = GameObject::CreateUI("Counter", bomb);
    Place(counter, Box{{0.17f, 0.14f}, {0.77f, 0.74f}, {0, 0}, {0, 0}, {0.5f, 0.5f}});
    Text* text = AddText(counter, "9", 200, "BombCounterText", Text::Align::MiddleCenter, true);
    text->bestFit = true;
    text->minFontSize = 10;
    text->wrap = false;

    auto* component = bomb->AddComponent<Tessel::Bomb>();
    component->txtCounter = text;
    component->ringParticle = ring;
    auto* look = bomb->AddComponent<BombLook>();
    look->bomb = component;
    look->counterTint = counter->GetComponent<Tessel::TextColorTag>();
    look->glow = glowImage;
    look->backing = backing;
    return bomb;
}

void BuildTipView(GameObject* canvas) {
    GameObject* view = Node(canvas, "TipView", Fill());
    // Narrower than every card that opens over a game, so such a card covers it whole.
    GameObject* content = Node(view, "TipContent", At({0, 0}, {840, 148}));
    ImageNode(content, "Shadow", Fill(-16, -16, -10, -22), "ui-shadow", "PanelShadow");
    ImageNode(content, "Bubble", Fill(), "ui-rounded", "TipBackground");
    ImageNode(content, "Outline", Fill(), "ui-rounded-outline", "Accent");
    GameObject* text = TextNode(content, "txtTip", Fill(36, 36, 12, 12), "", type::kCaption, "TipText", Text::Align::MiddleCenter, true);
    auto* tip = view->AddComponent<Tessel::TipView>();
    tip->tipContent = content->rectTransform();
    tip->txtTip = text->GetComponent<Text>();

    // Pops in on showing and fades out on closing; the bubble never takes a touch.
    CanvasGroup* group = view->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;
    Animator* anim = view->AddComponent<Animator>();
    Animator::Clip open;
    open.length = 0.3f;
    open.sample = [](GameObject& g, float t) {
        if (auto* cg = g.GetComponent<CanvasGroup>()) cg->alpha = Clamp01(t * 2.5f);
        const float s = t < 0.6f ? 0.85f + 0.2f * EaseOut(t / 0.6f) : 1.05f - 0.05f * EaseOut((t - 0.6f) / 0.4f);
        if (GameObject* c = g.Find("TipContent")) c->transform()->SetLocalScale(Vector3::one() * s);
    };
    Animator::Clip close;
    close.length = 0.3f;
    close.sample = [](GameObject& g, float t) {
        if (auto* cg = g.GetComponent<CanvasGroup>()) cg->alpha = 1 - Clamp01(t);
    };
    anim->AddState("Open", open);
    anim->AddState("Close", close);
    anim->defaultState = "Open";
    view->SetActive(false);
}

}  // namespace

Tessel::TimeModeProgresssBar* BuildTimerAndBombs(MainSceneParts& parts, GameObject* screen) {
    Tessel::TimeModeProgresssBar* bar = BuildTimer(screen);
    parts.scene.RegisterTemplate("Bomb", [](GameObject* parent) { return MakeBomb(parent); });
    BuildTipView(parts.canvas);
    parts.game.saves = GameObject::Create("GameProgressTracker")->AddComponent<Tessel::GameProgressTracker>();
    return bar;
}

}  // namespace tessel::scene
