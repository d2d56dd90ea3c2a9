// The home screen "HomeScreen": the game's name over a small block emblem, the campaign's Play
// button and its picture list, the four board sizes of the classic game with the ways to the
// mode selection and to the board-size window, and the option panel along the bottom. The
// top-right corner is kept free for the gem balance.
#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "mechanics/MetaGameLevelsManager.h"
#include "mechanics/ScalingScript.h"
#include "profile/LocalizedText.h"
#include "profile/LocalizedTextFormatted.h"
#include "profile/ThemeManager.h"
#include "profile/UIFeedback.h"
#include "scene/SceneKit.h"
#include "scene/Scenes.h"
#include "ui/AllSoundsButton.h"
#include "ui/CanvasSafeAreaHandler.h"
#include "ui/HomeScreen.h"
#include "ui/OptionPanel.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"
#include "ui/VibrationButton.h"
#include "utils/GameMode.h"
#include "utils/InputManager.h"

namespace tessel::scene {

using namespace engine;
using namespace kit;

namespace {

constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kBottom{0.5f, 0.0f};
constexpr const char* kBoardSizeWindow = "BoardSizeWindow";

template <class T>
std::function<void()> Call(T* component, void (T::*method)()) {
    return [ref = Ref<T>(component), method] {
        if (ref) (ref.get()->*method)();
    };
}

/// A press that passes the touch gate plays the press effect and runs `action`.
std::function<void()> Gated(Ref<Tessel::UIFeedback> feedback, std::function<void()> action) {
    return [feedback = std::move(feedback), action = std::move(action)] {
        if (!Tessel::InputManager::canInput(0.25f, true)) return;
        if (feedback) feedback->PlayButtonPressEffect();
        action();
    };
}

/// Opens a screen that is built elsewhere in the scene and found by its name.
std::function<void()> OpenByName(Ref<Tessel::UIFeedback> feedback, const std::string& name) {
    return Gated(std::move(feedback), [name] {
        Scene* s = Scene::Current();
        if (GameObject* screen = s ? s->FindIncludingInactive(name) : nullptr) Tessel::UIExtentions::Activate(screen);
    });
}

/// A label on one line (a translation too long for it is shortened in the language file).
GameObject* OneLine(GameObject* parent, const std::string& text, float size, const std::string& colorTag, const Box& box) {
    GameObject* label = TextNode(parent, "Label", box, text, size, colorTag, Text::Align::MiddleCenter, true);
    label->GetComponent<Text>()->wrap = false;
    return label;
}

/// Four blocks in the tray colours, a little crooked, as the game's emblem; it breathes slowly.
void BuildEmblem(GameObject* content) {
    GameObject* holder = Node(content, "EmblemHolder", At({0, -300}, {300, 300}, kTop));
    GameObject* emblem = Node(holder, "Emblem", Fill());
    struct Piece {
        const char* sprite;
        Vector2 pos;
    };
    const Piece pieces[] = {{"block-red", {-66, 66}}, {"block-yellow", {66, 66}}, {"block-cyan", {-66, -66}},
                            {"block-purple", {66, -66}}};
    for (const Piece& p : pieces) ImageNode(emblem, "Block", At(p.pos, {124, 124}), p.sprite);
    emblem->transform()->SetLocalEulerAngles({0, 0, 8});
    holder->AddComponent<ScalingScript>();
}

void BuildTitle(GameObject* content) {
    BuildEmblem(content);
    // The game's name is the same in every language.
    TextNode(content, "txtTitle", At({0, -560}, {960, 210}, kTop), "Tessel", type::kHero, "TextPrimary", Text::Align::MiddleCenter,
             true);
}

void BuildPlay(GameObject* content, Tessel::HomeScreen* home, Ref<MetaGameLevelsManager> levels) {
    Button* play = ButtonNode(content, "BtnPlay", At({0, -780}, {720, 180}, kTop), "ui-pill", "ButtonPrimary",
                              Call(home, &Tessel::HomeScreen::OnPlayButtonPressed));
    ImageNode(play->gameObject(), "Icon", At({-240, 0}, {92, 92}), "icon-play", "ButtonPrimaryText");
    Localize(OneLine(play->gameObject(), "Play", type::kHeading, "ButtonPrimaryText", Fill(170, 60, 0, 0)), "txtPlay");
    // The campaign's pictures, to pick another one than the next.
    Button* pictures = ButtonNode(content, "BtnAdventure", At({0, -950}, {520, 100}, kTop), "ui-pill", "ButtonSecondary",
                                  Gated(home->services.feedback, [levels] {
                                      if (levels) levels->ShowMetaLevels();
                                  }));
    Localize(OneLine(pictures->gameObject(), "Adventure", type::kBody, "ButtonSecondaryText", Fill(30, 30, 0, 0)), "txtAdventure");
}

/// A pill under the board sizes that opens another way to pick a game.
void BuildMoreButton(GameObject* panel, const std::string& name, float x, const std::string& text, const std::string& tag,
                     std::function<void()> onClick) {
    Button* b = ButtonNode(panel, name, At({x, 40}, {430, 100}, kBottom, kBottom), "ui-pill", "ButtonPrimary", std::move(onClick));
    // A long name takes two lines of the pill rather than smaller type.
    Localize(TextNode(b->gameObject(), "Label", Fill(20, 20, 0, 0), text, type::kLabel, "ButtonPrimaryText",
                      Text::Align::MiddleCenter, true),
             tag);
}

void BuildBoardSizes(GameObject* content, Tessel::HomeScreen* home, Ref<Tessel::UIController> ui) {
    GameObject* panel = ImageNode(content, "BoardSizes", At({0, -1030}, {940, 500}, kTop, {0.5f, 1}), "ui-rounded",
                                  "PanelBackground");
    GameObject* caption = TextNode(panel, "txtBoardSize", At({0, -56}, {800, 70}, kTop), "Board size", type::kBody, "TextSecondary",
                                   Text::Align::MiddleCenter, true);
    Localize(caption, "txtBoardSize");
    struct Size {
        const char* name;
        int edge;
        void (Tessel::HomeScreen::*press)();
        Ref<GameObject> Tessel::HomeScreen::*field;
    };
    const Size sizes[] = {
        {"BtnMode6X6", 6, &Tessel::HomeScreen::On6X6ModeButtonPressed, &Tessel::HomeScreen::btnClassicMode},
        {"BtnMode8X8", 8, &Tessel::HomeScreen::On8X8ModeButtonPressed, &Tessel::HomeScreen::btnTimeMode},
        {"BtnMode9X9", 9, &Tessel::HomeScreen::On9X9ModeButtonPressed, &Tessel::HomeScreen::btnBlastMode},
        {"BtnMode12X12", 12, &Tessel::HomeScreen::On12X12ModeButtonPressed, &Tessel::HomeScreen::btnAdvanceMode},
    };
    const float step = 210;
    float x = -1.5f * step;
    for (const Size& s : sizes) {
        Button* b = ButtonNode(panel, s.name, At({x, -210}, {190, 190}, kTop), "ui-rounded", "ButtonSecondary",
                               Call(home, s.press));
        const std::string edge = std::to_string(s.edge);
        // One size for all four; "12×12" fits it.
        GameObject* label = OneLine(b->gameObject(), edge + "×" + edge, type::kBody, "ButtonSecondaryText", Fill(6, 6, 0, 0));
        auto* formatted = label->AddComponent<Tessel::Localization::LocalizedTextFormatted>();
        formatted->txtTag = "txtBoardDimensions";
        formatted->formattedValue1 = edge;
        formatted->formattedValue2 = edge;
        home->*s.field = b->gameObject();
        x += step;
    }
    BuildMoreButton(panel, "BtnSelectMode", -222, "Choose a mode", "txtSelectMode", Gated(home->services.feedback, [ui] {
                        if (ui && ui->selectModeScreen) Tessel::UIExtentions::Activate(ui->selectModeScreen.get());
                    }));
    BuildMoreButton(panel, "BtnCustomBoard", 222, "Custom board", "txtCustomBoard", OpenByName(home->services.feedback, kBoardSizeWindow));
}

/// The short names under the option panel's round buttons, in their order.
constexpr const char* kOptionCaptions[][2] = {
    {"txtOptionSettings", "Settings"}, {"txtOptionLanguage", "Language"}, {"txtOptionRate", "Rate"},
    {"txtOptionDark", "Dark"},         {"txtOptionThemes", "Themes"},     {"txtOptionSound", "Sound"},
    {"txtOptionVibration", "Vibrate"}};

/// One round button of the option panel, its short name under it.
Button* OptionButton(GameObject* row, const std::string& name, int index, const std::string& icon,
                     std::function<void()> onClick) {
    const float step = 150;  // each takes a finger-sized press area (kMinTouch) clear of its neighbours
    const float x = (index - 3) * step;
    Button* b = IconButton(row, name, At({x, 16}, {112, 112}), "ui-circle", "ButtonSecondary", icon, "ButtonSecondaryText",
                           std::move(onClick), 0.5f);
    // Seven names side by side would nearly touch at a size a phone reads: every other one sits
    // a line lower, so each has two buttons' width to itself and a line's room from the next.
    const float y = index % 2 == 0 ? -70 : -134;
    GameObject* caption = TextNode(row, name + "Caption", At({x, y}, {2 * step - 20, 44}), kOptionCaptions[index][1],
                                   type::kCaption, "TextSecondary", Text::Align::MiddleCenter, false);
    caption->GetComponent<Text>()->wrap = false;
    Localize(caption, kOptionCaptions[index][0]);
    return b;
}

/// A round switch button of the option panel (its icon shows the switch).
template <class T>
void OptionSwitch(GameObject* row, const std::string& name, int index, const std::string& on, const std::string& off) {
    Button* b = OptionButton(row, name, index, on, nullptr);
    T* control = b->gameObject()->AddComponent<T>();
    control->button = b;
    control->image = b->gameObject()->Find("Icon")->GetComponent<Image>();
    control->onSprite = Assets::Sprite(on);
    control->offSprite = Assets::Sprite(off);
}

void BuildOptionPanel(GameObject* content, Tessel::UIController* ui) {
    GameObject* row = Node(content, "OptionPanel", At({0, 150}, {1060, 180}, kBottom, kBottom));
    auto* panel = row->AddComponent<Tessel::OptionPanel>();
    panel->screens = ui;
    if (ui) panel->services = ui->services;
    OptionButton(row, "BtnSettings", 0, "icon-settings", Call(panel, &Tessel::OptionPanel::OnSettingsButtonPressed));
    OptionButton(row, "BtnLanguage", 1, "icon-language", Call(panel, &Tessel::OptionPanel::OnSelectLangaugeButtonPressed));
    OptionButton(row, "BtnRate", 2, "icon-star", Call(panel, &Tessel::OptionPanel::OnRateButtonPressed));
    // The light/dark button shows the side it is on: a sun for light, a moon for dark.
    Button* light = OptionButton(row, "BtnTheme", 3, "icon-moon", Call(panel, &Tessel::OptionPanel::OnThemeButtonPressed));
    Button* themes =
        OptionButton(row, "BtnThemes", 4, "icon-theme", Call(panel, &Tessel::OptionPanel::OnThemeSelectionButtonPressed));
    OptionSwitch<Tessel::AllSoundsButton>(row, "BtnAllSounds", 5, "icon-sound", "icon-sound-off");
    OptionSwitch<Tessel::VibrationButton>(row, "BtnVibration", 6, "icon-vibration", "icon-vibration-off");

    panel->btnTheme = light->gameObject()->Find("Icon")->GetComponent<Image>();
    panel->btnLight = Assets::Sprite("icon-sun");
    panel->btnDark = Assets::Sprite("icon-moon");
    panel->themeSettingButton = themes->gameObject();
    // The light/dark switch goes between the two free themes, light and dark.
    if (auto light1 = Tessel::ThemeManager::FindThemeConfig("Theme-1")) panel->theme1 = *light1;
    if (auto dark = Tessel::ThemeManager::FindThemeConfig(Tessel::ThemeManager::kDarkThemeName)) panel->theme2 = *dark;
}

}  // namespace

void BuildHomeScreen(MainSceneParts& parts) {
    GameObject* screen = Node(parts.canvas, "HomeScreen", Fill());
    // Built asleep: its components wake with every button in place when the controller opens it.
    screen->SetActive(false);
    // The screen's own backdrop hides the game screen that may lie under it, across the
    // whole window (past the sides of a letterboxed column).
    GameObject* backdrop = Node(screen, "Backdrop", Fill());
    backdrop->AddComponent<FillView>();
    AddImage(backdrop, "ui-white", "BgScreen", true);
    GameObject* sheen = Node(screen, "BackgroundPattern", Fill());
    sheen->AddComponent<FillView>();
    SetSpriteTag(AddImage(sheen, "ui-gradient", "BgPatternTint"), "BackgroundPattern");
    // Everything else moves down clear of a notch.
    GameObject* content = Node(screen, "Content", Fill());
    auto* safe = content->AddComponent<Tessel::CanvasSafeAreaHandler>();
    safe->offsetMax = {0, -90};

    auto* home = screen->AddComponent<Tessel::HomeScreen>();
    home->screens = parts.screens;
    home->services = parts.services;
    BuildTitle(content);
    BuildPlay(content, home, parts.levels);
    BuildBoardSizes(content, home, parts.screens);
    BuildOptionPanel(content, parts.screens);
    if (parts.screens) parts.screens->homeScreen = screen;
}

}  // namespace tessel::scene
