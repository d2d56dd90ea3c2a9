/*
 * Finds the hit areas under a world point. Enabling a collider enters it in one shared list and
 * disabling takes it out; a query asks the listed areas in turn, each testing the point in its own
 * local space, then sorts the hits by hierarchy position. The single-result query takes the last
 * of that order.
 */
#include "engine/ui/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Statics.h"

namespace engine {

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
    const Vector3 local = transform()->InverseTransformPoint({world.x, world.y, 0});
    // The small margin keeps points on the edge inside despite rounding: with size.x 1 and offset
    // 0, local.x up to 0.5001 still counts.
    const float eps = 1e-4f;
    return std::fabs(local.x - offset.x) <= size.x * 0.5f + eps && std::fabs(local.y - offset.y) <= size.y * 0.5f + eps;
}

bool CircleCollider2D::OverlapPoint(Vector2 world) const {
    const Vector3 local = transform()->InverseTransformPoint({world.x, world.y, 0});
    const float dx = local.x - offset.x, dy = local.y - offset.y;
    return dx * dx + dy * dy <= radius * radius;
}

namespace {
// Enabled areas, kept as they are switched on and off so queries need not walk the scene.
Static<std::vector<Collider2D*>> gColliders;

// Sibling indices from the root down to the object. Vectors compare element by element, so a
// parent {0,2} sorts before its child {0,2,0}, and that child before the parent's next sibling
// {0,3}.
std::vector<int> HierarchyPath(const GameObject* g) {
    std::vector<int> path;
    for (; g; g = g->parent()) path.push_back(g->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}
}  // namespace

void Collider2D::OnEnable() { gColliders->push_back(this); }

void Collider2D::OnDisable() {
    auto& v = gColliders.get();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 world) {
    std::vector<Collider2D*> hits;
    for (Collider2D* c : gColliders.get())
        if (c->isActiveAndEnabled() && c->OverlapPoint(world)) hits.push_back(c);
    if (hits.size() > 1)
        std::sort(hits.begin(), hits.end(), [](Collider2D* a, Collider2D* b) {
            return HierarchyPath(a->gameObject()) < HierarchyPath(b->gameObject());
        });
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 world) {
    std::vector<Collider2D*> hits = OverlapPointAll(world);
    return hits.empty() ? nullptr : hits.back();
}

}  // namespace engine
