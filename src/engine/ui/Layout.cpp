/*
 * Converts between screen pixels, world units and layout units, and places interface boxes with
 * the result. A root canvas takes its scale factor and box from the main camera's pixel rectangle;
 * FillView then reads both to reach past that box, so it depends on the canvas having been fitted.
 * Grids need only their own box and their active children. Layout is redone in LateUpdate, which
 * is how a new screen size takes effect.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace engine {

// ---------------------------------------------------------------- Camera

Camera* Camera::main() {
    Scene* s = Scene::Current();
    return s ? s->FindObjectOfType<Camera>() : nullptr;
}

Rect Camera::PixelRect() const {
    Runtime* rt = Runtime::Current();
    // Without a runtime, a 1080 by 1920 portrait screen is assumed.
    const float w = rt ? static_cast<float>(rt->screenWidth()) : 1080.0f;
    const float h = rt ? static_cast<float>(rt->screenHeight()) : 1920.0f;
    return {viewport.x * w, viewport.y * h, viewport.width * w, viewport.height * h};
}

float Camera::aspect() const {
    const Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

// The centre of the viewport maps to the camera's position. With size 5 on a 1080 by 1920 screen
// the view is 5.625 by 10 units, so the right edge lies 2.8125 from the centre. An empty viewport
// gives the centre instead of dividing by zero.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Rect r = PixelRect();
    const float viewH = 2 * orthographicSize, viewW = viewH * aspect();
    const Vector3 c = transform()->position();
    const float nx = r.width > 0 ? (screen.x - r.x) / r.width : 0.5f;
    const float ny = r.height > 0 ? (screen.y - r.y) / r.height : 0.5f;
    return {c.x + (nx - 0.5f) * viewW, c.y + (ny - 0.5f) * viewH, 0};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Rect r = PixelRect();
    const float viewH = 2 * orthographicSize, viewW = viewH * aspect();
    const Vector3 c = transform()->position();
    return {r.x + ((world.x - c.x) / viewW + 0.5f) * r.width, r.y + ((world.y - c.y) / viewH + 0.5f) * r.height, world.z};
}

// ---------------------------------------------------------------- Canvas

float CanvasScaler::ScaleFactorFor(float w, float h) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1;
    const float lw = std::log2(w / referenceResolution.x);
    const float lh = std::log2(h / referenceResolution.y);
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms treats doubling and halving as equal and opposite. Twice the reference
    // width at the reference height gives lw = 1 and lh = 0, so a match of 0.5 yields 2^0.5, about
    // 1.41.
    return std::exp2(lw + (lh - lw) * m);
}

void Canvas::Fit() {
    RectTransform* rt = rectTransform();
    const Camera* cam = Camera::main();
    if (!rt || !cam || gameObject()->parent()) return;  // nested canvases follow their parent
    const Rect px = cam->PixelRect();
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    scaleFactor = scaler ? scaler->ScaleFactorFor(px.width, px.height) : 1.0f;
    Vector2 size{px.width / scaleFactor, px.height / scaleFactor};
    // Only the width is cut, so the box still fills the view's height. A 1920 by 1080 screen at
    // factor 0.5625 gives about 3413 by 1920; a maxAspect of 0.5625 narrows that to 1080.
    if (scaler && scaler->maxAspect > 0) size.x = std::min(size.x, size.y * scaler->maxAspect);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    // Makes the box as tall as the view: 1920 layout units at orthographic size 5 give 10 / 1920
    // world units each.
    const float worldPerUnit = size.y > 0 ? 2 * cam->orthographicSize / size.y : 1.0f;
    const Vector3 c = cam->transform()->position();
    // A world position can be used as a local one because only canvases without a parent get here.
    rt->SetLocalPosition({c.x, c.y, 0});
    rt->SetLocalEulerAngles({0, 0, 0});
    rt->SetLocalScale({worldPerUnit, worldPerUnit, worldPerUnit});
}

void Canvas::LateUpdate() { Fit(); }

Vector2 Canvas::ViewSize() const {
    const Camera* cam = Camera::main();
    // Uses the factor stored by the last Fit, and also avoids dividing by zero.
    if (!cam || scaleFactor <= 0) return {0, 0};
    const Rect px = cam->PixelRect();
    return {px.width / scaleFactor, px.height / scaleFactor};
}

void FillView::Apply() {
    RectTransform* rt = rectTransform();
    GameObject* root = gameObject()->parent();
    while (root && root->parent()) root = root->parent();
    const Canvas* canvas = root ? root->GetComponent<Canvas>() : nullptr;
    if (!rt || !canvas || !root->rectTransform()) return;
    const Rect box = root->rectTransform()->rect();
    const Vector2 view = canvas->ViewSize();
    // Half the surplus goes on each side: a view 3413 wide over a box of 1080 adds about 1167 left
    // and right. A box at least as large as the view adds nothing.
    const Vector2 extra{std::max(0.0f, (view.x - box.width) / 2), std::max(0.0f, (view.y - box.height) / 2)};
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({-extra.x, -extra.y});
    rt->SetOffsetMax({extra.x, extra.y});
}

// ---------------------------------------------------------------- GridLayoutGroup

void GridLayoutGroup::SetLayout() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    std::vector<RectTransform*> items;
    for (int i = 0; i < gameObject()->childCount(); ++i) {
        GameObject* ch = gameObject()->GetChild(i);
        // Skipped children take no cell, so the rest close up without gaps.
        if (ch->activeSelf() && ch->rectTransform()) items.push_back(ch->rectTransform());
    }
    if (items.empty()) return;
    const Rect box = rt->rect();
    const float availW = box.width - paddingLeft - paddingRight;
    const float availH = box.height - paddingTop - paddingBottom;
    const int n = static_cast<int>(items.size());
    int cols;
    // A fixed row count divides rounding up: 7 items in 3 rows need 3 columns. The flexible case
    // adds one spacing because the last cell has none after it: width 320, cells 100 and spacing
    // 10 give 330 / 110 = 3. The small term keeps float error from losing a column that just fits.
    if (constraint == Constraint::FixedColumnCount) cols = std::max(1, constraintCount);
    else if (constraint == Constraint::FixedRowCount) cols = (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
    else cols = std::max(1, static_cast<int>(std::floor((availW + spacing.x) / (cellSize.x + spacing.x) + 1e-4f)));
    // Unused columns would widen the block and shift a short single row away from its alignment.
    cols = std::min(cols, n);
    const int rows = (n + cols - 1) / cols;
    const float blockW = cols * cellSize.x + (cols - 1) * spacing.x;
    const float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
    const float startX = paddingLeft + (availW - blockW) * childAlignment.x;
    // startY runs down from the top while childAlignment.y runs up, hence the inversion: 1 puts no
    // slack above the block, 0 puts it all there.
    const float startY = paddingTop + (availH - blockH) * (1 - childAlignment.y);
    for (int i = 0; i < n; ++i) {
        RectTransform* item = items[static_cast<size_t>(i)];
        const int c = i % cols, r = i / cols;
        item->SetAnchors({0, 1}, {0, 1});
        item->SetSizeDelta(cellSize);
        const Vector2 pv = item->pivot();
        const float left = startX + c * (cellSize.x + spacing.x);
        const float top = startY + r * (cellSize.y + spacing.y);
        // The position is that of the pivot, from the box's top-left corner with y upwards. A
        // first cell of 100 by 100 with a centred pivot and no offset lands at (50, -50).
        item->SetAnchoredPosition({left + pv.x * cellSize.x, -(top + (1 - pv.y) * cellSize.y)});
    }
}

}  // namespace engine
