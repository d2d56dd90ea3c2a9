// The tutorial's game screen: the caption box over a 6 × 6 board in the game's own frame, the
// frame that marks each step's area, the line pop-up, a one-slot tray with the hand that shows
// how to drag, and the completion pop-up whose button goes on to the chosen game. Also the
// templates of the tutorial's cells and of the shapes it deals.
#include <cmath>

#include "core/GamePlaySettings.h"
#include "core/ScoreAnimator.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Physics2D.h"
#include "mechanics/BlockUIUpdater.h"
#include "profile/ImageColorTag.h"
#include "profile/ImageSpriteTag.h"
#include "profile/LocalizedText.h"
#include "scene/SceneKit.h"
#include "scene/Scenes.h"
#include "core/ShapeTemplate.h"
#include "tutorial/Block.h"
#include "tutorial/BlockShape.h"
#include "tutorial/BlockShapePlacementChecker.h"
#include "tutorial/BlockShapesController.h"
#include "tutorial/BoardGenerator.h"
#include "tutorial/GamePlay.h"
#include "tutorial/GamePlayUI.h"
#include "tutorial/ShapeContainer.h"
#include "ui/UIController.h"

namespace tessel::scene {

using namespace engine;
using namespace kit;
namespace T = Tessel::Tutorial;

namespace {

constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kBottom{0.5f, 0.0f};
/// The board sits where the game's board does, so the first game opens on familiar ground.
constexpr Vector2 kBoardCentre{0, -72};
constexpr float kBoardBox = 1000;
/// The cell edge the cell template is drawn for.
constexpr float kReferenceCell = 104;
/// The tray under the board: one slot in the middle.
constexpr float kTrayCentreY = 230;
constexpr float kTrayHeight = 300;
constexpr float kTemplatePitch = 100;
/// The shapes the tutorial deals, in order: two squares for the columns and the rows, then
/// a line of three for the square (the tray refills with the next one after each move).
const char* const kDealt[] = {"Shape_Square2", "Shape_Square2", "Shape_I3_H"};

float Ease01(float t) { return 1 - (1 - t) * (1 - t); }
float Clamp01(float t) { return std::fmin(1.0f, std::fmax(0.0f, t)); }

std::string TemplateName(const std::string& shape) { return "Tutorial_" + shape; }

// --- Templates ---------------------------------------------------------------------------------

GameObject* MakeCell(GameObject* parent) {
    GameObject* cell = GameObject::CreateUI("tutorial-block", parent);
    cell->SetActive(false);  // the board activates it once it is placed
    Place(cell, At({0, 0}, {kReferenceCell, kReferenceCell}));
    AddImage(cell, "tile-a", "", true);
    cell->AddComponent<Tessel::ImageSpriteTag>()->spriteTag = "TileA";
    cell->AddComponent<Tessel::ImageColorTag>()->colorTag = "TileTintA";
    cell->AddComponent<BoxCollider2D>()->size = {kReferenceCell, kReferenceCell};
    auto* block = cell->AddComponent<T::Block>();

    GameObject* image = Node(cell, "BlockImage", Fill());
    Image* blockImage = image->AddComponent<Image>();
    blockImage->raycastTarget = false;
    blockImage->SetEnabled(false);

    GameObject* badges = Node(cell, "Badges", At({0, 0}, {kReferenceCell, kReferenceCell}));
    const auto [free, onBlock] = MultiplierBadges(badges, badges);

    block->blockImage = blockImage;
    block->imgBlockFree = free;
    block->imgBlockWithBlock = onBlock;
    return cell;
}

GameObject* MakeShape(const Tessel::ShapeTemplate& t, const std::string& spriteTag, GameObject* parent) {
    GameObject* root = GameObject::CreateUI(TemplateName(t.name), parent);
    Place(root, At({0, 0}, {t.columnSize * kTemplatePitch, t.rowSize * kTemplatePitch}));
    Image* hit = root->AddComponent<Image>();
    hit->color = Color::clear();
    hit->raycastTarget = true;
    root->AddComponent<CanvasGroup>();
    auto* shape = root->AddComponent<T::BlockShape>();
    shape->rowSize = t.rowSize;
    shape->columnSize = t.columnSize;
    shape->spriteTag = spriteTag;
    for (int r = 0; r < t.rowSize; ++r)
        for (int c = 0; c < t.columnSize; ++c) {
            GameObject* block = GameObject::CreateUI("Block" + std::to_string(r * t.columnSize + c), root);
            Place(block, At({0, 0}, {kTemplatePitch, kTemplatePitch}));
            AddImage(block, t.blockSprite);
            block->SetActive(t.IsPresent(r, c));
        }
    return root;
}

/// Registers the dealt shapes' templates, each in its colour of the game's standard catalogue.
std::vector<Template> RegisterShapes(Scene& scene) {
    std::vector<Template> dealt;
    auto list = Resources::Load<Tessel::ShapeTemplateList>("ShapeTemplates");
    auto settings = Resources::Load<GamePlaySettings>("GamePlaySettings");
    if (!list) return dealt;  // Resources has named the file and the problem
    for (const char* name : kDealt) {
        const auto t = std::find_if(list->templates.begin(), list->templates.end(),
                                    [name](const Tessel::ShapeTemplate& s) { return s.name == name; });
        if (t == list->templates.end()) continue;
        std::string tag = "BlockRed";
        if (settings)
            for (const BlockShapeInfo& entry : settings->standardBlockShapesInfo)
                if (entry.blockShape.name == name) tag = entry.blockSpriteTag;
        if (!scene.HasTemplate(TemplateName(name)))
            scene.RegisterTemplate(TemplateName(name), [shape = *t, tag](GameObject* parent) { return MakeShape(shape, tag, parent); });
        dealt.push_back(Template{TemplateName(name)});
    }
    return dealt;
}

// --- Clips -------------------------------------------------------------------------------------

/// The line pop-up: grows in with a little overshoot, drifts up and fades away.
Animator* AddPopUp(GameObject* go) {
    CanvasGroup* group = go->AddComponent<CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    group->interactable = false;
    Animator* anim = go->AddComponent<Animator>();
    const Vector2 home = go->rectTransform()->anchoredPosition();
    auto alpha = [](GameObject& g, float a) {
        if (CanvasGroup* c = g.GetComponent<CanvasGroup>()) c->alpha = a;
    };
    Animator::Clip hidden;
    hidden.length = 0.01f;
    hidden.sample = [home, alpha](GameObject& g, float) {
        alpha(g, 0);
        g.rectTransform()->SetAnchoredPosition(home);
    };
    Animator::Clip pop;
    pop.length = 1.2f;
    pop.next = "Hidden";
    pop.sample = [home, alpha](GameObject& g, float t) {
        const float scale = t < 0.15f ? 0.4f + 0.8f * Ease01(t / 0.15f) : 1.2f - 0.2f * Ease01(Clamp01((t - 0.15f) / 0.12f));
        g.transform()->SetLocalScale(Vector3::one() * scale);
        alpha(g, std::fmin(1.0f, t / 0.08f) * (t < 0.7f ? 1.0f : 1.0f - Clamp01((t - 0.7f) / 0.3f)));
        g.rectTransform()->SetAnchoredPosition(home + Vector2{0, 70 * Ease01(t)});
    };
    anim->AddState("Hidden", hidden);
    anim->AddState("Animate", pop);
    anim->defaultState = "Hidden";
    return anim;
}

/// The hand presses on the waiting shape, carries it up to the gap, lifts and goes back.
void AddDragClip(GameObject* hand, Vector2 from, Vector2 to) {
    Animator* anim = hand->AddComponent<Animator>();
    Animator::Clip drag;
    drag.length = 2.2f;
    drag.loop = true;
    drag.sample = [from, to](GameObject& g, float t) {
        const float travel = Ease01(Clamp01((t - 0.2f) / 0.55f));
        g.rectTransform()->SetAnchoredPosition(from + (to - from) * travel);
        const bool pressed = t > 0.1f && t < 0.8f;
        g.transform()->SetLocalScale(Vector3::one() * (pressed ? 0.9f : 1.0f));
        if (Image* img = g.GetComponent<Image>()) img->color = img->color.WithAlpha(t < 0.9f ? 1.0f : 1.0f - Clamp01((t - 0.9f) / 0.1f));
    };
    anim->AddState("Drag", drag);
    anim->defaultState = "Drag";
}

/// The completion card grows in with a small overshoot.
void AddOpenClip(GameObject* go) {
    Animator* anim = go->AddComponent<Animator>();
    Animator::Clip open;
    open.length = 0.35f;
    open.next = "Rest";
    open.sample = [](GameObject& g, float t) {
        const float s = t < 0.7f ? 1.08f * (t / 0.7f) : 1.08f - 0.08f * ((t - 0.7f) / 0.3f);
        g.transform()->SetLocalScale(Vector3::one() * std::fmax(0.0f, s));
    };
    Animator::Clip rest;
    rest.length = 0.01f;
    rest.sample = [](GameObject& g, float) { g.transform()->SetLocalScale(Vector3::one()); };
    anim->AddState("Open", open);
    anim->AddState("Rest", rest);
    anim->defaultState = "Open";
}

// --- Parts of the screen -----------------------------------------------------------------------

void BuildCaptions(GameObject* screen, T::GamePlayUI* ui) {
    GameObject* panel = ImageNode(screen, "CaptionPanel", At({0, -240}, {960, 250}, kTop), "ui-rounded", "TutorialCaptionBackground");
    ui->txtTutorialText1 = TextNode(panel, "txtTutorialText1", At({0, 38}, {880, 140}), "", type::kBody, "TutorialCaption",
                                    Text::Align::MiddleCenter, true)
                               ->GetComponent<Text>();
    ui->txtTutorialText2 = TextNode(panel, "txtTutorialText2", At({0, -72}, {880, 80}), "", type::kLabel, "TutorialCaption")
                               ->GetComponent<Text>();
    // The captions follow the language; the controller sets their tags step by step.
    Localize(ui->txtTutorialText1->gameObject(), "txtTutorial1");
    Localize(ui->txtTutorialText2->gameObject(), "txtTutorial3.2");
}

T::GamePlay* BuildBoard(Scene& scene, GameObject* screen) {
    GameObject* board = Node(screen, "TutorialBoard", At(kBoardCentre, {kBoardBox, kBoardBox}));
    auto* gp = board->AddComponent<T::GamePlay>();
    ImageNode(board, "BoardShadow", At({0, -14}, {1060, 1060}), "ui-shadow", "PanelShadow");
    GameObject* border = ImageNode(board, "BoardBorder", At({0, 0}, {kBoardBox, kBoardBox}), "ui-rounded", "BoardFrame");
    SetSpriteTag(border->GetComponent<Image>(), "BoardFrameShape");
    GameObject* grid = ImageNode(board, "TutorialBoardGrid", At({0, 0}, {960, 960}), "ui-rounded-small", "BoardBackground");
    auto* generator = grid->AddComponent<T::BoardGenerator>();
    auto* badges = grid->AddComponent<BlockUIUpdater>();
    // One set of badge pictures reads on every tile tint, so both sets use it.
    badges->darkImages = MultiplierPictures();
    badges->lightImages = badges->darkImages;
    GameObject* blocks = Node(grid, "Blocks", At({0, 0}, {0, 0}));
    GameObject* frame = ImageNode(grid, "BoardHighlight", At({0, 0}, {400, 400}), "ui-rounded-outline", "TutorialFrame");
    frame->SetActive(false);

    generator->blockTemplate = Template{"TutorialBlock"};
    generator->blockRoot = blocks;
    generator->boardBorder = border->rectTransform();
    generator->defaultSpriteTagGrid1 = "TileA";
    generator->defaultSpriteTagGrid2 = "TileB";
    generator->defaultColorTagGrid1 = "TileTintA";
    generator->defaultColorTagGrid2 = "TileTintB";
    generator->boardHighlightImage = frame;
    generator->filledBlockSpriteTag = "BlockGray";
    gp->boardGenerator = generator;
    gp->blockHighlightSpriteTag = "HighlightLine";
    gp->shapeHighlightSpriteTag = "HighlightShape";
    scene.RegisterTemplate("TutorialBlock", [](GameObject* parent) { return MakeCell(parent); });

    // Over the board: the pop-up that names the cleared lines. It lands on tiles and blocks of
    // every shade, light or dark by theme, so it brings its own card to stand out from.
    GameObject* pops = Node(board, "ScoreAnimationPanel", Fill());
    auto* animator = pops->AddComponent<Tessel::ScoreAnimator>();
    GameObject* card = ImageNode(pops, "TutorialPopupCard", At({0, 40}, {960, 220}), "ui-rounded", "PanelBackground");
    card->GetComponent<Image>()->raycastTarget = false;
    GameObject* text = TextNode(card, "txtTutorialPopup", Fill(40, 40, 10, 10), "", type::kTitle, "TextPrimary",
                                Text::Align::MiddleCenter, true);
    animator->text = text->GetComponent<Text>();
    animator->textAnim = AddPopUp(card);
    return gp;
}

T::BlockShapesController* BuildTray(Scene& scene, GameObject* screen, T::GamePlayUI* ui) {
    GameObject* tray = Node(screen, "TutorialShapeTray", Box{{0, 0}, {1, 0}, {0, kTrayCentreY}, {0, kTrayHeight}, {0.5f, 0.5f}});
    auto* checker = tray->AddComponent<T::BlockShapePlacementChecker>();
    auto* supply = tray->AddComponent<T::BlockShapesController>();
    supply->blockShapePlacementChecker = checker;
    ImageNode(tray, "SlotBackground", At({0, 0}, {300, 260}), "ui-rounded", "PocketBackground");
    GameObject* slot = Node(tray, "TutorialShapeContainer", At({0, 0}, {300, kTrayHeight}));
    auto* container = slot->AddComponent<T::ShapeContainer>();
    container->blockParent = slot->rectTransform();
    supply->allShapeContainers.emplace_back(container);
    supply->tutorialBlockShapes_1 = RegisterShapes(scene);

    // The hand travels from the slot (bottom of the screen) to the first gap, the board's middle.
    GameObject* hand = ImageNode(screen, "TutorialHand", At({0, 0}, {150, 150}), "hand");
    hand->GetComponent<Image>()->raycastTarget = false;
    const Vector2 from{40, -960 + kTrayCentreY - 40};
    const Vector2 to{40, kBoardCentre.y - 40};
    AddDragClip(hand, from, to);
    hand->SetActive(false);
    ui->shapeDragHandImage = hand;
    return supply;
}

GameObject* BuildCompletePopup(GameObject* screen, T::GamePlayUI* ui) {
    GameObject* popup = Node(screen, "TutorialCompletePopup", Fill());
    Dimmer(popup);
    ImageNode(popup, "Shadow", At({0, -14}, {900, 720}), "ui-shadow", "PanelShadow");
    GameObject* card = ImageNode(popup, "Card", At({0, 0}, {840, 660}), "ui-rounded", "PanelBackground");
    AddOpenClip(card);
    ImageNode(card, "Star", At({0, -120}, {150, 150}, kTop), "star-full", "StarFilled")->GetComponent<Image>()->preserveAspect = true;
    GameObject* title = TextNode(card, "Title", At({0, -260}, {760, 100}, kTop), "Well done!", type::kHeading, "TextPrimary",
                                 Text::Align::MiddleCenter, true);
    Localize(title, "txtTutorialComplete");
    GameObject* message = TextNode(card, "Message", At({0, -370}, {720, 120}, kTop), "", type::kLabel, "TextSecondary");
    Localize(message, "txtTutorialCompleteMessage");
    Ref<T::GamePlayUI> controller(ui);
    Button* go = ButtonNode(card, "BtnTutorialContinue", At({0, 70}, {560, 140}, kBottom, kBottom), "ui-pill", "ButtonPrimary",
                            [controller] {
                                if (controller) controller->ContinueGamePlay();
                            });
    GameObject* label = TextNode(go->gameObject(), "Label", Fill(30, 30, 0, 0), "Continue", type::kButton, "ButtonPrimaryText",
                                 Text::Align::MiddleCenter, true);
    Localize(label, "txtContinue");
    popup->SetActive(false);
    return popup;
}

}  // namespace

void BuildTutorialScreen(MainSceneParts& parts) {
    // Built inactive: the screen controller opens it for the very first game only.
    GameObject* screen = Node(parts.canvas, "TutorialGamePlay", Fill());
    screen->SetActive(false);
    auto* ui = screen->AddComponent<T::GamePlayUI>();
    BuildCaptions(screen, ui);
    T::GamePlay* gp = BuildBoard(parts.scene, screen);
    ui->gamePlay = gp;
    gp->blockShapeController = BuildTray(parts.scene, screen, ui);
    ui->tutorialCompletePopup = BuildCompletePopup(screen, ui);
    if (parts.screens) parts.screens->gameScreen_Tutorial = screen;
}

}  // namespace tessel::scene
