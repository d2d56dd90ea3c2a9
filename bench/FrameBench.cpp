// One headless frame of a busy scene: 2,000 active interface objects, 200 of them moving.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/NullBackends.h"
#include "engine/render/SceneRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

using namespace engine;

// Builds the scene once outside the timed loop, so each iteration measures a single further frame
// of the same running scene.
static void BM_HeadlessFrame2000Objects200Tweens(benchmark::State& state) {
    // Declared before the runtime that holds its address, so it is destroyed after it.
    HeadlessWindow window(1080, 1920);
    Runtime rt(Runtime::Options{.seed = 1, .window = &window});
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<Canvas>();
    rt.drawHook = [&rt](IRenderer& r) { DrawScene(rt.scene(), r, 1080, 1920); };
    auto sprite = Sprite::FromPixmap("cell", std::make_shared<Pixmap>(64, 64, 0xFFFFFFFF));
    // A board-like tree: 40 panels of 49 cells, each cell with an image.
    int made = 0;
    // Each panel counts itself and its 49 cells, so 40 × 50 brings `made` to exactly 2,000; the
    // camera and canvas are not counted.
    for (int p = 0; p < 40 && made < 2000; ++p) {
        GameObject* panel = GameObject::CreateUI("panel", canvas);
        ++made;
        for (int c = 0; c < 49 && made < 2000; ++c, ++made) {
            GameObject* cell = GameObject::CreateUI("cell", panel);
            // Seven columns at a 60-unit pitch: cell 48 lands at (360, 360), and the 56-unit size
            // leaves gaps of 4.
            cell->rectTransform()->SetAnchoredPosition({static_cast<float>(c % 7) * 60, static_cast<float>(c / 7) * 60});
            cell->rectTransform()->SetSizeDelta({56, 56});
            cell->AddComponent<Image>()->sprite = sprite;
            // Endless loops keep these cells moving however many iterations run.
            if (made % 10 == 0)
                tween::LocalMove(cell->transform(), {300, 300, 0}, 2.0f).SetLoops(-1, tween::LoopType::Yoyo);
        }
    }
    // Two untimed steps keep first-frame work out of the measurement.
    rt.Step(2);
    for (auto _ : state) rt.Frame(Runtime::kFrameTime);
    state.counters["objects"] = rt.scene().ObjectCount();
}
BENCHMARK(BM_HeadlessFrame2000Objects200Tweens)->Unit(benchmark::kMicrosecond);
