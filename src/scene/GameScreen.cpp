// The game screen "GamePlay": the header with the pause button, best score and multiplier
// panel; the score, level and target with the level progress slider; the timer bar of the
// timed mode; the board in its frame; the score pop-ups; and the layer the score dots fly in.
// Also the two templates the board makes at run time: the cell ("Block") and the score dot.
#include <cmath>
#include <cstdio>

#include "core/Block.h"
#include "core/BoardGenerator.h"
#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "core/GameProgressTracker.h"
#include "core/ScoreAnimator.h"
#include "core/ScoreManager.h"
#include "core/TimeModeProgresssBar.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Physics2D.h"
#include "mechanics/BlockUIUpdater.h"
#include "mechanics/BonusesScript.h"
#include "mechanics/CampaignVariants.h"
#include "mechanics/CubeShining.h"
#include "mechanics/CubesPanel.h"
#include "mechanics/MetaGameLevelsManager.h"
#include "mechanics/ProgressBar.h"
#include "profile/ColorBlindPattern.h"
#include "profile/ImageColorTag.h"
#include "profile/ImageSpriteTag.h"
#include "profile/LocalizedText.h"
#include "profile/ProfileManager.h"
#include "scene/SceneKit.h"
#include "scene/Scenes.h"
#include "shapes/BlockShapesController.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"

namespace tessel::scene {

using namespace engine;
using namespace kit;
using Tessel::Block;

namespace {

constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kCentre{0.5f, 0.5f};
/// The cell edge the cell template is drawn for; boards scale the badges from it.
constexpr float kReferenceCell = 104;

float Ease01(float t) { return 1 - (1 - t) * (1 - t); }
float Clamp01(float t) { return std::fmin(1.0f, std::fmax(0.0f, t)); }

CanvasGroup* Group(GameObject* go, float alpha) {
    CanvasGroup* g = go->AddComponent<CanvasGroup>();
    g->alpha = alpha;
    g->blocksRaycasts = false;
    g->interactable = false;
    return g;
}

void SetAlpha(GameObject& go, float a) {
    if (CanvasGroup* g = go.GetComponent<CanvasGroup>()) g->alpha = a;
}

// --- Pop-up clips ------------------------------------------------------------------------------

/// A pop-up that grows in with a little overshoot, drifts up and fades away.
Animator* AddPopUp(GameObject* go, float length, float rise) {
    Group(go, 0);
    Animator* anim = go->AddComponent<Animator>();
    const Vector2 home = go->rectTransform()->anchoredPosition();
    Animator::Clip hidden;
    hidden.length = 0.01f;
    hidden.sample = [home](GameObject& g, float) {
        SetAlpha(g, 0);
        g.rectTransform()->SetAnchoredPosition(home);
    };
    Animator::Clip pop;
    pop.length = length;
    pop.next = "Hidden";
    pop.sample = [home, rise](GameObject& g, float t) {
        const float grow = Clamp01(t / 0.16f);
        const float scale = t < 0.16f ? 0.4f + 0.8f * Ease01(grow) : 1.2f - 0.2f * Ease01(Clamp01((t - 0.16f) / 0.12f));
        g.transform()->SetLocalScale(Vector3::one() * scale);
        const float fade = t < 0.7f ? 1.0f : 1.0f - Clamp01((t - 0.7f) / 0.3f);
        SetAlpha(g, std::fmin(1.0f, t / 0.08f) * fade);
        g.rectTransform()->SetAnchoredPosition(home + Vector2{0, rise * Ease01(t)});
    };
    anim->AddState("Hidden", hidden);
    anim->AddState("Animate", pop);
    anim->defaultState = "Hidden";
    return anim;
}

/// A short celebratory wobble of the score pop-up after a crossing.
Animator* AddWobble(GameObject* go) {
    Animator* anim = go->AddComponent<Animator>();
    Animator::Clip rest;
    rest.length = 0.01f;
    rest.sample = [](GameObject& g, float) {
        g.transform()->SetLocalScale(Vector3::one());
        g.transform()->SetLocalEulerAngles(Vector3::zero());
    };
    Animator::Clip wobble;
    wobble.length = 0.7f;
    wobble.next = "Rest";
    wobble.sample = [](GameObject& g, float t) {
        const float damp = 1 - t;
        g.transform()->SetLocalScale(Vector3::one() * (1 + 0.25f * damp * std::sin(t * 3.0f * kPi)));
        g.transform()->SetLocalEulerAngles({0, 0, 9 * damp * std::sin(t * 5.0f * kPi)});
    };
    anim->AddState("Rest", rest);
    anim->AddState("Animate", wobble);
    anim->defaultState = "Rest";
    return anim;
}

/// The glow of a cleared cell.
Animator* AddShine(GameObject* go) {
    Group(go, 0);
    Animator* anim = go->AddComponent<Animator>();
    Animator::Clip idle;
    idle.length = 0.01f;
    idle.sample = [](GameObject& g, float) { SetAlpha(g, 0); };
    Animator::Clip shine;
    shine.length = 0.45f;
    shine.next = "Idle";
    shine.sample = [](GameObject& g, float t) {
        SetAlpha(g, 0.9f * std::sin(t * kPi));
        g.transform()->SetLocalScale(Vector3::one() * (0.6f + 0.8f * Ease01(t)));
    };
    anim->AddState("Idle", idle);
    anim->AddState("Shine", shine);
    anim->defaultState = "Idle";
    return anim;
}

// --- Templates ---------------------------------------------------------------------------------

GameObject* MakeCell(GameObject* parent, Ref<GameObject> dotLayer, Ref<BlockUIUpdater> badgePainter) {
    GameObject* cell = GameObject::CreateUI("block", parent);
    cell->SetActive(false);  // the board activates it once it is placed
    Place(cell, At({0, 0}, {kReferenceCell, kReferenceCell}));
    Image* tile = AddImage(cell, "tile-a", "", true);
    cell->AddComponent<Tessel::ImageSpriteTag>()->spriteTag = "TileA";
    cell->AddComponent<Tessel::ImageColorTag>()->colorTag = "TileTintA";
    tile->raycastTarget = true;
    cell->AddComponent<BoxCollider2D>()->size = {kReferenceCell, kReferenceCell};
    Block* block = cell->AddComponent<Block>();

    // The multiplier of a free cell is a quiet hint on the tile, under whatever the cell then
    // shows (a landing shape, a bomb); the one on a block stands out above it.
    GameObject* freeBadges = Node(cell, "Badges", At({0, 0}, {kReferenceCell, kReferenceCell}));

    GameObject* image = Node(cell, "BlockImage", Fill());
    Image* blockImage = image->AddComponent<Image>();
    blockImage->raycastTarget = false;
    blockImage->SetEnabled(false);
    Tessel::ColorBlindPattern::AttachTo(image);  // the colour-blind aid's pattern, over the block

    GameObject* badges = Node(cell, "Badges", At({0, 0}, {kReferenceCell, kReferenceCell}));
    const auto [free, onBlock] = MultiplierBadges(freeBadges, badges);

    GameObject* shine = ImageNode(cell, "Shine", Fill(-18, -18, -18, -18), "ui-glow", "ShineTint");
    AddShine(shine);

    block->blockImage = blockImage;
    block->imgBlockFree = free;
    block->imgBlockWithBlock = onBlock;
    block->shineImage = shine;
    block->Dot = Template{"Dot"};
    block->dotLayer = dotLayer;
    block->blockUIUpdater = badgePainter;
    return cell;
}

GameObject* MakeDot(GameObject* parent) {
    GameObject* dot = ImageNode(parent, "Dot", At({0, 0}, {34, 34}), "dot", "ShineTint");
    dot->GetComponent<Image>()->raycastTarget = false;
    return dot;
}

// --- Parts of the screen -----------------------------------------------------------------------

Text* Label(GameObject* parent, const std::string& name, const Box& box, const std::string& text, float size,
            const std::string& colorTag, Text::Align align = Text::Align::MiddleCenter, bool bold = false) {
    GameObject* go = TextNode(parent, name, box, text, size, colorTag, align, bold);
    return go->GetComponent<Text>();
}

CubesPanel* BuildCubesPanel(GameObject* parent) {
    // Beside the score, which it multiplies, and clear of the gem balance that shows in the
    // top right corner over the pop-ups of a game.
    GameObject* panel = ImageNode(parent, "CubesPanel", At({400, -262}, {210, 120}, kTop), "ui-pill", "CurrencyPanel");
    GameObject* glow = Node(panel, "Shine", At({-50, 4}, {150, 150}));
    Image* shine1 = ImageNode(glow, "Shine1", At({0, 0}, {150, 150}), "ui-sparkle", "ShineTint")->GetComponent<Image>();
    Image* shine2 = ImageNode(glow, "Shine2", At({0, 0}, {120, 120}), "ui-glow", "ShineTint")->GetComponent<Image>();
    shine2->color = shine2->color.WithAlpha(0);
    CubeShining* shining = glow->AddComponent<CubeShining>();
    shining->shine1 = shine1;
    shining->shine2 = shine2;

    Image* cube = ImageNode(panel, "Cube", At({-50, 4}, {96, 96}), "cube-1")->GetComponent<Image>();
    cube->preserveAspect = true;
    Text* caption = Label(panel, "txtMultiplier", At({48, 0}, {104, 90}), "1X", type::kButton, "TextPrimary",
                          Text::Align::MiddleCenter, true);
    CubesPanel* cubes = panel->AddComponent<CubesPanel>();
    cubes->block = cube;
    cubes->text = caption;
    for (int i = 1; i <= 6; ++i) cubes->sprites.push_back(Assets::Sprite("cube-" + std::to_string(i)));
    return cubes;
}

Text* BuildBestScore(GameObject* parent) {
    GameObject* best = Node(parent, "BestScore", At({0, -120}, {420, 120}, kTop));
    ImageNode(best, "Trophy", At({-66, 20}, {50, 50}), "icon-trophy", "TextBestScore")->GetComponent<Image>()->preserveAspect =
        true;
    // The caption starts beside the trophy, however long its translation.
    GameObject* caption = TextNode(best, "txtBest", At({62, 20}, {200, 56}), "BEST", type::kCaption, "TextSecondary",
                                   Text::Align::MiddleLeft, true);
    Localize(caption, "txtBest");
    return Label(best, "txtBestScore", At({0, -34}, {420, 56}), "0", type::kBody, "TextBestScore", Text::Align::MiddleCenter, true);
}

struct Progress {
    Slider* slider;
    ProgressBar* bar;
    Text* current;
    Text* next;
    Text* level;
    Text* target;
};

Progress BuildProgress(GameObject* header) {
    Progress p{};
    GameObject* row = Node(header, "LevelProgress", At({0, -384}, {980, 96}, kTop));
    ProgressBar* bar = row->AddComponent<ProgressBar>();

    GameObject* track = ImageNode(row, "Track", At({0, 0}, {720, 30}), "ui-pill", "ProgressTrack");
    GameObject* fillArea = Node(track, "FillArea", Fill(4, 4, 4, 4));
    GameObject* fill = ImageNode(fillArea, "Fill", Fill(), "ui-pill", "ProgressFill");
    Slider* slider = track->AddComponent<Slider>();
    slider->interactable = false;
    slider->fillRect = fill->rectTransform();
    slider->SetValueWithoutNotify(0);

    GameObject* left = ImageNode(row, "CurrentStage", At({-412, 0}, {96, 96}), "ui-circle", "ButtonPrimary");
    Text* current = Label(left, "textCurrentLevel", Fill(), "1", type::kBody, "ButtonPrimaryText", Text::Align::MiddleCenter, true);
    GameObject* right = ImageNode(row, "NextStage", At({412, 0}, {96, 96}), "ui-circle", "Subtract");
    Text* next = Label(right, "textNextLevel", Fill(), "2", type::kBody, "TextPrimary", Text::Align::MiddleCenter, true);

    // Level and target, hidden (with the slider's caption) once the level is complete.
    GameObject* scorePanel = Node(header, "LevelInfo", At({0, -456}, {880, 52}, kTop));
    GameObject* levelCaption = TextNode(scorePanel, "txtLevel", At({-280, 0}, {220, 52}), "LEVEL", type::kSmall, "TextSecondary",
                                        Text::Align::MiddleRight, true);
    Localize(levelCaption, "txtLevel");
    Text* level = Label(scorePanel, "levelText", At({-100, 0}, {110, 52}), "0", type::kLabel, "TextLevel", Text::Align::MiddleLeft, true);
    GameObject* targetCaption = TextNode(scorePanel, "txtTarget", At({70, 0}, {220, 52}), "TARGET", type::kSmall, "TextSecondary",
                                         Text::Align::MiddleRight, true);
    Localize(targetCaption, "txtTarget");
    Text* target =
        Label(scorePanel, "levelCompleteScoreText", At({262, 0}, {140, 52}), "10", type::kLabel, "TextLevel", Text::Align::MiddleLeft, true);

    Text* underline = Label(row, "textUnderline", At({0, -52}, {700, 34}), "", type::kSmall, "TextMuted");
    underline->gameObject()->SetActive(false);  // the line under the slider belongs to the meta screen's look

    GameObject* click = TextNode(header, "TapToContinue", At({0, -456}, {680, 52}, kTop), "Tap to continue", type::kCaption, "TextSuccess",
                                 Text::Align::MiddleCenter, true);
    Localize(click, "txtTapToContinue");
    click->SetActive(false);

    bar->textCurrentLevel = current;
    bar->textNextLevel = next;
    bar->textUnderline = underline;
    bar->click = click;
    bar->scorePanel = scorePanel;
    bar->defaultSprite = Assets::Sprite("ui-circle");
    // Reached, the next level's circle turns into a bright ring: its number stays on the
    // screen's own background and reads in every theme.
    bar->filledSprite = Assets::Sprite("ui-ring");
    p.slider = slider;
    p.bar = bar;
    p.current = current;
    p.next = next;
    p.level = level;
    p.target = target;
    return p;
}

Tessel::ScoreManager* BuildHeader(GameObject* screen, Ref<Tessel::GamePlayUI> game) {
    GameObject* header = Node(screen, "ScorePanel", Box{{0, 1}, {1, 1}, {0, 0}, {0, 540}, {0.5f, 1}});
    auto* score = header->AddComponent<Tessel::ScoreManager>();

    IconButton(header, "PauseButton", At({-420, -120}, {124, 124}, kTop), "ui-rounded", "ButtonSecondary", "icon-pause",
               "IconTint", [game] {
                   if (game) game->OnPauseButtonPressed();
               }, 0.5f);
    score->txtBestScore = BuildBestScore(header);
    score->cubesPanel = BuildCubesPanel(header);
    score->txtScore = Label(header, "txtScore", At({0, -262}, {570, 150}, kTop), "0", type::kScore, "TextScore",
                            Text::Align::MiddleCenter, true);
    Progress p = BuildProgress(header);
    score->progressBar = p.slider;
    score->progressBarScript = p.bar;
    score->textCurrentLevel = p.current;
    score->textNextLevel = p.next;
    score->levelText = p.level;
    score->levelCompleteScoreText = p.target;
    return score;
}

Tessel::ScoreAnimator* BuildPopUps(GameObject* board) {
    GameObject* layer = Node(board, "ScorePopUps", Fill());
    auto* pops = layer->AddComponent<Tessel::ScoreAnimator>();
    GameObject* wobble = Node(layer, "ScorePopup", At({0, 40}, {700, 170}));
    Text* text = Label(wobble, "txtScorePopup", At({0, 0}, {700, 170}), "", type::kPopup, "TextStepPopup", Text::Align::MiddleCenter, true);
    pops->text = text;
    pops->scoereAnim = AddPopUp(text->gameObject(), 1.1f, 70);
    pops->textAnim = AddWobble(wobble);
    Text* combo = Label(layer, "txtComboPopup", At({0, 200}, {860, 110}), "", type::kTitle, "TextCombo", Text::Align::MiddleCenter, true);
    pops->comboText = combo;
    pops->comboAnim = AddPopUp(combo->gameObject(), 1.3f, 60);
    Text* step = Label(layer, "txtStepPopup", At({0, -130}, {860, 90}), "", type::kButton, "TextLevel", Text::Align::MiddleCenter, true);
    pops->stepText = step;
    pops->stepAnim = AddPopUp(step->gameObject(), 1.3f, 50);
    return pops;
}

Tessel::GamePlay* BuildBoard(GameObject* screen) {
    GameObject* board = Node(screen, "Board", At({0, -72}, {1000, 1000}, kCentre));
    auto* gp = board->AddComponent<Tessel::GamePlay>();
    ImageNode(board, "BoardShadow", At({0, -14}, {1060, 1060}), "ui-shadow", "PanelShadow");
    GameObject* border = ImageNode(board, "BoardBorder", At({0, 0}, {1000, 1000}), "ui-rounded", "BoardFrame");
    SetSpriteTag(border->GetComponent<Image>(), "BoardFrameShape");
    GameObject* grid = ImageNode(board, "BoardGrid", At({0, 0}, {960, 960}), "ui-rounded-small", "BoardBackground");
    auto* generator = grid->AddComponent<Tessel::BoardGenerator>();
    auto* badges = grid->AddComponent<BlockUIUpdater>();
    // One set of badge pictures reads on every tile tint, so both sets use it.
    badges->darkImages = MultiplierPictures();
    badges->lightImages = badges->darkImages;
    GameObject* blocks = Node(grid, "Blocks", At({0, 0}, {0, 0}));
    generator->blockTemplate = Template{"Block"};
    generator->blockRoot = blocks;
    generator->boardBorder = border->rectTransform();
    generator->defaultSpriteTagGrid1 = "TileA";
    generator->defaultSpriteTagGrid2 = "TileB";
    generator->defaultColorTagGrid1 = "TileTintA";
    generator->defaultColorTagGrid2 = "TileTintB";

    gp->boardGenerator = generator;
    gp->bonuses = BuildBonusBar(screen);
    gp->freezeImg = Assets::Sprite("block-gray");
    gp->bombTemplate = Template{"Bomb"};
    gp->highLightSpriteTag = "HighlightLine";
    gp->blockHighlightSpriteTag = "HighlightShape";
    gp->shapeHighlightSpriteTag = "HighlightShape";
    return gp;
}

/// An invisible button over the whole game screen that takes presses only while it is live:
/// at a level's end "Tap to continue" answers a tap anywhere, and in play every press goes
/// through to the board and the tray.
class WholeScreenWhileLive : public Component {
public:
    Ref<Button> button;
    Ref<Image> area;
    void Update() override {
        if (button && area) area->raycastTarget = button->interactable;
    }
};

Button* BuildContinueAnywhere(GameObject* screen) {
    Button* button = ButtonNode(screen, "LevelButton", Fill(), "", "", nullptr);
    button->interactable = false;
    auto* live = button->gameObject()->AddComponent<WholeScreenWhileLive>();
    live->button = button;
    live->area = button->GetComponent<Image>();
    live->area->raycastTarget = false;
    return button;
}

// --- Starting the mode the command line asked for ----------------------------------------------

/// With `--mode NAME` the game goes straight from the home screen into that mode, as its
/// buttons do; without it the player starts on the home screen.
class LaunchModeStarter : public Component {
public:
    Ref<Tessel::GamePlayUI> game;
    Ref<Tessel::UIController> screens;

    void Start() override {
        const std::string asked = LaunchSettings().mode;
        if (asked.empty()) return;
        GameMode mode = Mode_9X9;
        if (!ParseGameMode(asked, mode)) {
            std::fprintf(stderr,
                         "tessel: unknown mode \"%s\" (known: Tutorial, Mode_6X6, Mode_8X8, Mode_9X9, Mode_12X12, "
                         "MetaGame); starting Mode_9X9\n",
                         asked.c_str());
            mode = Mode_9X9;
        }
        StartCoroutine(Launch(mode));
    }

private:
    /// One frame later, so that the screen controller has opened the home screen first.
    Coroutine Launch(GameMode mode) {
        co_await NextFrame();
        // A game started before the first frame (the drive's "start") is left to play.
        if (!game || (game->gamePlay && !game->gamePlay->allRows.empty())) co_return;
        if (screens) screens->LoadGamePlay(mode);
    }
};

}  // namespace

void BuildGameScreen(MainSceneParts& parts) {
    GameObject* screen = Node(parts.canvas, "GamePlay", Fill());
    auto* ui = screen->AddComponent<Tessel::GamePlayUI>();

    Tessel::GamePlay* gp = BuildBoard(screen);
    ui->gamePlay = gp;
    ui->scoreManager = BuildHeader(screen, ui);
    ui->timeModeProgresssBar = BuildTimerAndBombs(parts, screen);
    ui->scoreManager->scoreAnimator = BuildPopUps(gp->gameObject());

    gp->blockShapeController = BuildShapesScreen(parts, screen);
    // What the game's components are handed instead of looking each other up: each other, the
    // screens around them, the variants they call (the keeper of saves, made with the timer, is
    // in it already).
    Tessel::GameContext& context = parts.game;
    context.session = ui;
    context.board = gp;
    context.score = ui->scoreManager;
    context.screens = parts.screens;
    context.tray = gp->blockShapeController;
    auto* variants = screen->AddComponent<Tessel::CampaignVariants>();
    context.variant = variants;
    variants->context = context;
    ui->context = context;
    ui->scoreManager->context = context;
    gp->context = context;
    gp->boardGenerator->context = context;
    if (ui->timeModeProgresssBar) ui->timeModeProgresssBar->context = context;
    if (context.saves) context.saves->context = context;
    ui->scoreManager->progressBarScript->context = context;
    gp->bonuses->context = context;
    HandTray(*gp->blockShapeController, parts);
    if (parts.screens) parts.screens->game = context;
    // Over the board, the tray and the bonuses: a level's end continues on a tap anywhere.
    ui->scoreManager->progressBarScript->button = BuildContinueAnywhere(screen);

    // Last, so that the flying score dots are drawn over everything else.
    Ref<GameObject> dotLayer(Node(screen, "ScoreDots", Fill()));

    Ref<BlockUIUpdater> badgePainter(gp->boardGenerator->GetComponent<BlockUIUpdater>());
    parts.scene.RegisterTemplate("Block", [dotLayer, badgePainter](GameObject* parent) { return MakeCell(parent, dotLayer, badgePainter); });
    parts.scene.RegisterTemplate("Dot", [](GameObject* parent) { return MakeDot(parent); });

    variants->levels = GameObject::Create("MetaGameLevelsManager")->AddComponent<MetaGameLevelsManager>();
    parts.levels = variants->levels.get();
    auto* launcher = GameObject::Create("Launcher")->AddComponent<LaunchModeStarter>();
    launcher->game = ui;
    launcher->screens = parts.screens;
    // The game screen opens when a game starts; the home screen comes first. Its settings are
    // read now, as other screens ask for them before the first game.
    ui->Settings();
    screen->SetActive(false);
    if (parts.screens) parts.screens->gameScreen = screen;
}

}  // namespace tessel::scene
