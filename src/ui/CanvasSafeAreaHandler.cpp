/*
 * Checks once, on waking, whether the safe area stops short of the screen's top, and applies the
 * designer's offsets if so.
 */
#include "ui/CanvasSafeAreaHandler.h"

#include "engine/RectTransform.h"
#include "engine/Runtime.h"

namespace Tessel {

float CanvasSafeAreaHandler::TopInset(float screenHeight, const engine::Rect& safeAreaFromBottom) {
    return screenHeight - (safeAreaFromBottom.y + safeAreaFromBottom.height);
}

void CanvasSafeAreaHandler::Awake() {
    engine::Runtime* rt = engine::Runtime::Current();
    engine::RectTransform* rect = rectTransform();
    if (!rt || !rect) return;
    const int w = rt->screenWidth();
    const int h = rt->screenHeight();
    // The platform measures from the top-left corner; turn it the other way up.
    engine::Rect safe = rt->platform().SafeArea(w, h);
    // With h = 2000 and a safe area at y = 100, 1900 high, y becomes 0 and the top inset 100.
    safe.y = static_cast<float>(h) - (safe.y + safe.height);
    if (TopInset(static_cast<float>(h), safe) <= 0) return;
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
}

}  // namespace Tessel
