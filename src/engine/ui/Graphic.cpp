/*
 * Works out a graphic's inherited opacity, tests screen points against its box through the main
 * camera, and sizes images to their sprite.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/Layout.h"

namespace engine {

float Graphic::EffectiveAlpha() const {
    float a = color.a;
    for (const GameObject* g = gameObject(); g; g = g->parent())
        if (auto* cg = g->GetComponent<CanvasGroup>()) a *= cg->alpha;
    return a;
}

bool Graphic::ContainsScreenPoint(Vector2 screen) const {
    const RectTransform* rt = rectTransform();
    const Camera* cam = Camera::main();
    if (!rt || !cam) return false;
    const Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    // Testing in local space lets the plain rectangle test hold for moved, scaled or rotated
    // elements.
    const Vector3 local = rt->InverseTransformPoint(world);
    return rt->rect().Contains({local.x, local.y});
}

void Image::SetNativeSize() {
    if (!sprite) return;
    if (RectTransform* rt = rectTransform()) rt->SetSizeDelta({sprite->rect.width, sprite->rect.height});
}

}  // namespace engine
