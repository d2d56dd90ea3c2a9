// The campaign's screens: the meta screen shown after every completed level (the stage chain,
// the puzzle picture and the die), the level-select list of meta levels, and the two banners
// on the game screen that say how the level ended.
#include <cmath>
#include <string>

#include "core/GamePlayUI.h"
#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "mechanics/DiceRoll.h"
#include "mechanics/FreeRoll.h"
#include "mechanics/MetaGameLevelsManager.h"
#include "mechanics/MetaLevelPanel.h"
#include "mechanics/PuzzleScript.h"
#include "mechanics/RollcastDiceRoll.h"
#include "mechanics/StageScript.h"
#include "mechanics/StarsBar.h"
#include "profile/ImageColorTag.h"
#include "profile/LocalizationExtentions.h"
#include "profile/LocalizedText.h"
#include "profile/UIFeedback.h"
#include "scene/SceneKit.h"
#include "scene/Scenes.h"
#include "mechanics/LevelCompletePanel.h"
#include "ui/UIController.h"
#include "utils/InputManager.h"

namespace tessel::scene {

using namespace engine;
using namespace kit;

namespace {

// Anchors are fractions of the parent with y pointing up, so an offset from kTop is negative to
// move down into the screen and one from kBottom is positive to move up.
constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kBottom{0.5f, 0.0f};
constexpr int kMaxStages = 5;
constexpr float kCircle = 84;  // five circles 100 apart fit the narrowest canvas (864 wide)
constexpr float kPuzzle = 700;
constexpr float kDie = 230;
// Each template name is used twice, once to register a builder with the scene and once in the
// Template field of the script that spawns from it. Sharing the constant keeps the two strings
// equal.
constexpr const char* kTileTemplate = "PuzzleTile";
constexpr const char* kCoverTemplate = "PuzzleCover";
constexpr const char* kPanelTemplate = "MetaLevelPanel";

/// A press that passes the touch gate plays the press effect and runs `action`.
std::function<void()> Gated(Ref<Tessel::UIFeedback> feedback, std::function<void()> action) {
    // The lambda owns both captures, since the button keeps it long after this function returns. A
    // missing feedback only drops the effect, but `action` must hold a callable: calling an empty
    // std::function throws.
    return [feedback = std::move(feedback), action = std::move(action)] {
        // The gate comes first, so a refused press gives neither the effect nor the action.
        if (!Tessel::InputManager::canInput(0.25f, true)) return;
        if (feedback) feedback->PlayButtonPressEffect();
        action();
    };
}

void ScreenBackground(GameObject* screen) {
    // The background takes every press, so nothing under the screen reacts.
    AddImage(screen, "ui-white", "BgScreen", true);
    GameObject* sheen = Node(screen, "BackgroundPattern", Fill());
    SetSpriteTag(AddImage(sheen, "ui-gradient", "BgPatternTint"), "BackgroundPattern");
}

/// Keeps the meta screen's captions (meta level name, stage) in step with the campaign and
/// stretches the slider between the first and the last visible circle.
class MetaScreenHeader : public Component {
public:
    // Filled in by the builders after the component is added. OnEnable tests each ref it uses, so
    // an enabling that comes before the wiring does no harm.
    Ref<Text> title;
    Ref<Text> stage;
    Ref<GameObject> slider;
    Ref<GridLayoutGroup> circles;
    Ref<MetaGameLevelsManager> levels;

    // The captions are worked out afresh on each enabling and not while the screen stays open.
    // With no current meta level the title is emptied and the stage caption and slider are hidden.
    void OnEnable() override {
        MetaGameLevelsManager* meta = levels.get();
        const MetaLevel* level = meta ? meta->GetCurrentMetaLevel() : nullptr;
        const int stages = level ? level->stageAmount : 0;
        if (title) title->text = level ? level->levelName : std::string();
        if (stage) {
            // `level` can only be set when `meta` is, so the dereference is guarded by the same
            // test. The cap keeps the caption within its total: 6 passed of 5 stages reads as 5 of
            // 5.
            const int passed = level ? std::min(meta->PassedOf(meta->GetCampaignMetaLevelId()), stages) : 0;
            Tessel::Localization::LocalizationExtentions::SetFormattedTextWithTag(
                stage.get(), "txtStagesPassed", std::to_string(passed), std::to_string(stages));
            stage->gameObject()->SetActive(level != nullptr);
        }
        if (slider && slider->rectTransform()) {
            // The distance between the centres of the first and last circle: one circle plus one
            // gap for each step. Five stages with a spacing of 16 give 4 * (84 + 16) = 400. One
            // stage or none leaves nothing to join, so the span is 0 and the track is hidden.
            const float span = stages > 1 ? (stages - 1) * (kCircle + StageScript::SpacingFor(stages)) : 0;
            slider->rectTransform()->SetSizeDelta({span, 20});
            slider->SetActive(stages > 1);
        }
    }
};

/// Hides both level-end banners whenever a game starts, and the failed one once the rescue
/// offer or the game-over card opens over it: the card says the same, and the banner would
/// only show through its dimmer, cut by its edge.
class LevelBanners : public Component {
public:
    Ref<GameObject> complete;
    Ref<GameObject> failed;
    Ref<Tessel::UIController> screens;

    // The handler captures `this`, so the connection is kept in started_ and cut in OnDestroy.
    // Without that, a later game start would call into a destroyed component.
    void Awake() override {
        started_ = Tessel::GamePlayUI::OnGameStartedEvent.Subscribe([this](GameMode) {
            if (complete) complete->SetActive(false);
            if (failed) failed->SetActive(false);
        });
    }
    void OnDestroy() override { started_.Disconnect(); }
    // The state of the cards is polled, not signalled. The first test ends the work at once in
    // every frame where the failed banner is already hidden. The complete banner is left alone
    // here.
    void LateUpdate() override {
        if (!failed || !failed->activeSelf()) return;
        if (screens && screens->EndOfGameShowing()) failed->SetActive(false);
    }

private:
    Connection started_;
};

// --- The die ---------------------------------------------------------------------------------

void AddDieAnimations(Animator* anm, Ref<Image> face) {
    Animator::Clip roll;
    roll.length = 0.6f;
    roll.loop = true;
    roll.sample = [face](GameObject& go, float t) {
        // As t goes from 0 to 1 the die makes two whole turns, so the end of the loop meets its
        // start without a jump. The bob below runs two full sine waves for the same reason and is
        // back at scale 1.
        go.transform()->SetLocalEulerAngles({0, 0, -720.0f * t});
        const float bob = 1.0f + 0.08f * std::sin(t * 6.2831853f * 2);
        go.transform()->SetLocalScale({bob, bob, 1});
        // Steps through the faces in order: t = 0.5 gives 1 + 3 % 6, face 4. At t = 1 the product
        // is 6, and the modulo wraps it to face 1 instead of asking for a seventh sprite.
        if (face) face->sprite = Assets::Sprite("dice-" + std::to_string(1 + static_cast<int>(t * 6) % 6));
    };
    anm->AddState("roll", roll);
    for (int p = 1; p <= 6; ++p) {
        Animator::Clip settle;
        settle.length = 0.35f;
        // `p` is captured by value, so each clip keeps its own face after the loop moves on.
        settle.sample = [face, p](GameObject& go, float t) {
            // A roll can be stopped at any angle, so the settle clip squares the die up from its
            // first sample. Half a sine wave then swells it to 1.18 at t = 0.5 and returns it to
            // 1.
            go.transform()->SetLocalEulerAngles({0, 0, 0});
            const float pop = 1.0f + 0.18f * std::sin(t * 3.1415927f);
            go.transform()->SetLocalScale({pop, pop, 1});
            if (face) face->sprite = Assets::Sprite("dice-" + std::to_string(p));
        };
        anm->AddState("to" + std::to_string(p), settle);
    }
}

// Builds the die, its hint and the free-roll button, and wires them to each other. The returned
// script still lacks its levels, game and metaScreen, which the caller sets.
DiceRoll* BuildDicePanel(GameObject* screen, PuzzleScript* puzzle) {
    GameObject* panel = ImageNode(screen, "DicePanel", At({0, 110}, {800, 400}, kBottom, {0.5f, 0}), "ui-rounded", "DicePanel");
    auto* dice = panel->AddComponent<DiceRoll>();
    auto* freeRoll = panel->AddComponent<FreeRoll>();
    dice->puzzle = puzzle;
    dice->freeRoll = freeRoll;

    // The callback holds a Ref and tests it, so a press with no live script behind it does
    // nothing. The hit area is 270 wide, 40 more than the die.
    Button* button = ButtonNode(panel, "BtnDice", At({-235, 0}, {kDie + 40, kDie + 40}), "ui-circle", "", [d = Ref<DiceRoll>(dice)] {
        if (d) d->Roll();
    });
    button->GetComponent<Image>()->color = Color(1, 1, 1, 0);  // the hit area only

    // The cube is a plain holder around the animated face. The Animator sits on the face, so
    // spinning and scaling change neither the holder nor the button's hit area, and DiceRoll can
    // treat the whole die as one object through cubeImg.
    GameObject* cube = Node(button->gameObject(), "Dice", Fill());
    GameObject* face = ImageNode(cube, "Face", At({0, 0}, {kDie, kDie}), "dice-1");
    face->GetComponent<Image>()->preserveAspect = true;
    // Two different types share the name DiceRoll. This one sits on the face beside the Animator
    // it drives, while the one on the panel handles the press and reaches this one through its
    // `dice` field.
    auto* die = face->AddComponent<Rollcast::DiceRoll>();
    auto* anm = face->AddComponent<Animator>();
    AddDieAnimations(anm, face->GetComponent<Image>());
    die->anm = anm;
    dice->dice = die;
    dice->cubeImg = cube;

    // Added after the cube and as large as the die, so it covers the die when shown. It starts
    // hidden, and DiceRoll gets it as playImg.
    GameObject* play = ImageNode(button->gameObject(), "Play", At({0, 0}, {kDie, kDie}), "ui-circle", "ButtonPrimary");
    ImageNode(play, "Icon", At({8, 0}, {120, 120}), "icon-play", "IconOnAccent")->GetComponent<Image>()->preserveAspect = true;
    play->SetActive(false);
    dice->playImg = play;

    // The hint and the free-roll button below share the centre x = 140, so they take the same
    // place beside the die. The die's hit area ends at -235 + 135 = -100 and the hint begins at
    // 140 - 230 = -90, which leaves a gap of 10.
    GameObject* hintPanel = Node(panel, "HintPanel", At({140, 0}, {460, 320}));
    dice->hintText = TextNode(hintPanel, "txtHint", Fill(), "", type::kLabel, "DicePanelText", Text::Align::MiddleCenter, true)
                         ->GetComponent<Text>();

    Button* advert = ButtonNode(panel, "BtnFreeRoll", At({140, 0}, {440, 140}), "ui-pill", "ButtonPrimary",
                                [ref = Ref<FreeRoll>(freeRoll)] {
                                    if (ref) ref->AdsOpened();
                                });
    ImageNode(advert->gameObject(), "Icon", At({70, 0}, {80, 80}, {0, 0.5f}), "icon-ad", "IconOnAccent")
        ->GetComponent<Image>()
        ->preserveAspect = true;
    // Two short lines at most: the longest word of a long language still fits a line.
    GameObject* label = TextNode(advert->gameObject(), "Label", Fill(120, 24, 0, 0), "Free roll", type::kLabel, "ButtonPrimaryText",
                                 Text::Align::MiddleCenter, true);
    Localize(label, "txtFreeRoll");
    advert->gameObject()->SetActive(false);
    freeRoll->button = advert->gameObject();
    return dice;
}

// --- The stage chain and the puzzle -------------------------------------------------------------

StageScript* BuildStages(GameObject* screen, MetaScreenHeader* header) {
    GameObject* chain = Node(screen, "Stages", At({0, -340}, {840, 120}, kTop));
    GameObject* track = ImageNode(chain, "Track", At({0, 0}, {800, 20}), "ui-pill", "ProgressTrack");
    GameObject* fillArea = Node(track, "FillArea", Fill(3, 3, 3, 3));
    GameObject* fill = ImageNode(fillArea, "Fill", Fill(), "ui-pill", "ProgressFill");
    Slider* slider = track->AddComponent<Slider>();
    // The slider only displays progress: players can't drag it, and its start value is set without
    // notifying listeners.
    slider->interactable = false;
    slider->fillRect = fill->rectTransform();
    slider->SetValueWithoutNotify(0);

    GameObject* row = Node(chain, "Circles", Fill());
    auto* grid = row->AddComponent<GridLayoutGroup>();
    grid->cellSize = {kCircle, kCircle};
    // One fixed row keeps the circles on the track's line however many are active. The cell size,
    // not the size given to each circle, decides how large they are laid out.
    grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    grid->childAlignment = {0.5f, 0.5f};

    auto* stages = chain->AddComponent<StageScript>();
    stages->parentTransform = row;
    stages->slider = slider;
    stages->defaultCircle = Assets::Sprite("ui-circle");
    stages->activatedCircle = Assets::Sprite("ui-ring");
    // The sprites are stored from index 0, so the picture "cube-m" is found at m - 1.
    for (int m = 1; m <= 6; ++m) stages->sprites.push_back(Assets::Sprite("cube-" + std::to_string(m)));
    // The full set of circles is made once, hidden, and handed to StageScript in order: list[i] is
    // the circle numbered i + 1. A level with more than kMaxStages stages has no further circles
    // to draw on.
    for (int i = 0; i < kMaxStages; ++i) {
        GameObject* circle = ImageNode(row, "Stage" + std::to_string(i + 1), At({0, 0}, {kCircle, kCircle}), "ui-circle",
                                       "MetaStageCircle");
        ImageNode(circle, "Multi", At({0, 0}, {60, 60}), "cube-1")->GetComponent<Image>()->preserveAspect = true;
        TextNode(circle, "Number", Fill(), std::to_string(i + 1), type::kLabel, "MetaStageText", Text::Align::MiddleCenter, true);
        // Child 0 is the "Multi" picture because it is added before the number. Swapping those two
        // lines would hide the number instead.
        circle->GetChild(0)->SetActive(false);
        circle->SetActive(false);
        stages->list.emplace_back(circle);
    }
    // The header and StageScript share this one object: the header sets its width and visibility,
    // while StageScript holds the Slider on it.
    header->slider = track;
    header->circles = grid;
    return stages;
}

/// The picture to come, faint under the covered tiles: a player sees what the rolls uncover.
class PictureHint : public Component {
public:
    Ref<PuzzleScript> puzzle;
    Ref<Image> hint;
    // Compares sprites each frame and acts only on a change, so a newly loaded picture shows up
    // without an event. With no picture the image is switched off, since an enabled image without
    // a sprite would draw as a plain block. If both are null from the start, it stays off as the
    // builder left it.
    void LateUpdate() override {
        if (!puzzle || !hint || hint->sprite == puzzle->texture) return;
        hint->sprite = puzzle->texture;
        hint->SetEnabled(static_cast<bool>(puzzle->texture));
    }
};

PuzzleScript* BuildPuzzle(MainSceneParts& parts, GameObject* screen) {
    GameObject* frame = ImageNode(screen, "PuzzleFrame", At({0, 40}, {kPuzzle + 40, kPuzzle + 40}), "ui-rounded", "PuzzleFrame");
    GameObject* board = ImageNode(frame, "Puzzle", At({0, 0}, {kPuzzle, kPuzzle}), "ui-rounded-small", "PuzzleLockedTile");
    // Added before "Tiles", so it lies beneath the tiles and covers. Its faintness comes from the
    // 0.16 alpha set below.
    GameObject* hintNode = Node(board, "PictureHint", Fill(6, 6, 6, 6));
    Image* hint = hintNode->AddComponent<Image>();
    hint->color = Color(1, 1, 1, 0.16f);
    hint->raycastTarget = false;
    hint->SetEnabled(false);
    GameObject* tiles = Node(board, "Tiles", Fill());
    auto* puzzle = board->AddComponent<PuzzleScript>();
    auto* hinting = board->AddComponent<PictureHint>();
    hinting->puzzle = puzzle;
    hinting->hint = hint;
    puzzle->target = tiles;
    puzzle->tileTemplate = Template{kTileTemplate};
    puzzle->coverTemplate = Template{kCoverTemplate};
    // PuzzleScript creates its tiles and covers from these templates by name. The cover's root has
    // no image of its own: the visible part is inset by 5 on each side, so neighbouring covers
    // show a gap of 10 when their cells touch.
    parts.scene.RegisterTemplate(kCoverTemplate, [](GameObject* parent) {
        GameObject* cover = GameObject::CreateUI("PuzzleCover", parent);
        GameObject* inset = Node(cover, "Inset", Fill(5, 5, 5, 5));
        AddImage(inset, "ui-rounded-small", "Divider");
        return cover;
    });
    // Without its picture, an uncovered tile is a plain tile in the theme's accent.
    parts.scene.RegisterTemplate(kTileTemplate, [](GameObject* parent) {
        GameObject* tile = GameObject::CreateUI("PuzzleTile", parent);
        Image* image = AddImage(tile, "ui-rounded-small", "Accent");
        (void)image;
        return tile;
    });
    return puzzle;
}

// Builds the screen from the top down, then wires the scripts together once all of them exist. The
// screen is switched off last, so the next activation runs the header's OnEnable with its refs in
// place.
void BuildMetaGameScreen(MainSceneParts& parts, Tessel::UIController& screens, MetaGameLevelsManager* meta) {
    GameObject* screen = Node(parts.canvas, "MetaScreen", Fill());
    ScreenBackground(screen);
    screen->AddComponent<CanvasGroup>();
    auto* levelComplete = screen->AddComponent<Tessel::LevelCompletePanel>();
    auto* header = screen->AddComponent<MetaScreenHeader>();
    header->title = TextNode(screen, "txtMetaLevelName", At({0, -140}, {600, 100}, kTop), "", type::kHeading, "TextPrimary",
                             Text::Align::MiddleCenter, true)
                        ->GetComponent<Text>();
    header->stage = TextNode(screen, "txtStages", At({0, -225}, {720, 60}, kTop), "", type::kLabel, "TextSecondary",
                             Text::Align::MiddleCenter, true)
                        ->GetComponent<Text>();
    IconButton(screen, "BtnMetaLevels", At({100, -140}, {124, 124}, {0, 1}), "ui-rounded", "ButtonSecondary", "icon-star",
               "IconTint", Gated(parts.services.feedback, [levels = Ref<MetaGameLevelsManager>(meta)] {
                   if (levels) levels->ShowMetaLevels();
               }),
               0.55f);
    StageScript* stages = BuildStages(screen, header);
    // The picture before the die: the die reads the uncovered tiles the picture has just loaded.
    PuzzleScript* puzzle = BuildPuzzle(parts, screen);
    DiceRoll* dice = BuildDicePanel(screen, puzzle);
    // One manager serves the header, the stage chain, the puzzle and the die, so all four read the
    // same campaign progress.
    header->levels = meta;
    stages->levels = meta;
    puzzle->levels = meta;
    dice->levels = meta;
    dice->game = parts.game;
    dice->metaScreen = screen;
    levelComplete->game = parts.game;
    levelComplete->dice = dice;
    screen->SetActive(false);
    screens.metaGameScreen = screen;
}

// --- The level-select list -----------------------------------------------------------------------

/// A locked picture's play button does nothing: it shows as a quiet pill with a lock instead
/// of a Play button, and turns back into one when the picture opens.
class LockedPlayLook : public Component {
public:
    Ref<Button> play;
    Ref<Image> face;
    Ref<GameObject> label;
    Ref<GameObject> locked;
    // Follows the button's `interactable` flag, which is the only source of the locked state here.
    // The visuals are touched only when the flag differs from what was last shown.
    void LateUpdate() override {
        if (!play || !face || !label || !locked) return;
        const int isLocked = play->interactable ? 0 : 1;
        if (isLocked == shown_) return;
        shown_ = isLocked;
        // Only the pill's image is disabled, not the button object, so the button and its flag
        // stay in place and can be read when the picture opens.
        face->SetEnabled(!isLocked);
        label->SetActive(!isLocked);
        locked->SetActive(isLocked);
    }
    // -1 matches neither 0 (open) nor 1 (locked), so the first LateUpdate after each enabling
    // applies the look even if the flag has not changed.
    void OnEnable() override { shown_ = -1; }

private:
    int shown_ = -1;
};

GameObject* MakeLevelPanel(GameObject* parent) {
    GameObject* panel = GameObject::CreateUI("MetaLevelPanel", parent);
    AddImage(panel, "ui-rounded", "PanelBackground");
    auto* script = panel->AddComponent<MetaLevelPanel>();

    GameObject* picture = ImageNode(panel, "Picture", At({0, -16}, {224, 224}, kTop, {0.5f, 1}), "ui-rounded-small", "");
    GameObject* marker = ImageNode(picture, "InProgress", At({-10, -10}, {56, 56}, {1, 1}, {1, 1}), "ui-circle", "Accent");
    ImageNode(marker, "Icon", At({3, 0}, {30, 30}), "icon-play", "IconOnAccent");
    GameObject* lock = ImageNode(picture, "Lock", At({0, 0}, {96, 96}), "icon-lock", "IconTintMuted");
    lock->GetComponent<Image>()->preserveAspect = true;

    Ref<MetaLevelPanel> ref(script);
    Button* play = ButtonNode(panel, "BtnPlay", At({0, 16}, {200, 64}, kBottom, {0.5f, 0}), "ui-pill", "ButtonPrimary",
                              [ref] {
                                  if (ref) ref->Play();
                              });
    play->targetGraphic = play->GetComponent<Image>();
    GameObject* label = TextNode(play->gameObject(), "Label", Fill(10, 10, 0, 0), "Play", type::kCaption, "ButtonPrimaryText",
                                 Text::Align::MiddleCenter, true);
    Localize(label, "txtPlay");
    // Where a locked picture's play button would be, a quiet pill with a lock.
    GameObject* locked = ImageNode(panel, "LockedPill", At({0, 16}, {200, 64}, kBottom, {0.5f, 0}), "ui-pill", "Subtract");
    ImageNode(locked, "Icon", At({0, 0}, {34, 34}), "icon-lock", "TextSecondary")->GetComponent<Image>()->preserveAspect = true;
    locked->SetActive(false);
    auto* look = panel->AddComponent<LockedPlayLook>();
    look->play = play;
    look->face = play->GetComponent<Image>();
    look->label = label;
    look->locked = locked;

    TextNode(panel, "Name", At({0, -262}, {260, 44}, kTop), "", type::kSmall, "TextPrimary", Text::Align::MiddleCenter, true);
    GameObject* row = Node(panel, "Stars", At({0, -310}, {180, 40}, kTop));
    auto* stars = row->AddComponent<StarsBar>();
    stars->star = Assets::Sprite("star-full");
    stars->emptyStar = Assets::Sprite("star-empty");
    for (int i = 0; i < 3; ++i) {
        // The stars stand at x = -52, 0 and 52. At 42 wide they leave gaps of 10, and they enter
        // the StarsBar list from left to right.
        GameObject* s = ImageNode(row, "Star" + std::to_string(i), At({-52.0f + 52.0f * i, 0}, {42, 42}), "star-empty", "");
        s->GetComponent<Image>()->preserveAspect = true;
        stars->stars.emplace_back(s->GetComponent<Image>());
    }
    return panel;
}

void BuildLevelSelect(MainSceneParts& parts, MetaGameLevelsManager* meta) {
    GameObject* screen = Node(parts.canvas, "MetaLevels", Fill());
    ScreenBackground(screen);
    GameObject* title = TextNode(screen, "txtTitle", At({40, -160}, {640, 80}, kTop), "Choose a picture", type::kHeading, "TextPrimary",
                                 Text::Align::MiddleCenter, true);
    Localize(title, "txtChoosePicture");
    IconButton(screen, "BtnCloseMetaLevels", At({100, -140}, {124, 124}, {0, 1}), "ui-rounded", "ButtonSecondary", "icon-back",
               "IconTint", Gated(parts.services.feedback, [levels = Ref<MetaGameLevelsManager>(meta)] {
                   if (levels) levels->HideMetaLevels();
               }),
               0.5f);
    // Three columns need 3 * 260 + 2 * 18 = 816 of the 830 width. Three rows take 3 * 420 + 2 * 18
    // = 1296 of the 1400 height. Changing the cell size or spacing means checking both sums again.
    GameObject* content = Node(screen, "Content", At({0, -260}, {830, 1400}, kTop, {0.5f, 1}));
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->cellSize = {260, 420};
    grid->spacing = {18, 18};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->childAlignment = {0.5f, 1.0f};
    parts.scene.RegisterTemplate(kPanelTemplate, [](GameObject* parent) {
        GameObject* panel = MakeLevelPanel(parent);
        // Panels are made from the template after this builder has finished, so their touch
        // targets are enlarged here, one panel at a time.
        GrowTouchTargets(panel);
        return panel;
    });
    // The manager gets the template, the parent for the panels and the screen to show or hide. The
    // buttons call ShowMetaLevels and HideMetaLevels on it and never switch the screen themselves.
    meta->panelTemplate = Template{kPanelTemplate};
    meta->contentTransform = content;
    meta->levelSelectScreen = screen;
    meta->lockedImage = Assets::Sprite("ui-rounded-small");
    screen->SetActive(false);
}

// --- The level-end banners ---------------------------------------------------------------------

GameObject* Banner(GameObject* parent, const std::string& name, const std::string& tag, const std::string& fallback,
                   const std::string& textColour, const std::string& icon) {
    // The parts are added from back to front: shadow, card, icon, label. The icon reaches 70 + 36
    // = 106 from the left edge, and the label's left inset of 120 keeps the text clear of it.
    // `fallback` is the text set before `tag` is localized.
    GameObject* banner = Node(parent, name, At({0, -590}, {820, 130}, kTop));
    ImageNode(banner, "Shadow", At({0, -8}, {860, 170}), "ui-shadow", "PanelShadow");
    ImageNode(banner, "Card", Fill(), "ui-pill", "PanelBackground");
    ImageNode(banner, "Icon", At({70, 0}, {72, 72}, {0, 0.5f}), icon, textColour)->GetComponent<Image>()->preserveAspect = true;
    GameObject* label = TextNode(banner, "Label", Fill(120, 40, 0, 0), fallback, type::kButton, textColour, Text::Align::MiddleCenter, true);
    Localize(label, tag);
    banner->SetActive(false);
    return banner;
}

void BuildBanners(MainSceneParts& parts, Tessel::UIController& screens) {
    // The game screen must already be built, though it may be inactive. If it isn't found, no
    // banner is made and the two panel fields of `screens` are left as they were.
    GameObject* game = parts.scene.FindIncludingInactive("GamePlay");
    if (!game) return;
    GameObject* layer = Node(game, "LevelBanners", Fill());
    // The component sits on the layer, not on a banner: the banners are inactive most of the time,
    // and an inactive object gets no LateUpdate.
    auto* banners = layer->AddComponent<LevelBanners>();
    banners->screens = &screens;
    banners->complete = Banner(layer, "PanelLevelComplete", "txtLevelComplete", "Level complete!", "TextSuccess", "icon-check");
    banners->failed = Banner(layer, "PanelLevelFailed", "txtLevelFailed", "Level failed", "TextWarning", "icon-close");
    screens.panelLevelComplete = banners->complete;
    screens.panelLevelFailed = banners->failed;
}

}  // namespace

void BuildMetaScreen(MainSceneParts& parts) {
    Tessel::UIController* screens = parts.screens;
    MetaGameLevelsManager* meta = parts.levels;
    // Both are needed by the builders below, which use them without testing again. If either is
    // missing, nothing is built at all.
    if (!screens || !meta) return;
    BuildBanners(parts, *screens);
    BuildMetaGameScreen(parts, *screens, meta);
    // Comes after the meta screen so that the list is the later sibling on the canvas and lies
    // over the screen whose button opens it.
    BuildLevelSelect(parts, meta);
}

}  // namespace tessel::scene
