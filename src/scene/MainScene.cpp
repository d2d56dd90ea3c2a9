#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"
#include "scene/Scenes.h"

namespace tessel::scene {

using namespace engine;

Launch& LaunchSettings() {
    static Launch launch;
    return launch;
}

std::vector<std::string> RequiredResources() { return {"UIThemeSettings", "UIThemes/DefaultTheme"}; }

void RegisterScenes(Runtime& runtime) { runtime.RegisterScene("Main", BuildMainScene); }

namespace {

GameObject* Stretch(GameObject* go) {
    go->rectTransform()->Stretch();
    return go;
}

}  // namespace

// The Main scene: camera, pointer dispatch and the interface canvas, then each part of the
// game adds its managers and screens (one call per part, in drawing order).
void BuildMainScene(Scene& scene) {
    (void)scene;
    Time::targetFrameRate = 60;

    GameObject* camera = GameObject::Create("Main Camera");
    camera->transform()->SetLocalPosition({0, 0, -10});
    camera->AddComponent<Camera>();

    GameObject::Create("EventSystem")->AddComponent<EventSystem>();

    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<Canvas>()->Fit();

    GameObject* bg = Stretch(GameObject::CreateUI("Background", canvas));
    Image* bgImage = bg->AddComponent<Image>();
    bgImage->sprite = Assets::Sprite("ui-gradient");
    bgImage->color = Color::RGBA8(24, 28, 44);
    bgImage->raycastTarget = false;

    MainSceneParts parts{scene, canvas};
    (void)parts;
}

}  // namespace tessel::scene
