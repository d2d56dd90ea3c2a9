// Words and sound of the Main scene: the localisation, audio, music and feedback managers,
// and the language selection screen "SelectLangauge" (built inactive; the settings and home
// screens open it).
#include <algorithm>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "profile/AudioController.h"
#include "profile/BackgroundMusic.h"
#include "profile/LangaugeSelection.h"
#include "profile/LanguageButton.h"
#include "profile/LocalizationManager.h"
#include "profile/LocalizationSettings.h"
#include "profile/LocalizedText.h"
#include "profile/UIFeedback.h"
#include "scene/SceneKit.h"
#include "scene/Scenes.h"
#include "ui/UIController.h"

namespace tessel::scene {

using namespace engine;
using namespace kit;
using Tessel::Localization::LangaugeSelection;
using Tessel::Localization::LanguageButton;
using Tessel::Localization::LocalizationManager;
using Tessel::Localization::LocalizationSettings;
using Tessel::Localization::LocalizedText;

namespace {

constexpr const char* kLanguageButtonTemplate = "LanguageButton";
constexpr float kPanelWidth = 880;
constexpr float kButtonWidth = 760;
constexpr float kButtonHeight = 120;
constexpr float kButtonSpacing = 28;  // the buttons' press areas (kMinTouch tall) stay apart
constexpr float kHeaderHeight = 190;
constexpr float kListPadding = 48;

/// A label whose words come from the language files (`designed` shows until they load).
Text* LocalizedLabel(GameObject* parent, const std::string& name, const Box& box, const std::string& tag,
                     const std::string& designed, float fontSize, const std::string& colorTag, bool bold = false) {
    GameObject* go = TextNode(parent, name, box, designed, fontSize, colorTag, Text::Align::MiddleCenter, bold);
    go->AddComponent<LocalizedText>()->txtTag = tag;
    return go->GetComponent<Text>();
}

/// The looping music track (the player's services are made before any screen).
void BuildMusic(const Tessel::AppServices& services) {
    // The music channel holds the track and loops it, so switching music on later plays the
    // track even when it was off at start.
    GameObject* music = GameObject::Create("BackgroundMusic");
    AudioSource* channel = music->AddComponent<AudioSource>();
    channel->clip = Assets::Sound("music-calm");
    channel->loop = true;
    channel->SetVolume(0.55f);
    Tessel::BackgroundMusic* bg = music->AddComponent<Tessel::BackgroundMusic>();
    bg->BGMusicMain = channel->clip;
    bg->CurrentAudioSource = channel;
    bg->profile = services.profile;
}

/// One language of the list: the language's own name, a check mark and a frame on the current one.
GameObject* BuildLanguageButton(GameObject* parent) {
    Button* button = ButtonNode(parent, kLanguageButtonTemplate, At({0, 0}, {kButtonWidth, kButtonHeight}), "ui-rounded",
                                "OptionButton", nullptr);
    GameObject* go = button->gameObject();
    GameObject* border = ImageNode(go, "SelectedBorder", Fill(), "ui-rounded-outline", "OptionButtonSelectedBorder");
    Text* name = TextNode(go, "LanguageName", Fill(48, 140, 0, 0), "", type::kBody, "OptionButtonText", Text::Align::MiddleLeft)
                     ->GetComponent<Text>();
    GameObject* check = ImageNode(go, "CheckMark", At({-66, 0}, {64, 64}, {1, 0.5f}), "icon-check", "Accent");
    check->GetComponent<Image>()->preserveAspect = true;

    LanguageButton* lb = go->AddComponent<LanguageButton>();
    lb->button = button;
    lb->txtLanguageName = name;
    lb->imgCheckMark = check;
    lb->imgSelectedBorder = border;
    border->SetActive(false);
    check->SetActive(false);
    return go;
}

/// How many languages the list will show, to size the panel around them.
int ShippedLanguageCount() {
    auto settings = Resources::Load<LocalizationSettings>(LocalizationManager::kSettingsResource);
    if (!settings) return 1;
    const auto n = std::count_if(settings->localizedLanguages.begin(), settings->localizedLanguages.end(),
                                 [](const auto& l) { return l.isLanguageEnabled && !l.languageCode.empty(); });
    return std::max<int>(1, static_cast<int>(n));
}

LangaugeSelection* BuildLanguageSelection(Scene& scene, GameObject* canvas) {
    scene.RegisterTemplate(kLanguageButtonTemplate, [](GameObject* parent) {
        GameObject* button = BuildLanguageButton(parent);
        GrowTouchTargets(button);
        return button;
    });

    GameObject* screen = Node(canvas, LangaugeSelection::kScreenName, Fill());
    // The dim layer takes every press, so nothing under the screen reacts while it is open.
    Dimmer(screen);

    const int count = ShippedLanguageCount();
    const float listHeight = count * kButtonHeight + (count - 1) * kButtonSpacing;
    const float panelHeight = kHeaderHeight + listHeight + 2 * kListPadding;
    ImageNode(screen, "Shadow", At({0, -14}, {kPanelWidth + 60, panelHeight + 60}), "ui-shadow", "PanelShadow");
    GameObject* panel = ImageNode(screen, "Panel", At({0, 0}, {kPanelWidth, panelHeight}), "ui-rounded", "PanelBackground");

    GameObject* header = ImageNode(panel, "Header", At({0, 0}, {kPanelWidth, kHeaderHeight}, {0.5f, 1}, {0.5f, 1}),
                                   "ui-rounded", "PanelHeader");
    GameObject* icon = ImageNode(header, "Icon", At({70, 0}, {72, 72}, {0, 0.5f}), "icon-language", "PanelHeaderText");
    icon->GetComponent<Image>()->preserveAspect = true;
    LocalizedLabel(header, "Title", Fill(130, 130, 0, 0), "txtLanguage", "Language", type::kHeading, "PanelHeaderText", true);

    auto* selection = screen->AddComponent<LangaugeSelection>();
    IconButton(header, "BtnClose", At({-70, 0}, {104, 104}, {1, 0.5f}), "ui-circle", "ButtonDanger", "icon-close",
               "ButtonDangerText", [ref = Ref<LangaugeSelection>(selection)] {
                   if (ref) ref->OnCloseButtonPressed();
               });

    GameObject* list = Node(panel, "LanguageList", Fill(0, 0, kHeaderHeight + kListPadding, kListPadding));
    GridLayoutGroup* grid = list->AddComponent<GridLayoutGroup>();
    grid->cellSize = {kButtonWidth, kButtonHeight};
    grid->spacing = {0, kButtonSpacing};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->childAlignment = {0.5f, 1.0f};

    selection->languageButtonTemplate = Template{kLanguageButtonTemplate};
    selection->languageListContainer = list;
    screen->SetActive(false);
    return selection;
}

}  // namespace

void BuildWordsAndSound(MainSceneParts& parts) {
    BuildMusic(parts.services);
    LangaugeSelection* selection = BuildLanguageSelection(parts.scene, parts.canvas);
    selection->screens = parts.screens;
    selection->feedback = parts.services.feedback;
    selection->words = parts.services.words;
}

}  // namespace tessel::scene
