// The start scene: what the program shows for the one frame before "Main" is built. It holds
// a camera over the theme-less backdrop and the loader.
#include "engine/Engine.h"
#include "engine/ui/Layout.h"
#include "mechanics/Loader.h"
#include "scene/Scenes.h"

namespace tessel::scene {

using namespace engine;

void BuildStartScene(Scene&) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->transform()->SetLocalPosition({0, 0, -10});
    camera->AddComponent<Camera>();
    GameObject::Create("Loader")->AddComponent<Loader>();
}

}  // namespace tessel::scene
