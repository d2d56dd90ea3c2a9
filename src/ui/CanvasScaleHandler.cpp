/*
 * Chooses how the canvas scales from the screen's shape, and redoes it when the size differs from
 * the one last applied.
 */
#include "ui/CanvasScaleHandler.h"

#include "engine/Runtime.h"
#include "engine/ui/Layout.h"

namespace Tessel {

float CanvasScaleHandler::MatchFor(float width, float height, engine::Vector2 reference) {
    if (width <= 0 || height <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
    // The default design is 0.5625 wide per unit of height: 1080 × 2400 (0.45) gives 0, while 1920
    // × 1080 or an exact match gives 1.
    return width / height < reference.x / reference.y ? 0.0f : 1.0f;
}

void CanvasScaleHandler::Awake() { Apply(); }

void CanvasScaleHandler::Update() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (rt && (rt->screenWidth() != width_ || rt->screenHeight() != height_)) Apply();
}

void CanvasScaleHandler::Apply() {
    engine::Runtime* rt = engine::Runtime::Current();
    engine::CanvasScaler* scaler = GetComponent<engine::CanvasScaler>();
    // Returning before the size is stored lets Update try again on later frames.
    if (!rt || !scaler) return;
    width_ = rt->screenWidth();
    height_ = rt->screenHeight();
    const engine::Vector2 ref = scaler->referenceResolution;
    scaler->matchWidthOrHeight = MatchFor(static_cast<float>(width_), static_cast<float>(height_), ref);
    scaler->maxAspect = ref.y > 0 ? ref.x / ref.y : 0.0f;
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->Fit();
}

}  // namespace Tessel
