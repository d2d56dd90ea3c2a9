#pragma once
// An anti-aliased raster for drawing sprites from distance functions. Pixels are kept as
// premultiplied float RGBA while drawing, so layered translucent paint composites
// correctly, and converted to straight-alpha 0xAARRGGBB only at the end.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/PixelBox.h"
#include "engine/Math.h"
#include "engine/Media.h"

namespace art {

using engine::Color;
using engine::Vector2;

/// Hermite smooth step between `e0` and `e1` (either order).
inline float SmoothStep(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

/// The drawing surface every sprite is painted on.
class Canvas {
public:
    /// A transparent canvas of `w` by `h` pixels.
    Canvas(int w, int h) : width_(w), height_(h), px_(static_cast<size_t>(w) * h * 4, 0.0f) {}

    /// Width in pixels.
    int Width() const { return width_; }
    /// Height in pixels.
    int Height() const { return height_; }

    /// Composites straight-alpha colour `c`, scaled by `coverage`, over one pixel.
    void Blend(int x, int y, Color c, float coverage) {
        float a = c.a * coverage;
        if (a <= 0.0f) return;
        float* p = &px_[(static_cast<size_t>(y) * width_ + x) * 4];
        float k = 1.0f - a;
        p[0] = c.r * a + p[0] * k;
        p[1] = c.g * a + p[1] * k;
        p[2] = c.b * a + p[2] * k;
        p[3] = a + p[3] * k;
    }
    /// Removes `amount` (0..1) of whatever is at one pixel.
    void EraseAt(int x, int y, float amount) {
        float* p = &px_[(static_cast<size_t>(y) * width_ + x) * 4];
        float k = 1.0f - std::clamp(amount, 0.0f, 1.0f);
        for (int i = 0; i < 4; ++i) p[i] *= k;
    }
    /// Calls `fn(x, y, centre)` for every pixel centre inside `box`, clipped to the canvas.
    template <class Fn>
    void ForEach(PixelBox box, Fn fn) {
        int x0 = std::max(box.x0, 0), y0 = std::max(box.y0, 0);
        int x1 = std::min(box.x1, width_), y1 = std::min(box.y1, height_);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) fn(x, y, Vector2{x + 0.5f, y + 0.5f});
    }

    /// Calls `fn(x, y, centre, distance)` for the pixels of `box` where `shape` can matter:
    /// within `reachOut` pixels outside its edge and `reachIn` inside. Distance functions
    /// change by at most one per pixel moved, so one sample per 8x8 tile rules out whole
    /// tiles; tiles lying entirely deeper inside than `reachIn` get `kDeep` instead of a
    /// distance, which every caller treats as "fully inside".
    template <class Shape, class Fn>
    void Scan(Shape shape, PixelBox box, float reachOut, float reachIn, Fn fn) {
        constexpr int kTile = 8;
        constexpr float kSlack = kTile * 0.7072f + 1.0f;
        int x0 = std::max(box.x0, 0), y0 = std::max(box.y0, 0);
        int x1 = std::min(box.x1, width_), y1 = std::min(box.y1, height_);
        for (int ty = y0; ty < y1; ty += kTile)
            for (int tx = x0; tx < x1; tx += kTile) {
                int ex = std::min(tx + kTile, x1), ey = std::min(ty + kTile, y1);
                float dc = shape(Vector2{(tx + ex) * 0.5f, (ty + ey) * 0.5f});
                if (dc - kSlack > reachOut) continue;
                bool deep = dc + kSlack < -reachIn;
                for (int y = ty; y < ey; ++y)
                    for (int x = tx; x < ex; ++x) {
                        Vector2 p{x + 0.5f, y + 0.5f};
                        fn(x, y, p, deep ? kDeep : shape(p));
                    }
            }
    }
    /// The distance Scan reports for pixels known to be far inside.
    static constexpr float kDeep = -1e9f;

    /// Fills `shape` (a distance function) with `paint(point) -> Color`, edges anti-aliased.
    template <class Shape, class Paint>
    void Fill(Shape shape, Paint paint, PixelBox box = {}) {
        Scan(shape, box, 0.5f, 0.5f, [&](int x, int y, Vector2 p, float d) {
            float cov = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cov > 0.0f) Blend(x, y, paint(p), cov);
        });
    }
    /// Fills `shape` with one colour.
    template <class Shape>
    void Fill(Shape shape, Color c, PixelBox box = {}) {
        Fill(shape, [c](Vector2) { return c; }, box);
    }
    /// Fills `shape` with `paint` behind an edge feathered over `feather` pixels each side.
    template <class Shape, class Paint>
    void FillSoft(Shape shape, Paint paint, float feather, PixelBox box = {}) {
        Scan(shape, box, feather, feather, [&](int x, int y, Vector2 p, float d) {
            float cov = 1.0f - SmoothStep(-feather, feather, d);
            if (cov > 0.0f) Blend(x, y, paint(p), cov);
        });
    }
    /// A soft shadow of `shape` moved by `offset`, blurred over `blur` pixels.
    template <class Shape>
    void Shadow(Shape shape, Color c, float blur, Vector2 offset = {}, PixelBox box = {}) {
        auto moved = [&](Vector2 p) { return shape(p - offset); };
        Scan(moved, box, blur, blur, [&](int x, int y, Vector2, float d) {
            float cov = 1.0f - SmoothStep(-blur, blur, d);
            if (cov > 0.0f) Blend(x, y, c, cov);
        });
    }
    /// A glow fading out over `radius` pixels beyond the edge of `shape` (solid inside).
    template <class Shape>
    void Glow(Shape shape, Color c, float radius, PixelBox box = {}) {
        Scan(shape, box, radius, 0.0f, [&](int x, int y, Vector2, float d) {
            float t = std::clamp(1.0f - d / radius, 0.0f, 1.0f);
            float cov = std::min(t * t * t, 1.0f);
            if (cov > 0.0f) Blend(x, y, c, cov);
        });
    }
    /// Shading inside `shape` as if it were lit from `lightDir` (the direction the light
    /// comes from): edges facing the light brighten, the others darken, over a rim
    /// `width` pixels deep.
    template <class Shape>
    void Bevel(Shape shape, float width, float light, float shade, Vector2 lightDir = {-0.6f, -0.8f},
               PixelBox box = {}) {
        Scan(shape, box, 0.5f, width, [&](int x, int y, Vector2 p, float d) {
            if (d >= 0.5f || d < -width) return;
            float cov = std::clamp(0.5f - d, 0.0f, 1.0f);
            constexpr float h = 0.5f;
            Vector2 n{shape(p + Vector2{h, 0}) - shape(p - Vector2{h, 0}), shape(p + Vector2{0, h}) - shape(p - Vector2{0, h})};
            float len = std::sqrt(n.x * n.x + n.y * n.y);
            if (len < 1e-6f) return;
            float facing = (n.x * lightDir.x + n.y * lightDir.y) / len;
            float t = std::clamp(-d / width, 0.0f, 1.0f);
            float slope = (1.0f - t) * (1.0f - t);
            float v = facing * slope;
            if (v > 0)
                Blend(x, y, Color{1, 1, 1, 1}, cov * v * light);
            else
                Blend(x, y, Color{0, 0, 0, 1}, cov * -v * shade);
        });
    }
    /// A shadow cast inside `shape` by its own edge, as if the shape were a hollow
    /// lit from the opposite of `offset`.
    template <class Shape>
    void InnerShadow(Shape shape, Color c, float blur, Vector2 offset, PixelBox box = {}) {
        float reach = std::sqrt(offset.x * offset.x + offset.y * offset.y) + blur;
        Scan(shape, box, 0.5f, reach, [&](int x, int y, Vector2 p, float d) {
            if (d == kDeep) return;
            float cov = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cov <= 0.0f) return;
            float s = SmoothStep(-blur, blur, shape(p - offset));
            if (s > 0.0f) Blend(x, y, c, cov * s);
        });
    }
    /// Cuts `shape` out of what is drawn (anti-aliased), leaving transparency.
    template <class Shape>
    void Erase(Shape shape, PixelBox box = {}) {
        Scan(shape, box, 0.5f, 0.5f, [&](int x, int y, Vector2, float d) {
            float cov = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cov > 0.0f) EraseAt(x, y, cov);
        });
    }

    /// The picture a painter would give for base colour `c`, from its pictures for black
    /// (`zero`) and white (`one`). Valid for painters whose every colour is an affine
    /// function of the base colour (lightened, darkened, mixed with fixed colours) and
    /// whose alphas do not depend on it; then the composite is affine in it too.
    static Canvas Tint(const Canvas& zero, const Canvas& one, Color c);

    /// Copies the pixels of `src` (same size) inside `box` over this canvas's, replacing them.
    void Paste(const Canvas& src, PixelBox box);

    /// The finished image, straight alpha.
    engine::Pixmap ToPixmap() const;

private:
    int width_;
    int height_;
    std::vector<float> px_;
};

/// A paint that blends `c0` at `a` to `c1` at `b` along the line between them.
inline auto Linear(Vector2 a, Vector2 b, Color c0, Color c1) {
    Vector2 d = b - a;
    float inv = 1.0f / std::max(d.x * d.x + d.y * d.y, 1e-6f);
    return [=](Vector2 p) {
        float t = std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) * inv, 0.0f, 1.0f);
        return Color::Lerp(c0, c1, t);
    };
}
/// A paint that blends `c0` at `centre` to `c1` at `radius` and beyond.
inline auto Radial(Vector2 centre, float radius, Color c0, Color c1) {
    return [=](Vector2 p) {
        Vector2 q = p - centre;
        float t = std::clamp(std::sqrt(q.x * q.x + q.y * q.y) / radius, 0.0f, 1.0f);
        return Color::Lerp(c0, c1, t);
    };
}

}  // namespace art
