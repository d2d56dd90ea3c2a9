/*
 * Recolours a canvas from two renders, copies regions between canvases and converts the result to
 * final pixels.
 */
#include "art/Canvas.h"

namespace art {

Canvas Canvas::Tint(const Canvas& zero, const Canvas& one, Color c) {
    Canvas out(zero.width_, zero.height_);
    // Alpha's factor is 0, so it comes from `zero` unchanged. A red of 0.2 in `zero` and 0.6 in
    // `one` gives 0.4 for c.r 0.5.
    const float k[4] = {c.r, c.g, c.b, 0.0f};
    for (size_t i = 0, n = out.px_.size(); i < n; ++i) out.px_[i] = zero.px_[i] + (one.px_[i] - zero.px_[i]) * k[i & 3];
    return out;
}

void Canvas::Paste(const Canvas& src, PixelBox box) {
    int x0 = std::max(box.x0, 0), y0 = std::max(box.y0, 0);
    int x1 = std::min({box.x1, width_, src.width_}), y1 = std::min({box.y1, height_, src.height_});
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            for (int i = 0; i < 4; ++i) {
                size_t at = (static_cast<size_t>(y) * width_ + x) * 4 + i;
                px_[at] = src.px_[(static_cast<size_t>(y) * src.width_ + x) * 4 + i];
            }
}

engine::Pixmap Canvas::ToPixmap() const {
    engine::Pixmap out(width_, height_);
    auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    for (size_t i = 0, n = out.pixels.size(); i < n; ++i) {
        const float* p = &px_[i * 4];
        uint32_t a = byte(p[3]);
        // Alpha below half a step of 255 rounds to 0 and stops here, which also keeps the division
        // below from meeting zero.
        if (a == 0) {
            out.pixels[i] = 0;
            continue;
        }
        // Undoes the premultiplication: 0.25 at alpha 0.5 becomes 0.5, stored as 128.
        float inv = 1.0f / p[3];
        out.pixels[i] = a << 24 | byte(p[0] * inv) << 16 | byte(p[1] * inv) << 8 | byte(p[2] * inv);
    }
    return out;
}

}  // namespace art
