#include "ui/CanvasScaleHandler.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/ui/Layout.h"

namespace Tessel {

float CanvasScaleHandler::MatchFor(float width, float height) {
    const float shorter = std::min(width, height);
    if (shorter <= 0) return 1.0f;
    const float ratio = std::max(width, height) / shorter;
    return ratio < kLongScreenRatio ? 1.0f : 0.5f;
}

void CanvasScaleHandler::Awake() {
    engine::Runtime* rt = engine::Runtime::Current();
    engine::CanvasScaler* scaler = GetComponent<engine::CanvasScaler>();
    if (!rt || !scaler) return;
    scaler->matchWidthOrHeight = MatchFor(static_cast<float>(rt->screenWidth()), static_cast<float>(rt->screenHeight()));
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->Fit();
}

}  // namespace Tessel
