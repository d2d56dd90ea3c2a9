#pragma once
// Draws a scene through a renderer: every active image, text and sprite in hierarchy order
// (root canvases ordered by sortingOrder), mapped to the screen by the main camera.
#include "engine/Backends.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Scene;
class Text;

struct DrawStats {
    int images = 0;
    int texts = 0;
    int sprites = 0;
};

/// Draws one frame of `scene` into `renderer` for a screen of `width` × `height` pixels.
DrawStats DrawScene(Scene& scene, IRenderer& renderer, int width, int height);

/// How a text element lays out in its box on the current screen (pixels), for overflow checks.
TextLayoutResult LayoutTextElement(const Text& text, IFontMetrics& fonts);

}  // namespace engine
