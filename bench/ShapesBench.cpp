// The shapes' hot paths on a 12 × 12 board half full: the check whether any waiting shape
// (full tray and pocket) still fits, and one landing-preview update of a dragged shape.
#include <benchmark/benchmark.h>

#include "app/Host.h"
#include "core/Block.h"
#include "core/GamePlay.h"
#include "core/GamePlayUI.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Physics2D.h"
#include "profile/ProfileManager.h"
#include "shapes/BlockShape.h"
#include "shapes/BlockShapesController.h"
#include "shapes/ShapeContainer.h"
#include "shapes/ShapePocket.h"
#include "ui/UIExtentions.h"

namespace {

using namespace engine;

struct HalfFullBoard {
    tessel::app::Host host{tessel::app::HostOptions{.seed = 5}};
    Tessel::GamePlay* gp = nullptr;
    Tessel::BlockShapesController* supply = nullptr;

    HalfFullBoard() {
        Runtime& rt = host.runtime();
        rt.Advance(0.2);
        auto* ui = Tessel::GamePlayUI::Existing();
        ui->ResetGame();
        rt.Step(1);
        Prefs::DeleteKey(Tessel::ProfileManager::GameProgressKey(Mode_12X12));
        Tessel::UIExtentions::Activate(ui->gameObject());
        ui->StartGamePlay(Mode_12X12);
        rt.Advance(1.0);
        gp = Tessel::GamePlay::Existing();
        supply = gp->blockShapeController.get();
        Rng rng(3);
        for (auto& row : gp->allRows)
            for (auto& cell : row)
                if (rng.Value() < 0.5f) cell->PlaceBlock(nullptr, "BlockGray");
        // A parked shape too: the check then looks at four shapes.
        if (auto* pocket = Tessel::BlockShapesController::Pocket(); pocket && !pocket->blockShape) {
            GameObject* go = engine::Instantiate(Template{"Shape_Plus"}, pocket->gameObject());
            go->name = "Shape_Plus";
            auto* shape = go->GetComponent<Tessel::BlockShape>();
            shape->PrepareBlockShape();
            pocket->blockShape = shape;
        }
        rt.Step(2);
    }
};

void BM_CheckBlockShapeCanPlaced12x12HalfFull(benchmark::State& state) {
    HalfFullBoard b;
    for (auto _ : state) benchmark::DoNotOptimize(b.supply->CheckBlockShapeCanPlaced());
}
BENCHMARK(BM_CheckBlockShapeCanPlaced12x12HalfFull);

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
