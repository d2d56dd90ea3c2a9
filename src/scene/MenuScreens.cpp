// The menu screens over the home screen, each a dim layer with a card that pops in and fades
// out: the settings screen "Settings", the mode selection "SelectMode", the consent screen
// "ConsentSetting" and the board-size window "BoardSizeWindow". Also the services that live
// with the menus: analytics, push registration, the canvas fitters and, in debug builds, the
// gem key.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "mechanics/Cheats.h"
#include "mechanics/OpenLink.h"
#include "mechanics/SandboxScript.h"
#include "profile/ColorBlindPatterns.h"
#include "profile/LangaugeSelection.h"
#include "profile/LocalizationManager.h"
#include "profile/LocalizedText.h"
#include "profile/LocalizedTextFormatted.h"
#include "profile/ProfileManager.h"
#include "scene/SceneKit.h"
#include "scene/Scenes.h"
#include "services/GAManager.h"
#include "services/PushNotification.h"
#include "ui/AllSoundToggle.h"
#include "ui/ButtonAnimation.h"
#include "ui/ConsentSetting.h"
#include "ui/MusicButton.h"
#include "ui/NotificationButton.h"
#include "ui/SelectMode.h"
#include "ui/SettingButton.h"
#include "ui/SettingsScreen.h"
#include "ui/SoundButton.h"
#include "ui/UIController.h"
#include "ui/UIExtentions.h"
#include "ui/VibrationToggle.h"
#include "utils/InputManager.h"

namespace tessel::scene {

using namespace engine;
using namespace kit;

namespace {

constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kBottom{0.5f, 0.0f};
constexpr float kCardWidth = 900;
constexpr float kHeaderHeight = 170;
constexpr float kRowHeight = 126;
constexpr float kRowStep = 148;  // a row's press areas are kMinTouch tall: they stay clear of the next row's
constexpr float kRowWidth = 840;  // the card keeps a margin of 30 either side
/// Each half of a switch takes a press of its own: wider than a finger (kMinTouch).
constexpr float kPairSideWidth = 150;
/// The drawn switch, and how far its knob sits from the middle.
constexpr Vector2 kSwitchSize{188, 96};
/// Where a row's switch sits, from the row's right end: its press area reaches nearly to the
/// edge, which leaves the row's name room for "Colour patterns" on one line.
constexpr float kSwitchX = -150;
/// A switch row's name stops this far from the row's right end, short of the switch.
constexpr float kSwitchRowLabelEnd = -kSwitchX + kPairSideWidth + 6;
constexpr float kKnobTravel = 46;

Text* Label(GameObject* parent, const std::string& name, const Box& box, const std::string& text, float size,
            const std::string& colorTag, const std::string& tag, Text::Align align = Text::Align::MiddleCenter,
            bool bold = true) {
    GameObject* go = TextNode(parent, name, box, text, size, colorTag, align, bold);
    if (!tag.empty()) Localize(go, tag);
    return go->GetComponent<Text>();
}

template <class T>
std::function<void()> Call(T* component, void (T::*method)()) {
    return [ref = Ref<T>(component), method] {
        if (ref) (ref.get()->*method)();
    };
}

/// A press pops the button a little ("Press" trigger of a ButtonAnimation).
void AddPressPop(GameObject* button, const Tessel::AppServices& services) {
    Animator* anim = button->AddComponent<Animator>();
    Animator::Clip rest;
    rest.length = 0.01f;
    rest.sample = [](GameObject& g, float) { g.transform()->SetLocalScale(Vector3::one()); };
    Animator::Clip press;
    press.length = 0.18f;
    press.next = "Rest";
    press.sample = [](GameObject& g, float t) {
        g.transform()->SetLocalScale(Vector3::one() * (1 - 0.08f * std::sin(t * 3.14159265f)));
    };
    anim->AddState("Rest", rest);
    anim->AddState("Press", press);
    anim->defaultState = "Rest";
    button->AddComponent<Tessel::ButtonAnimation>()->feedback = services.feedback;
}

/// A dim layer that takes every press and a shadowed card of `height`, `y` above the middle;
/// returns the card.
GameObject* Card(GameObject* screen, float height, float y = 0) { return ShadowedCard(screen, kCardWidth, height, y); }

/// The card's header strip with its title and, when given, a close cross.
GameObject* Header(GameObject* card, const std::string& title, const std::string& tag, const std::string& icon,
                   std::function<void()> onClose) {
    GameObject* header = ImageNode(card, "Header", At({0, 0}, {kCardWidth, kHeaderHeight}, kTop, kTop), "ui-rounded",
                                   "PanelHeader");
    if (!icon.empty())
        ImageNode(header, "Icon", At({80, 0}, {72, 72}, {0, 0.5f}), icon, "PanelHeaderText")->GetComponent<Image>()->preserveAspect =
            true;
    Label(header, "Title", Fill(150, 150, 0, 0), title, type::kHeading, "PanelHeaderText", tag);  // two lines at most
    if (onClose)
        IconButton(header, "BtnClose", At({-80, 0}, {104, 104}, {1, 0.5f}), "ui-circle", "ButtonDanger", "icon-close",
                   "ButtonDangerText", std::move(onClose), 0.5f);
    return header;
}

/// A settings row: a rounded strip with an icon and a label on the left; controls go on its right.
GameObject* Row(GameObject* card, const std::string& name, int index, const std::string& icon, const std::string& text,
                const std::string& tag) {
    const float y = -(kHeaderHeight + 40 + kRowHeight / 2 + index * kRowStep);
    GameObject* row = ImageNode(card, name, At({0, y}, {kRowWidth, kRowHeight}, kTop), "ui-rounded", "ButtonSecondary");
    ImageNode(row, "Icon", At({64, 0}, {64, 64}, {0, 0.5f}), icon, "ButtonSecondaryText")->GetComponent<Image>()->preserveAspect =
        true;
    // A long name takes a second line of the row rather than smaller type.
    Label(row, "Label", Fill(112, kSwitchRowLabelEnd, 0, 0), text, type::kBody, "ButtonSecondaryText", tag, Text::Align::MiddleLeft);
    return row;
}

/// A row that is one big button (language, data settings, links).
Button* RowButton(GameObject* card, const std::string& name, int index, const std::string& icon, const std::string& text,
                  const std::string& tag, std::function<void()> onClick) {
    GameObject* row = Row(card, name, index, icon, text, tag);
    Image* img = row->GetComponent<Image>();
    img->raycastTarget = true;
    Button* b = row->AddComponent<Button>();
    b->targetGraphic = img;
    b->onClick.AddListener(std::move(onClick));
    // Nothing sits on the right of a button row but its arrow: the label may run further.
    Place(row->Find("Label"), Fill(112, 100, 0, 0));
    ImageNode(row, "Arrow", At({-60, 0}, {48, 48}, {1, 0.5f}), "icon-play", "ButtonSecondaryText")
        ->GetComponent<Image>()
        ->preserveAspect = true;
    return b;
}

/// The one switch look of the settings: a track that lights up with its knob at the right
/// when on, dim with the knob at the left when off. Either kind of control drives it: a
/// switch button (its state picture) or an on/off pair of toggles.
class SwitchLook : public Component {
public:
    std::function<bool()> isOn;
    Ref<Image> track;
    Ref<RectTransform> knob;

    void LateUpdate() override {
        if (!isOn || !track || !knob) return;
        const int on = isOn() ? 1 : 0;
        if (on == shown_) return;
        shown_ = on;
        SetColorTag(track.get(), on ? "ToggleOn" : "ToggleOff");
        knob->SetAnchoredPosition({on ? kKnobTravel : -kKnobTravel, 0});
    }
    void OnEnable() override { shown_ = -1; }

private:
    int shown_ = -1;
};

/// The drawn switch, centred on `parent` (nothing in it takes a press).
SwitchLook* DrawSwitch(GameObject* parent) {
    GameObject* track = ImageNode(parent, "Track", At({0, 0}, kSwitchSize), "ui-toggle-track", "ToggleOff");
    GameObject* knob = ImageNode(track, "Knob", At({-kKnobTravel, 0}, {kSwitchSize.y - 12, kSwitchSize.y - 12}),
                                 "ui-toggle-knob", "ToggleKnob");
    auto* look = parent->AddComponent<SwitchLook>();
    look->track = track->GetComponent<Image>();
    look->knob = knob->rectTransform();
    return look;
}

/// A switch at the right end of a row for a switch button: a press anywhere on it flips it.
template <class T>
T* SwitchOnRow(GameObject* row) {
    GameObject* go = Node(row, "Switch", At({kSwitchX, 0}, {2 * kPairSideWidth, 96}, {1, 0.5f}));
    Image* area = AddImage(go, "ui-white", "", true);
    area->color = Color::clear();
    Button* button = go->AddComponent<Button>();
    button->targetGraphic = area;
    // The state picture the control keeps is not drawn: the switch shows the state.
    GameObject* state = Node(go, "State", At({0, 0}, {1, 1}));
    Image* stateImage = state->AddComponent<Image>();
    stateImage->SetEnabled(false);
    T* control = go->AddComponent<T>();
    control->button = button;
    control->image = stateImage;
    control->onSprite = Assets::Sprite("ui-toggle-knob");
    control->offSprite = Assets::Sprite("ui-toggle-track");
    DrawSwitch(go)->isOn = [control = Ref<T>(control), stateImage = Ref<Image>(stateImage)] {
        return control && stateImage && stateImage->sprite == control->onSprite;
    };
    return control;
}

/// One side of an on/off pair: an invisible press area over its half of the switch.
Toggle* PairSide(GameObject* parent, const std::string& name, float x, ToggleGroup* group) {
    GameObject* go = Node(parent, name, At({x, 0}, {kPairSideWidth, 96}));
    Image* area = AddImage(go, "ui-white", "", true);
    area->color = Color::clear();
    // The toggle's own mark is not drawn: the switch shows which side is on.
    GameObject* mark = Node(go, "Lit", At({0, 0}, {1, 1}));
    Toggle* t = go->AddComponent<Toggle>();
    t->graphic = mark->AddComponent<Image>();
    t->graphic->SetEnabled(false);
    t->group = group;
    return t;
}

/// A switch at the right end of a row for a switch toggle: a press on its left half turns it
/// off, on its right half on (as sliding the knob would).
template <class T>
T* PairOnRow(GameObject* row) {
    // Side by side, each wider than a finger (kMinTouch): a press picks the one under it.
    GameObject* pair = Node(row, "Pair", At({kSwitchX, 0}, {2 * kPairSideWidth, 96}, {1, 0.5f}));
    SwitchLook* look = DrawSwitch(pair);
    ToggleGroup* group = pair->AddComponent<ToggleGroup>();
    T* control = pair->AddComponent<T>();
    control->toggleOn = PairSide(pair, "ToggleOn", kPairSideWidth / 2, group);
    control->toggleOff = PairSide(pair, "ToggleOff", -kPairSideWidth / 2, group);
    look->isOn = [on = Ref<Toggle>(control->toggleOn.get())] { return on && on->isOn(); };
    return control;
}

/// The colour-blind aid's switch: its pair shows and sets the stored option.
class PatternsToggle : public Tessel::SwitchToggle {
protected:
    bool ReadStatus() const override { return Tessel::ColorBlindPatterns::IsEnabled(); }
    void Apply(bool on) override { Tessel::ColorBlindPatterns::SetEnabled(on); }
};

/// Stacks the card's shown rows from the top with no gap where a hidden one would be (the data
/// settings, support and vibration rows show only where they apply), and fits the card to them.
class RowStack : public Component {
public:
    std::vector<Ref<GameObject>> rows;
    Ref<RectTransform> holder;
    Ref<RectTransform> shadow;
    float top = 0, bottom = 0, centreY = 0;

    void LateUpdate() override {
        int shown = 0;
        uint32_t mask = 0;
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] && rows[i]->activeSelf()) mask |= 1u << i, ++shown;
        if (mask == mask_) return;
        mask_ = mask;
        int index = 0;
        for (auto& row : rows)
            if (row && row->activeSelf())
                row->rectTransform()->SetAnchoredPosition({0, -(top + kRowHeight / 2 + index++ * kRowStep)});
        const float height = top + (shown > 0 ? (shown - 1) * kRowStep + kRowHeight : 0) + bottom;
        if (holder) {
            holder->SetSizeDelta({kCardWidth, height});
            holder->SetAnchoredPosition({0, centreY});
        }
        if (shadow) shadow->SetSizeDelta({kCardWidth + 60, height + 60});
    }

private:
    uint32_t mask_ = ~0u;
};

// --- Settings ----------------------------------------------------------------------------------

void BuildSettings(GameObject* canvas, Tessel::UIController& ui) {
    GameObject* screen = Node(canvas, Tessel::SettingsScreen::kScreenName, Fill());
    // Ten finger-sized rows: nearly the whole height, kept below the gem balance at the top.
    GameObject* card = Card(screen, 1770, -50);
    auto* settings = screen->AddComponent<Tessel::SettingsScreen>();
    settings->screens = &ui;
    settings->services = ui.services;
    Header(card, "Settings", "txtSettings", "icon-settings", Call(settings, &Tessel::SettingsScreen::OnCloseButtonPressed));

    // The effects' own icon: the speaker is the switch of every sound, here and on the home screen.
    GameObject* sound = Row(card, "RowSound", 0, "icon-effects", "Sound", "txtSound");
    SwitchOnRow<Tessel::SoundButton>(sound);
    GameObject* music = Row(card, "RowMusic", 1, "icon-music", "Music", "txtMusic");
    SwitchOnRow<Tessel::MusicButton>(music);
    GameObject* allSounds = Row(card, "RowAllSounds", 2, "icon-sound", "All sounds", "txtAllSounds");
    PairOnRow<Tessel::AllSoundToggle>(allSounds);
    GameObject* vibration = Row(card, "RowVibration", 3, "icon-vibration", "Vibration", "txtVibration");
    PairOnRow<Tessel::VibrationToggle>(vibration);
    GameObject* notifications = Row(card, "RowNotifications", 4, "icon-info", "Notifications", "txtNotifications");
    SwitchOnRow<Tessel::NotificationButton>(notifications);
    GameObject* patterns = Row(card, "RowPatterns", 5, "icon-theme", "Colour patterns", "txtPatterns");
    PairOnRow<PatternsToggle>(patterns);
    Button* language = RowButton(card, "RowLanguage", 6, "icon-language", "Language", "txtLanguage",
                                 Call(settings, &Tessel::SettingsScreen::OnSelectLanguageButtonPressed));
    Button* data = RowButton(card, "RowDataSettings", 7, "icon-privacy", "Data settings", "txtDataSettings",
                             Call(settings, &Tessel::SettingsScreen::OnDataSettingsButtonPressed));
    Button* support = RowButton(card, "RowSupport", 8, "icon-support", "Support", "txtSupport",
                                Call(settings, &Tessel::SettingsScreen::OnSupportButtonPressed));
    Button* privacy = RowButton(card, "RowPrivacy", 9, "icon-privacy", "Privacy policy", "txtPrivacyPolicy",
                                Call(settings, &Tessel::SettingsScreen::OnPrivacyPolicyButtonPressed));
    auto* stack = card->AddComponent<RowStack>();
    for (GameObject* row : {sound, music, allSounds, vibration, notifications, patterns, language->gameObject(),
                            data->gameObject(), support->gameObject(), privacy->gameObject()})
        stack->rows.emplace_back(row);
    stack->holder = card->parent()->rectTransform();
    stack->shadow = card->parent()->Find("Shadow")->rectTransform();
    stack->top = kHeaderHeight + 40;
    stack->bottom = 110;  // the version line
    stack->centreY = -50;

    // The version is the build's, the same in every language.
    Text* version = TextNode(card, "txtVersion", At({0, 24}, {800, 52}, kBottom, kBottom), "", type::kCaption, "TextSecondary")
                        ->GetComponent<Text>();
    settings->dataSettingsOption = data->gameObject();
    settings->supportButton = support->gameObject();
    settings->vibrationToggleButton = vibration;
    settings->selectLanguageButton = language->gameObject();
    settings->txtVersion = version;
    screen->SetActive(false);
    ui.settingScreen = screen;
}

// --- Mode selection ----------------------------------------------------------------------------

void BuildSelectMode(GameObject* canvas, Tessel::UIController& ui) {
    GameObject* screen = Node(canvas, Tessel::SelectMode::kScreenName, Fill());
    GameObject* card = Card(screen, 1260);
    auto* select = screen->AddComponent<Tessel::SelectMode>();
    select->screens = &ui;
    select->services = ui.services;
    GameObject* header = Header(card, "Choose a mode", "txtSelectMode", "", Call(select, &Tessel::SelectMode::OnCloseButtonPressed));
    // The settings are one tap away from here too.
    Button* gear = IconButton(header, "BtnSettings", At({80, 0}, {104, 104}, {0, 0.5f}), "ui-circle", "ButtonSecondary",
                              "icon-settings", "ButtonSecondaryText", nullptr, 0.55f);
    gear->gameObject()->AddComponent<Tessel::SettingButton>()->screens = &ui;

    struct Mode {
        const char* name;
        const char* title;
        const char* titleTag;
        const char* infoTag;
        const char* info;
        int edge;
        void (Tessel::SelectMode::*press)();
    };
    const Mode modes[] = {
        {"BtnClassicMode", "Classic", "txtModeClassic", "txtModeClassicInfo", "6×6 board, play at your own pace", 6,
         &Tessel::SelectMode::OnClassicModeButtonPressed},
        {"BtnTimeMode", "Time Rush", "txtModeTime", "txtModeTimeInfo", "8×8 board against the clock", 8,
         &Tessel::SelectMode::OnTimeModeButtonPressed},
        {"BtnBlastMode", "Bombs", "txtModeBlast", "txtModeBlastInfo", "9×9 board with bombs to defuse", 9,
         &Tessel::SelectMode::OnBlastModeButtonPressed},
        {"BtnAdvanceMode", "Expert", "txtModeAdvance", "txtModeAdvanceInfo", "Big 12×12 board with tricky shapes", 12,
         &Tessel::SelectMode::OnAdvanceModeButtonPressed},
    };
    float y = -(kHeaderHeight + 50);
    for (const Mode& m : modes) {
        Button* b = ButtonNode(card, m.name, At({0, y}, {800, 220}, kTop, kTop), "ui-rounded", "ButtonSecondary",
                               Call(select, m.press));
        GameObject* go = b->gameObject();
        GameObject* badge = ImageNode(go, "Badge", At({110, 0}, {160, 160}, {0, 0.5f}), "ui-rounded", "ButtonPrimary");
        const std::string edge = std::to_string(m.edge);
        TextNode(badge, "Size", Fill(4, 4, 0, 0), edge + "×" + edge, type::kLabel, "ButtonPrimaryText", Text::Align::MiddleCenter, true)
            ->GetComponent<Text>()
            ->wrap = false;
        Label(go, "Title", At({230, -60}, {520, 70}, {0, 1}, {0, 0.5f}), m.title, type::kBody, "ButtonSecondaryText", m.titleTag,
              Text::Align::MiddleLeft);
        Label(go, "Info", At({230, 50}, {540, 100}, {0, 0}, {0, 0.5f}), m.info, type::kCaption, "ButtonSecondaryText", m.infoTag,
              Text::Align::MiddleLeft, false);
        y -= 250;
    }
    screen->SetActive(false);
    ui.selectModeScreen = screen;
}

// --- Consent -----------------------------------------------------------------------------------

/// "Read our privacy policy." with the words as a link to the policy, in the current language.
class ConsentPolicyLine : public Component {
public:
    Ref<OpenLink> link;
    Ref<Tessel::ProfileManager> profile;
    void OnEnable() override {
        if (!link || !link->text || !profile) return;
        std::string line = Tessel::Localization::LocalizationManager::GetTextWithTag("txtConsentPolicyLine");
        if (line.find("{0}") == std::string::npos || line.find("{1}") == std::string::npos) line = "{0}Privacy policy{1}";
        const std::string url = profile->GetAppSettings()->privacyPolicyURL;
        line.replace(line.find("{0}"), 3, "<link=\"" + url + "\">");
        line.replace(line.find("{1}"), 3, "</link>");
        link->text->text = line;
        link->Refresh();
    }
};

void BuildConsent(GameObject* canvas, Tessel::UIController& ui) {
    GameObject* screen = Node(canvas, Tessel::ConsentSetting::kScreenName, Fill());
    GameObject* card = Card(screen, 1080);
    Header(card, "Your privacy", "txtConsentTitle", "icon-privacy", nullptr);
    Label(card, "Message", At({0, -(kHeaderHeight + 40)}, {780, 300}, kTop, kTop),
          "We use data to show ads and improve the game. You can change your choice at any time in the settings.", type::kLabel,
          "PopUpText", "txtConsentMessage", Text::Align::MiddleCenter, false);
    GameObject* line = TextNode(card, "PolicyLink", At({0, -(kHeaderHeight + 370)}, {780, 110}, kTop, kTop), "", type::kLabel, "Accent",
                                Text::Align::MiddleCenter, true);
    // The link wakes first, so the line it is given next is read at once.
    auto* link = line->AddComponent<OpenLink>();
    auto* policy = line->AddComponent<ConsentPolicyLine>();
    policy->link = link;
    policy->profile = ui.services.profile;

    screen->SetActive(false);
    // Created inactive: it wakes (and records that consent was asked) when it first opens.
    auto* consent = screen->AddComponent<Tessel::ConsentSetting>();
    consent->services = ui.services;
    Button* accept = ButtonNode(card, "BtnContinue", At({0, 200}, {640, 140}, kBottom, kBottom), "ui-pill", "ButtonPrimary",
                                Call(consent, &Tessel::ConsentSetting::OnContinueButtonPressed));
    Label(accept->gameObject(), "Label", Fill(30, 30, 0, 0), "Accept", type::kButton, "ButtonPrimaryText", "txtAccept");
    Button* later = ButtonNode(card, "BtnNotNow", At({0, 60}, {640, 110}, kBottom, kBottom), "", "",
                               Call(consent, &Tessel::ConsentSetting::OnNotNowButtonPressed));
    Label(later->gameObject(), "Label", Fill(30, 30, 0, 0), "Not now", type::kBody, "TextSecondary", "txtNotNow");
    ui.consentScreen = screen;
}

// --- Board-size window -------------------------------------------------------------------------

/// The hole slider: a track, its fill and a round handle over holes 0 to `maxHoles`.
Slider* HoleSlider(GameObject* parent, float y, float maxHoles) {
    GameObject* go = Node(parent, "HoleSlider", At({0, y}, {720, 90}, kTop));
    AddImage(go, "ui-white", "", true)->color = Color::clear();  // the whole strip takes the drag
    ImageNode(go, "Track", Fill(0, 0, 30, 30), "ui-slider-track", "SliderTrack");
    GameObject* fillArea = Node(go, "FillArea", Fill(0, 0, 30, 30));
    GameObject* fill = ImageNode(fillArea, "Fill", Fill(), "ui-slider-fill", "SliderFill");
    GameObject* handleArea = Node(go, "HandleArea", Fill(0, 0, 0, 0));
    GameObject* handle = ImageNode(handleArea, "Handle", At({0, 0}, {84, 84}), "ui-circle", "SliderHandle");
    Slider* slider = go->AddComponent<Slider>();
    slider->minValue = 0;
    slider->maxValue = maxHoles;
    slider->fillRect = fill->rectTransform();
    slider->handleRect = handle->rectTransform();
    slider->SetValueWithoutNotify(0);
    return slider;
}

/// The switch that makes holes count as filled: a track with a knob that moves over when on.
Toggle* HolesSwitch(GameObject* parent, float y) {
    GameObject* row = Node(parent, "RowAsBlock", At({0, y}, {720, 100}, kTop));
    Label(row, "Label", Fill(0, 200, 0, 0), "Holes count as filled", type::kLabel, "PopUpText", "txtHolesAsBlocks",
          Text::Align::MiddleLeft, false);
    GameObject* sw = Node(row, "Switch", At({-80, 0}, {160, 84}, {1, 0.5f}));
    AddImage(sw, "ui-toggle-track", "ToggleOff", true);
    ImageNode(sw, "KnobOff", At({-38, 0}, {72, 72}), "ui-toggle-knob", "ToggleKnob");
    GameObject* on = ImageNode(sw, "On", Fill(), "ui-toggle-track", "ToggleOn");
    ImageNode(on, "KnobOn", At({38, 0}, {72, 72}), "ui-toggle-knob", "ToggleKnob");
    Toggle* t = sw->AddComponent<Toggle>();
    t->graphic = on->GetComponent<Image>();
    t->SetIsOnWithoutNotify(false);
    return t;
}

void BuildBoardSizeWindow(GameObject* canvas, const Tessel::AppServices& services) {
    GameObject* screen = Node(canvas, "BoardSizeWindow", Fill());
    GameObject* card = Card(screen, 1100);
    auto* sandbox = screen->AddComponent<SandboxScript>();
    Header(card, "Board size", "txtBoardSize", "", [ref = Ref<GameObject>(screen)] {
        if (ref && Tessel::InputManager::canInput(0.25f, true)) Tessel::UIExtentions::Deactivate(ref.get());
    });

    // Four sizes; a frame marks the chosen one (9 × 9 until another is picked).
    struct Size {
        const char* name;
        int edge;
        void (SandboxScript::*choose)();
    };
    const Size sizes[] = {{"BtnSize6X6", 6, &SandboxScript::Choose6X6},
                          {"BtnSize8X8", 8, &SandboxScript::Choose8X8},
                          {"BtnSize9X9", 9, &SandboxScript::Choose9X9},
                          {"BtnSize12X12", 12, &SandboxScript::Choose12X12}};
    GameObject* frame = ImageNode(card, "Chosen", At({0, 0}, {196, 196}), "ui-rounded-outline", "OptionButtonSelectedBorder");
    Ref<GameObject> frameRef(frame);
    float x = -300;
    for (const Size& s : sizes) {
        const Vector2 pos{x, -(kHeaderHeight + 140)};
        Button* b = ButtonNode(card, s.name, At(pos, {176, 176}, kTop), "ui-rounded", "ButtonSecondary",
                               [ref = Ref<SandboxScript>(sandbox), choose = s.choose, frameRef, pos] {
                                   if (!ref) return;
                                   (ref.get()->*choose)();
                                   if (frameRef) Place(frameRef.get(), At(pos, {196, 196}, kTop));
                               });
        AddPressPop(b->gameObject(), services);
        const std::string edge = std::to_string(s.edge);
        GameObject* label = TextNode(b->gameObject(), "Label", Fill(2, 2, 0, 0), edge + "×" + edge, type::kBody,
                                     "ButtonSecondaryText", Text::Align::MiddleCenter, true);
        label->GetComponent<Text>()->wrap = false;
        auto* formatted = label->AddComponent<Tessel::Localization::LocalizedTextFormatted>();
        formatted->txtTag = "txtBoardDimensions";
        formatted->formattedValue1 = edge;
        formatted->formattedValue2 = edge;
        if (s.edge == 9) Place(frame, At(pos, {196, 196}, kTop));
        x += 200;
    }
    frame->SetAsLastSibling();

    Text* holesText = TextNode(card, "txtHoles", At({0, -(kHeaderHeight + 320)}, {720, 70}, kTop), "Holes: 0", type::kBody,
                               "PopUpText", Text::Align::MiddleCenter, true)
                          ->GetComponent<Text>();
    Slider* slider = HoleSlider(card, -(kHeaderHeight + 420), 20);
    slider->onValueChanged.AddListener([ref = Ref<SandboxScript>(sandbox)](float v) {
        if (ref) ref->SliderValueChanged(v);
    });
    Toggle* asBlock = HolesSwitch(card, -(kHeaderHeight + 560));
    asBlock->onValueChanged.AddListener([ref = Ref<SandboxScript>(sandbox)](bool on) {
        if (ref) ref->CheckBoxChanged(on);
    });

    Button* start = ButtonNode(card, "BtnStart", At({0, 80}, {640, 150}, kBottom, kBottom), "ui-pill", "ButtonPrimary",
                               Call(sandbox, &SandboxScript::StartGame));
    Label(start->gameObject(), "Label", Fill(30, 30, 0, 0), "Start", type::kButton, "ButtonPrimaryText", "txtStart");
    sandbox->sliderText = holesText;
    sandbox->slider = slider;
    screen->SetActive(false);
}

// --- Services ----------------------------------------------------------------------------------

void BuildServices() {
    GameObject* services = GameObject::Create("Services");
    services->AddComponent<GAManager>();
    services->AddComponent<PushNotification>();
#ifndef NDEBUG
    services->AddComponent<Cheats>();
#endif
}

}  // namespace

void BuildMenuScreens(MainSceneParts& parts) {
    Tessel::UIController* ui = parts.screens;
    if (!ui) return;
    BuildServices();
    BuildSelectMode(parts.canvas, *ui);
    BuildBoardSizeWindow(parts.canvas, parts.services);
    BuildSettings(parts.canvas, *ui);
    BuildConsent(parts.canvas, *ui);
    if (!ui->lanagueSelectionScreen)
        if (auto* languages = parts.scene.FindObjectOfType<Tessel::Localization::LangaugeSelection>(true))
            ui->lanagueSelectionScreen = languages->gameObject();
}

}  // namespace tessel::scene
