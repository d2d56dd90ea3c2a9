#include "engine/web/WebCanvas.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(void, tessel_show_on_canvas, (const uint8_t* rgba, int width, int height), {
    const canvas = Module.canvas;
    let s = Module.tesselSoftware;
    if (!s || s.canvas !== canvas) s = Module.tesselSoftware = { canvas: canvas, ctx: canvas.getContext('2d') };
    if (!s.ctx) return;
    if (!s.image || s.image.width !== width || s.image.height !== height) {
        s.image = s.ctx.createImageData(width, height);
        s.words = new Uint32Array(s.image.data.buffer);
    }
    s.image.data.set(HEAPU8.subarray(rgba, rgba + width * height * 4));
    // The frame's own alpha says nothing here: the canvas shows it as it stands.
    const words = s.words;
    for (let i = 0, n = words.length; i < n; ++i) words[i] |= 0xff000000;
    s.ctx.putImageData(s.image, 0, 0);
});
// clang-format on

}  // namespace

namespace engine::web {

void ShowOnCanvas(const uint8_t* rgba, int width, int height) { tessel_show_on_canvas(rgba, width, height); }

}  // namespace engine::web
