// The shapes' hot paths on a 12 × 12 (and 9 × 9) board half full: the check whether any
// waiting shape (full tray and pocket) still fits, through the game, through the rules alone
// and through the plain geometry it stands for; and one landing-preview update of a dragged shape.
#include <benchmark/benchmark.h>

#include "app/Host.h"
#include "app/Simulator.h"
#include "core/Block.h"
#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Physics2D.h"
#include "profile/ProfileManager.h"
#include "shapes/BlockShape.h"
#include "shapes/BlockShapePlacementChecker.h"
#include "shapes/BlockShapesController.h"
#include "shapes/ShapeContainer.h"
#include "shapes/ShapePocket.h"
#include "rules/Fits.h"
#include "shapes/ReferenceFits.h"
#include "ui/UIExtentions.h"

namespace {

using namespace engine;

struct HalfFullBoard {
    tessel::app::Host host{tessel::app::HostOptions{.dataDir = "", .seed = 5}};
    Tessel::GamePlay* gp = nullptr;
    Tessel::BlockShapesController* supply = nullptr;

    explicit HalfFullBoard(GameMode mode = Mode_12X12) {
        Runtime& rt = host.runtime();
        rt.Advance(0.2);
        auto* ui = Tessel::GamePlayUI::Existing();
        ui->ResetGame();
        rt.Step(1);
        Prefs::DeleteKey(Tessel::ProfileManager::GameProgressKey(mode));
        Tessel::UIExtentions::Activate(ui->gameObject());
        ui->StartGamePlay(mode);
        rt.Advance(1.0);
        gp = Tessel::GamePlay::Existing();
        supply = gp->blockShapeController.get();
        Rng rng(3);
        for (auto& row : gp->allRows)
            for (auto& cell : row)
                if (rng.Value() < 0.5f) cell->PlaceBlock(nullptr, "BlockGray");
        // A parked shape too: the check then looks at four shapes.
        if (auto* pocket = supply->Pocket(); pocket && !pocket->blockShape)
            supply->PutShape({true, 0}, "Shape_Plus");
        rt.Step(2);
    }
};

void BM_CheckBlockShapeCanPlaced12x12HalfFull(benchmark::State& state) {
    HalfFullBoard b;
    for (auto _ : state) benchmark::DoNotOptimize(b.supply->CheckBlockShapeCanPlaced());
}
BENCHMARK(BM_CheckBlockShapeCanPlaced12x12HalfFull);

/// Tray and pocket, every turn allowed, asked of the rules on the scene's board.
void RulesAnyFit(benchmark::State& state, GameMode mode) {
    HalfFullBoard b(mode);
    const tessel::rules::Board board = Tessel::GamePlayUI::Existing()->match()->GetBoard();
    const std::vector<tessel::app::Bot::Shape> shapes = tessel::app::Simulator::SceneShapes();
    std::vector<tessel::rules::Waiting> waiting;
    for (const auto& s : shapes) waiting.push_back({&s.cells, s.turn});
    for (auto _ : state)
        benchmark::DoNotOptimize(tessel::rules::FittingShapes(board, waiting.data(), static_cast<int>(waiting.size()), true));
    state.counters["shapes"] = static_cast<double>(waiting.size());
}
void BM_RulesAnyFit9x9HalfFull(benchmark::State& state) { RulesAnyFit(state, Mode_9X9); }
void BM_RulesAnyFit12x12HalfFull(benchmark::State& state) { RulesAnyFit(state, Mode_12X12); }
BENCHMARK(BM_RulesAnyFit9x9HalfFull);
BENCHMARK(BM_RulesAnyFit12x12HalfFull);

/// The same question answered by the plain geometry: a hidden copy point-tested on every cell.
void DirectGeometryAnyFit(benchmark::State& state, GameMode mode) {
    HalfFullBoard b(mode);
    std::vector<Tessel::BlockShape*> shapes;
    for (auto& c : b.supply->allShapeContainers)
        if (c && c->blockShape) shapes.push_back(c->blockShape.get());
    if (auto* pocket = b.supply->Pocket(); pocket && pocket->blockShape) shapes.push_back(pocket->blockShape.get());
    engine::Transform& frame = *b.supply->blockShapePlacementChecker->transform();
    for (auto _ : state) {
        unsigned fits = 0;
        for (size_t i = 0; i < shapes.size(); ++i)
            if (shapes_test::ReferenceFits(*shapes[i], frame, true)) fits |= 1u << i;
        benchmark::DoNotOptimize(fits);
    }
}
void BM_DirectGeometryAnyFit9x9HalfFull(benchmark::State& state) { DirectGeometryAnyFit(state, Mode_9X9); }
void BM_DirectGeometryAnyFit12x12HalfFull(benchmark::State& state) { DirectGeometryAnyFit(state, Mode_12X12); }
BENCHMARK(BM_DirectGeometryAnyFit9x9HalfFull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DirectGeometryAnyFit12x12HalfFull)->Unit(benchmark::kMicrosecond);

void BM_DragPreviewUpdate12x12HalfFull(benchmark::State& state) {
    HalfFullBoard b;
    Tessel::BlockShape* shape = b.supply->allShapeContainers[1]->blockShape.get();
    shape->transform()->SetLocalScale(Vector3::one());
    shape->shouldDrag = true;
    // Two pointer points over the middle of the board, a cell apart, taken in turn.
    Camera* cam = Camera::main();
    const Vector3 a = b.gp->allRows[6][5]->transform()->position();
    const Vector3 c = b.gp->allRows[6][6]->transform()->position();
    PointerEventData e[2];
    e[0].position = Vector2(cam->WorldToScreenPoint({a.x, a.y - shape->dragOffset, 0}));
    e[1].position = Vector2(cam->WorldToScreenPoint({c.x, c.y - shape->dragOffset, 0}));
    // The cells under the shape at both points are free, so every update lights a landing place.
    for (const PointerEventData& at : e) {
        PointerEventData copy = at;
        shape->OnDrag(copy);
        for (auto& t : shape->activeBlocks) {
            const Vector3 p = t->position();
            if (Collider2D* area = Physics2D::OverlapPoint({p.x, p.y}))
                if (auto* cell = area->GetComponent<Tessel::Block>()) {
                    cell->isAvailable = true;
                    cell->isFilled = false;
                }
        }
    }
    int i = 0;
    for (auto _ : state) {
        shape->OnDrag(e[i]);
        i ^= 1;
    }
    shape->shouldDrag = false;
}
BENCHMARK(BM_DragPreviewUpdate12x12HalfFull);

}  // namespace
