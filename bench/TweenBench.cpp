// Cost of one frame of tweens: 200 at once is a busy screen (a board of cells shaking, dots
// flying, the tray sliding in).
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "utils/tween/TSTweenExtentions.h"

namespace {

constexpr int kTweens = 200;

/// One manager update over `kTweens` tweens made by `make`, none of which ever ends.
template <class Make>
void RunManager(benchmark::State& state, Make make) {
    engine::Runtime rt{engine::Runtime::Options{.seed = 1}};
    for (int i = 0; i < kTweens; ++i) make(engine::GameObject::Create("o")->transform());
    rt.Step(1);
    engine::tween::TweenManager& manager = *engine::tween::TweenManager::Current();
    for (auto _ : state) manager.PostUpdate();
    state.SetItemsProcessed(state.iterations() * kTweens);
}

void BM_TweenMoves(benchmark::State& state) {
    RunManager(state, [](engine::Transform* t) {
        engine::tween::LocalMove(t, {3, 4, 0}, 1).SetLoops(-1, engine::tween::LoopType::Yoyo);
    });
}
BENCHMARK(BM_TweenMoves);

void BM_TweenShakes(benchmark::State& state) {
    RunManager(state, [](engine::Transform* t) { engine::tween::ShakePosition(t, 1, 2).SetLoops(-1); });
}
BENCHMARK(BM_TweenShakes);

void BM_TweenSequences(benchmark::State& state) {
    RunManager(state, [](engine::Transform* t) {
        engine::tween::NewSequence(t)
            .Append(engine::tween::LocalMove(t, {3, 4, 0}, 0.5f))
            .AppendInterval(0.25f)
            .Append(engine::tween::Scale(t, 2, 0.5f))
            .SetLoops(-1);
    });
}
BENCHMARK(BM_TweenSequences);

/// A whole headless frame with `kTweens` interface tween components looping forever (the
/// scene's walk over their objects included).
void BM_UITweenFrame(benchmark::State& state) {
    engine::Runtime rt{engine::Runtime::Options{.seed = 1}};
    for (int i = 0; i < kTweens; ++i) {
        engine::RectTransform* r = engine::GameObject::CreateUI("o")->rectTransform();
        Tessel::UITween::TSTweenExtentions::AnchorX(r, 100, 1)->SetLoop(-1);
    }
    rt.Step(2);
    for (auto _ : state) rt.Step(1);
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_UITweenFrame);

}  // namespace
