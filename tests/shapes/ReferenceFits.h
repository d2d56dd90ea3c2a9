#pragma once
// The feasibility geometry as written, for the tests and the benchmarks to hold the game's
// check to: a hidden copy of the shape under the checker, its first block put on every free
// cell in turn, every block point-tested against all hit areas of the scene.
#include <algorithm>
#include <vector>

#include "core/Block.h"
#include "core/GamePlay.h"
#include "engine/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Physics2D.h"
#include "shapes/BlockShape.h"

namespace shapes_test {

/// The geometry as written: copy, anchor, point tests.
inline bool ReferenceFits(Tessel::BlockShape& shape, engine::Transform& checker, bool allowRotation) {
    using namespace engine;
    using Tessel::Block;
    GameObject* copy = engine::Instantiate(shape.gameObject(), checker.gameObject());
    Transform* t = copy->transform();
    t->SetPosition({0, 0, 0});
    t->SetWorldRotationZ(0);
    t->SetLocalScale(Vector3::one());
    t->SetLocalEulerAngles(shape.transform()->localEulerAngles());
    std::vector<Transform*> blocks;
    for (int i = 0; i < copy->childCount(); ++i)
        if (copy->GetChild(i)->activeSelf()) {
            blocks.push_back(copy->GetChild(i)->transform());
            if (auto* img = copy->GetChild(i)->GetComponent<Image>()) img->SetEnabled(false);
        }
    std::vector<float> turns = allowRotation ? std::vector<float>{0, 90, 180, 270}
                                             : std::vector<float>{shape.transform()->localEulerAngles().z};
    bool fits = false;
    auto* gp = Tessel::GamePlay::Existing();
    for (float z : turns) {
        if (fits || blocks.empty()) break;
        t->SetLocalEulerAngles({0, 0, z});
        for (auto& row : gp->allRows) {
            for (auto& cell : row) {
                if (!cell || !cell->isAvailable) continue;
                const Vector3 at = cell->transform()->position();
                t->SetPosition(at + (t->position() - blocks[0]->position()));
                std::vector<Block*> hits;
                for (Transform* b : blocks) {
                    const Vector3 p = b->position();
                    Collider2D* area = Physics2D::OverlapPoint({p.x, p.y});
                    Block* hit = area ? area->GetComponent<Block>() : nullptr;
                    if (!hit || !hit->isAvailable || std::find(hits.begin(), hits.end(), hit) != hits.end()) break;
                    hits.push_back(hit);
                }
                if (hits.size() == blocks.size()) {
                    fits = true;
                    break;
                }
            }
            if (fits) break;
        }
    }
    engine::DestroyImmediate(copy);
    return fits;
}

}  // namespace shapes_test
