#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"
#include "profile/AudioController.h"
#include "profile/CurrencyManager.h"
#include "profile/LocalizationManager.h"
#include "profile/ProfileManager.h"
#include "profile/ThemeManager.h"
#include "profile/UIFeedback.h"
#include "scene/SceneKit.h"
#include "scene/Scenes.h"
#include "ui/CanvasScaleHandler.h"
#include "ui/UIController.h"

namespace tessel::scene {

using namespace engine;

Launch& LaunchSettings() {
    static Launch launch;
    return launch;
}

void RegisterScenes(Runtime& runtime) {
    runtime.RegisterScene("Main", BuildMainScene);
    runtime.RegisterScene(kStartScene, BuildStartScene);
}

namespace {

/// Covers the whole window, past the sides of a letterboxed column.
GameObject* FillWindow(GameObject* go) {
    go->AddComponent<FillView>();
    return go;
}

/// The player's services, made once before any screen and handed to every part that builds one.
Tessel::AppServices BuildServices() {
    Tessel::AppServices services;
    // Themes first: every themed element below looks its colours up on creation.
    services.theme = GameObject::Create("ThemeManager")->AddComponent<Tessel::ThemeManager>();
    // The profile before anything reads a switch, a record or a setting.
    services.profile = GameObject::Create("ProfileManager")->AddComponent<Tessel::ProfileManager>();
    auto* words = GameObject::Create("LocalizationManager")->AddComponent<Tessel::Localization::LocalizationManager>();
    words->runLanguageCode = LaunchSettings().lang;
    services.words = words;
    // Two effect channels: full volume, and a quiet one whose volume each call sets.
    GameObject* audio = GameObject::Create("AudioController");
    audio->AddComponent<AudioSource>();
    audio->AddComponent<AudioSource>();
    services.audio = audio->AddComponent<Tessel::AudioController>();
    services.feedback = GameObject::Create("UIFeedback")->AddComponent<Tessel::UIFeedback>();
    services.currency = GameObject::Create("Controller")->AddComponent<Tessel::CurrencyManager>();
    // Each service is handed the others it uses.
    services.audio->profile = services.profile;
    services.feedback->audio = services.audio;
    services.feedback->profile = services.profile;
    services.currency->profile = services.profile;
    services.currency->audio = services.audio;
    return services;
}

}  // namespace

// The Main scene: camera, pointer dispatch and the interface canvas, then each part of the
// game adds its managers and screens (one call per part, in drawing order).
void BuildMainScene(Scene& scene) {
    Time::targetFrameRate = 60;

    GameObject* camera = GameObject::Create("Main Camera");
    camera->transform()->SetLocalPosition({0, 0, -10});
    camera->AddComponent<Camera>();

    GameObject::Create("EventSystem")->AddComponent<EventSystem>();

    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<Canvas>()->Fit();
    canvas->AddComponent<Tessel::CanvasScaleHandler>();  // the design column fitted to the window

    Tessel::AppServices services = BuildServices();

    // The screen background: a plain fill with the theme's sheen over it.
    GameObject* bg = FillWindow(GameObject::CreateUI("Background", canvas));
    kit::AddImage(bg, "ui-white", "BgScreen");
    GameObject* sheen = FillWindow(GameObject::CreateUI("BackgroundPattern", canvas));
    kit::SetSpriteTag(kit::AddImage(sheen, "ui-gradient", "BgPatternTint"), "BackgroundPattern");

    // The screen controller before any screen: each part hands it to the screens it builds.
    auto* screens = GameObject::Create("Controller")->AddComponent<Tessel::UIController>();
    screens->services = services;
    MainSceneParts parts{scene, canvas, screens};
    parts.services = services;
    BuildGameScreen(parts);
    BuildTutorialScreen(parts);
    BuildWordsAndSound(parts);
    BuildMetaScreen(parts);
    BuildHomeScreen(parts);
    BuildMenuScreens(parts);
    BuildShellScreens(parts);
    BuildComingBack(parts);
    // Over every screen and pop-up but the advert, the same everywhere: the balance and the
    // gems flying to it stay in sight wherever they show.
    BuildGemsBalance(parts);
    BuildAdvertCard(parts);  // last: adverts play over everything
    for (const auto& root : scene.roots()) kit::GrowTouchTargets(root.get());  // every control finger-sized
}

}  // namespace tessel::scene
