/*
 * Turns a scene into triangle lists and text runs for an IRenderer, in painter's order. DrawScene
 * opens the frame, derives one world-to-window mapping from the main camera, fills the margins
 * outside the viewport and sends the sorted roots through Walk, which multiplies group alpha on
 * the way down and picks a drawing helper by component kind. The helpers share one Frame by
 * reference, so the mapping must be set before the walk, and the statistics gather in one place.
 * LayoutTextElement builds its layout request through the same helper as the drawing, without
 * drawing anything.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {

namespace {

// State of one DrawScene call. It borrows the renderer and camera, so it must not outlive that
// call.
struct Frame {
    IRenderer& r;
    const Camera& cam;
    int w, h;
    DrawStats stats;
    // World → window pixels is one scale and offset per axis for the whole frame.
    float sx = 1, ox = 0, sy = 1, oy = 0;
};

// Projects two world points and takes their difference as the scale, which holds only for a view
// without rotation or perspective.
void PrepareMapping(Frame& f) {
    const Vector3 a = f.cam.WorldToScreenPoint({0, 0, 0});
    const Vector3 b = f.cam.WorldToScreenPoint({1, 1, 0});
    f.sx = b.x - a.x;
    f.ox = a.x;
    // Screen y grows upward and window y downward, hence the minus sign. With h = 720, the world
    // origin at screen y 360 and 100 pixels per unit, sy is -100 and oy is 360, so world y 1 lands
    // on row 260.
    f.sy = -(b.y - a.y);
    f.oy = static_cast<float>(f.h) - a.y;
}

/// World point → window pixels (origin top-left).
inline Vector2 ToWindow(const Frame& f, Vector3 world) { return {f.ox + world.x * f.sx, f.oy + world.y * f.sy}; }

uint32_t Argb(Color c, float alpha) { return c.WithAlpha(c.a * alpha).ToARGB(); }

/// Emits a quad given by local corners (x0,y0)-(x1,y1) and texture coordinates.
void Quad(std::vector<Vertex>& out, const Frame& f, const Matrix4x4& m, float x0, float y0, float x1, float y1, float u0,
          float v0, float u1, float v1, uint32_t argb) {
    const Vector2 a = ToWindow(f, m.MultiplyPoint({x0, y0, 0}));  // bottom-left
    const Vector2 b = ToWindow(f, m.MultiplyPoint({x1, y0, 0}));  // bottom-right
    const Vector2 c = ToWindow(f, m.MultiplyPoint({x1, y1, 0}));  // top-right
    const Vector2 d = ToWindow(f, m.MultiplyPoint({x0, y1, 0}));  // top-left
    // Local y grows upward while v0 is the top of the image, so the bottom corners a and b take
    // v1.
    const Vertex va{a.x, a.y, u0, v1, argb}, vb{b.x, b.y, u1, v1, argb}, vc{c.x, c.y, u1, v0, argb}, vd{d.x, d.y, u0, v0, argb};
    // Two triangles share the diagonal a-c; there is no index list, so both of its ends are
    // repeated.
    out.insert(out.end(), {va, vb, vc, va, vc, vd});
}

struct UV {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // v0 is the top of the sprite
};

// Divides the sprite's pixel rectangle by the texture size: a sprite 32 wide at x 64 in a texture
// 256 wide gives u from 0.25 to 0.375. Without a usable texture the default full range is
// returned.
UV SpriteUV(const Sprite* s) {
    if (!s || !s->texture || s->texture->width == 0) return {};
    const float tw = static_cast<float>(s->texture->width), th = static_cast<float>(s->texture->height);
    return {s->rect.x / tw, s->rect.y / th, (s->rect.x + s->rect.width) / tw, (s->rect.y + s->rect.height) / th};
}

// Builds up to nine quads: corners keep their border size, edges stretch one way and the centre
// both ways. The sprite must have a texture, since its size is read unchecked. Borders come as
// left, bottom, right, top.
void DrawSliced(std::vector<Vertex>& out, const Frame& f, const Matrix4x4& m, Rect r, const Sprite& s, float ppuMul,
                uint32_t argb) {
    const UV uv = SpriteUV(&s);
    const float tw = static_cast<float>(s.texture->width), th = static_cast<float>(s.texture->height);
    float bl = s.border[0] / ppuMul, bb = s.border[1] / ppuMul, br = s.border[2] / ppuMul, bt = s.border[3] / ppuMul;
    // Shrink the borders proportionally when the box is smaller than both together.
    if (bl + br > r.width && bl + br > 0) {
        // Borders of 30 and 30 in a box 40 wide give k = 2/3, so each becomes 20 and the middle
        // column has no width.
        const float k = r.width / (bl + br);
        bl *= k;
        br *= k;
    }
    if (bb + bt > r.height && bb + bt > 0) {
        const float k = r.height / (bb + bt);
        bb *= k;
        bt *= k;
    }
    const float xs[4] = {r.x, r.x + bl, r.x + r.width - br, r.x + r.width};
    const float ys[4] = {r.y, r.y + bb, r.y + r.height - bt, r.y + r.height};
    // The texture cuts use the unshrunk borders, so a squeezed corner still shows its whole
    // artwork.
    const float us[4] = {uv.u0, uv.u0 + s.border[0] / tw, uv.u1 - s.border[2] / tw, uv.u1};
    // Texture v runs downward: the bottom of the box is the sprite's bottom row.
    const float vs[4] = {uv.v1, uv.v1 - s.border[1] / th, uv.v0 + s.border[3] / th, uv.v0};
    // Borders that meet (a pill) leave the middle band no texels of its own: it stretches the
    // one texel where they meet, which is what sampling there shows, as a whole-texel rectangle
    // the renderer can copy (or fill) instead of a zero-width span it must rasterise.
    const auto middle = [](float from, float to, float size, float first, float last) {
        if (std::fabs(to - from) * size >= 0.5f) return std::pair{from, to};
        // The clamp keeps the texel inside the sprite's own rectangle, away from neighbours in a
        // shared texture. Borders of 32 and 32 in a sprite filling a 64-pixel texture meet at 0.5,
        // so the texel is 32 and the span becomes 32/64 to 33/64.
        const float texel = std::clamp(std::round(std::min(from, to) * size), first * size, last * size - 1);
        return std::pair{texel / size, (texel + 1) / size};
    };
    const auto [mu0, mu1] = middle(us[1], us[2], tw, uv.u0, uv.u1);
    // vs runs from bottom to top, so index 2 is the upper cut and goes first to give a top, bottom
    // pair.
    const auto [mvTop, mvBottom] = middle(vs[2], vs[1], th, uv.v0, uv.v1);
    const float cu[3][2] = {{us[0], us[1]}, {mu0, mu1}, {us[2], us[3]}};
    const float cv[3][2] = {{vs[1], vs[0]}, {mvTop, mvBottom}, {vs[3], vs[2]}};  // top, bottom texels
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // A zero border, or a box used up by its borders, leaves bands without area; they add
            // no triangles.
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            Quad(out, f, m, xs[i], ys[j], xs[i + 1], ys[j + 1], cu[i][0], cv[j][0], cu[i][1], cv[j][1], argb);
        }
}

// Builds a pie slice as triangles around the box's centre. Angles are measured in a unit square
// that is then stretched to the box, so 45 degrees points at a corner even when the box is not
// square.
void DrawRadial(std::vector<Vertex>& out, const Frame& f, const Matrix4x4& m, Rect r, UV uv, float amount, int origin,
                bool clockwise, uint32_t argb) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    // Start angle by origin: 0 bottom, 1 right, 2 top, 3 left (angles in the box's own frame).
    const float startDeg[4] = {-90, 0, 90, 180};
    const float start = startDeg[std::clamp(origin, 0, 3)] * kDeg2Rad;
    // Positive angles turn counterclockwise because local y points up. Origin 2, clockwise, amount
    // 0.25 starts at 90 degrees and sweeps -90, filling the top right quarter.
    const float sweep = amount * 2 * kPi * (clockwise ? -1.0f : 1.0f);
    // A full turn gets 64 steps and a quarter 16; a thin slice still gets 4.
    const int segments = std::max(4, static_cast<int>(64 * amount));
    auto edge = [&](float ang) {
        // Where a ray from the centre at `ang` leaves the unit square [-0.5, 0.5]².
        const float dx = std::cos(ang), dy = std::sin(ang);
        // Dividing by the larger component puts the point on the square's edge: at 45 degrees both
        // components and t are about 0.707, which gives (0.5, 0.5).
        const float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
        return Vector2{dx * t, dy * t};
    };
    auto vertex = [&](Vector2 n) {
        const float lx = r.x + (n.x + 0.5f) * r.width, ly = r.y + (n.y + 0.5f) * r.height;
        const Vector2 p = ToWindow(f, m.MultiplyPoint({lx, ly, 0}));
        return Vertex{p.x, p.y, uv.u0 + (n.x + 0.5f) * (uv.u1 - uv.u0), uv.v1 - (n.y + 0.5f) * (uv.v1 - uv.v0), argb};
    };
    // Angles along the sweep, with the square's corners added so the fan follows its edges.
    std::vector<float> angles;
    for (int i = 0; i <= segments; ++i) angles.push_back(start + sweep * static_cast<float>(i) / segments);
    // The start lies between -90 and 180 degrees and the sweep adds at most 360 either way, so
    // angles stay within -450 to 540; these k reach from -675 to 765. Without the corners, a step
    // passing over one would cut it off.
    for (int k = -8; k <= 8; ++k) {
        const float corner = (45.0f + 90.0f * k) * kDeg2Rad;
        const float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
        if (corner > lo && corner < hi) angles.push_back(corner);
    }
    // Sorting slots the corners in and makes clockwise sweeps run upward too, so each neighbouring
    // pair bounds one triangle.
    std::sort(angles.begin(), angles.end());
    const Vertex centre = vertex({0, 0});
    for (size_t i = 0; i + 1 < angles.size(); ++i) out.insert(out.end(), {centre, vertex(edge(angles[i])), vertex(edge(angles[i + 1]))});
}

// Draws one UI image with a single DrawTriangles call. Without a sprite or texture it passes null,
// as the viewport bars do.
void DrawImage(Frame& f, const Image& img, const RectTransform& rt, float alpha) {
    const Sprite* s = img.sprite.get();
    Rect r = rt.rect();
    if (r.width <= 0 || r.height <= 0) return;
    const Matrix4x4& m = rt.localToWorldMatrix();
    const uint32_t argb = Argb(img.color * img.tint, alpha);
    // The top byte is alpha; an image that comes to zero there is neither drawn nor counted.
    if ((argb >> 24) == 0) return;
    if (img.preserveAspect && s && s->rect.height > 0) {
        const float aspect = s->rect.width / s->rect.height;
        // The box is cut down on the axis with room to spare, and the pivot shares out the gap. A
        // square sprite in a 200 by 100 box gives w = 100, and pivot x 0.5 moves it right by 50.
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r.x += (r.width - w) * rt.pivot().x;
            r.width = w;
        } else {
            const float h = r.width / aspect;
            r.y += (r.height - h) * rt.pivot().y;
            r.height = h;
        }
    }
    static std::vector<Vertex> v;  // reused: one image at a time on the main loop
    // Clearing keeps the capacity but ends the life of the previous image's vertices, so a
    // renderer must not hold on to the pointer it was given.
    v.clear();
    const UV uv = SpriteUV(s);
    // DrawSliced divides by the texture size, so a texture is required here. A Sliced image
    // without borders ends up as the plain quad below.
    const bool sliced = img.type == Image::Type::Sliced && s && s->texture &&
                        (s->border[0] > 0 || s->border[1] > 0 || s->border[2] > 0 || s->border[3] > 0);
    if (sliced) {
        DrawSliced(v, f, m, r, *s, 1.0f, argb);
    } else if (img.type == Image::Type::Filled) {
        const float a = std::clamp(img.fillAmount, 0.0f, 1.0f);
        if (img.fillMethod == Image::FillMethod::Horizontal) {
            const bool fromRight = img.fillOrigin == 1;
            const float x0 = fromRight ? r.x + r.width * (1 - a) : r.x, x1 = fromRight ? r.x + r.width : r.x + r.width * a;
            // Position and texture are trimmed by the same fraction, so the picture is uncovered,
            // not squeezed. At a = 0.25 from the right in a box 200 wide, x0 is r.x + 150 and u0
            // lies three quarters of the way to uv.u1.
            const float u0 = fromRight ? uv.u0 + (uv.u1 - uv.u0) * (1 - a) : uv.u0;
            const float u1 = fromRight ? uv.u1 : uv.u0 + (uv.u1 - uv.u0) * a;
            if (a > 0) Quad(v, f, m, x0, r.y, x1, r.y + r.height, u0, uv.v0, u1, uv.v1, argb);
        } else if (img.fillMethod == Image::FillMethod::Vertical) {
            const bool fromTop = img.fillOrigin == 1;
            const float y0 = fromTop ? r.y + r.height * (1 - a) : r.y, y1 = fromTop ? r.y + r.height : r.y + r.height * a;
            // A fill from the bottom keeps the lower rows: for v from 0 to 1 and a = 0.25, vTop is
            // 0.75 and vBottom is 1.
            const float vTop = fromTop ? uv.v0 : uv.v1 - (uv.v1 - uv.v0) * a;
            const float vBottom = fromTop ? uv.v0 + (uv.v1 - uv.v0) * a : uv.v1;
            if (a > 0) Quad(v, f, m, r.x, y0, r.x + r.width, y1, uv.u0, vTop, uv.u1, vBottom, argb);
        } else {
            DrawRadial(v, f, m, r, uv, a, img.fillOrigin, img.fillClockwise, argb);
        }
    } else {
        Quad(v, f, m, r.x, r.y, r.x + r.width, r.y + r.height, uv.u0, uv.v0, uv.u1, uv.v1, argb);
    }
    // A fill amount of zero leaves no vertices, so there is no draw call and no count.
    if (v.empty()) return;
    f.r.DrawTriangles(s && s->texture ? s->texture.get() : nullptr, v.data(), static_cast<int>(v.size()));
    ++f.stats.images;
}

/// The text box's frame on the window: top-left corner and per-layout-unit axes.
struct TextFrame {
    Vector2 topLeft, axisX, axisY;  // axisX/axisY: window pixels per layout unit
    float scale = 1;                // pixels per layout unit
};

// Maps three corners of the box to the window, so rotation and uneven scaling show up in the axes.
TextFrame FrameOf(const Frame& f, const RectTransform& rt) {
    const Rect r = rt.rect();
    const Matrix4x4& m = rt.localToWorldMatrix();
    const Vector2 tl = ToWindow(f, m.MultiplyPoint({r.x, r.y + r.height, 0}));
    const Vector2 tr = ToWindow(f, m.MultiplyPoint({r.x + r.width, r.y + r.height, 0}));
    const Vector2 bl = ToWindow(f, m.MultiplyPoint({r.x, r.y, 0}));
    TextFrame tf;
    tf.topLeft = tl;
    // A box without width has no edge to measure; the plain window direction stands in and avoids
    // dividing by zero.
    tf.axisX = r.width > 0 ? (tr - tl) / r.width : Vector2{1, 0};
    tf.axisY = r.height > 0 ? (bl - tl) / r.height : Vector2{0, 1};
    // Text size follows the height axis alone, so stretching a transform sideways does not enlarge
    // the glyphs.
    tf.scale = tf.axisY.Magnitude();
    return tf;
}

// Converts layout units to pixels, so lines break at the size that is drawn. Font size, minimum
// size and box share one scale; lineSpacing is a plain factor and stays as it is.
TextLayoutResult Layout(const Text& t, const RectTransform& rt, float scale, IFontMetrics& fonts) {
    const Rect r = rt.rect();
    TextLayoutRequest req;
    req.text = t.text;
    req.pixelSize = t.fontSize * scale;
    req.bold = t.bold;
    req.boxWidth = r.width * scale;
    req.boxHeight = r.height * scale;
    req.wrap = t.wrap;
    req.bestFit = t.bestFit;
    req.minPixelSize = t.minFontSize * scale;
    req.lineSpacing = t.lineSpacing;
    return LayoutText(fonts, req);
}

void DrawText(Frame& f, const Text& t, const RectTransform& rt, float alpha) {
    if (t.text.empty()) return;
    const uint32_t argb = Argb(t.color * t.tint, alpha);
    if ((argb >> 24) == 0) return;
    const TextFrame tf = FrameOf(f, rt);
    // A transform flattened to no height gives no size to lay out at, and uy below divides by this
    // scale.
    if (tf.scale <= 0) return;
    const TextLayoutResult lay = Layout(t, rt, tf.scale, f.r.Fonts());
    const Rect r = rt.rect();
    const float boxW = r.width * tf.scale, boxH = r.height * tf.scale;
    const int a = static_cast<int>(t.alignment);
    // Alignment counts along rows of three: value 5 is column 2, row 1, so hFrac is 1 (right) and
    // vFrac is 0.5 (middle).
    const float hFrac = (a % 3) * 0.5f, vFrac = (a / 3) * 0.5f;
    const Vector2 ux = tf.axisX / (tf.axisX.Magnitude() > 0 ? tf.axisX.Magnitude() : 1);
    const Vector2 uy = tf.axisY / tf.scale;
    // Negative when the text is taller than the box: 120 pixels in 100 at vFrac 0.5 start 10 above
    // it and end 10 below.
    const float top = (boxH - lay.height) * vFrac;
    for (size_t i = 0; i < lay.lines.size(); ++i) {
        TextRunDraw run;
        run.utf8 = lay.lines[i];
        run.pixelSize = lay.pixelSize;
        run.bold = t.bold;
        run.argb = argb;
        const float x = (boxW - lay.widths[i]) * hFrac;
        const float y = top + lay.lineHeight * static_cast<float>(i);
        // x and y are already pixels, so they go along unit axes; the per-unit axes would apply
        // the scale twice.
        run.origin = tf.topLeft + ux * x + uy * y;
        run.axisX = ux;
        run.axisY = uy;
        f.r.DrawText(run);
    }
    ++f.stats.texts;
}

void DrawSprite(Frame& f, const SpriteRenderer& sr) {
    const Sprite* s = sr.sprite.get();
    if (!s || s->pixelsPerUnit <= 0) return;
    const float w = s->rect.width / s->pixelsPerUnit, h = s->rect.height / s->pixelsPerUnit;
    // Places the quad so that the pivot falls on the object's origin. A 100 by 50 sprite at 100
    // pixels per unit with a centred pivot starts at (-0.5, -0.25).
    const float x0 = -s->pivot.x * w, y0 = -s->pivot.y * h;
    UV uv = SpriteUV(s);
    // Swapping texture coordinates mirrors the picture and leaves the quad where it is, even with
    // an off-centre pivot.
    if (sr.flipX) std::swap(uv.u0, uv.u1);
    if (sr.flipY) std::swap(uv.v0, uv.v1);
    std::vector<Vertex> v;
    Quad(v, f, sr.transform()->localToWorldMatrix(), x0, y0, x0 + w, y0 + h, uv.u0, uv.v0, uv.u1, uv.v1, Argb(sr.color, 1));
    f.r.DrawTriangles(s->texture.get(), v.data(), static_cast<int>(v.size()));
    ++f.stats.sprites;
}

void DrawTextMesh(Frame& f, const TextMesh& tm) {
    if (tm.text.empty()) return;
    const Matrix4x4& m = tm.transform()->localToWorldMatrix();
    const Vector2 o = ToWindow(f, m.MultiplyPoint({0, 0, 0}));
    // characterSize is the local length of one font pixel; ex and ey are that step to the right
    // and down, in window pixels.
    const Vector2 ex = ToWindow(f, m.MultiplyPoint({tm.characterSize, 0, 0})) - o;
    const Vector2 ey = ToWindow(f, m.MultiplyPoint({0, -tm.characterSize, 0})) - o;
    const float scale = ey.Magnitude();  // pixels per font pixel
    if (scale <= 0) return;
    IFontMetrics& fonts = f.r.Fonts();
    const float px = tm.fontSize * scale;
    const float w = fonts.MeasureWidth(tm.text, px, tm.bold), h = fonts.LineHeight(px, tm.bold);
    const int a = static_cast<int>(tm.anchor);
    const Vector2 ux = ex / ex.Magnitude(), uy = ey / scale;
    TextRunDraw run;
    run.utf8 = tm.text;
    run.pixelSize = px;
    run.bold = tm.bold;
    run.argb = tm.color.ToARGB();
    // The anchor uses the same grid of three as text alignment, but here the run is moved back
    // from the object's position: anchor 4 with a run 80 wide and 20 high starts 40 left and 10
    // up.
    run.origin = o - ux * (w * (a % 3) * 0.5f) - uy * (h * (a / 3) * 0.5f);
    run.axisX = ux;
    run.axisY = uy;
    f.r.DrawText(run);
    ++f.stats.texts;
}

// Draws an object, then its children, so children cover their parent. alpha is passed by value: a
// group's fading reaches its own object and descendants but not its siblings.
void Walk(Frame& f, const GameObject& g, float alpha) {
    if (!g.activeInHierarchy()) return;
    using K = Component::DrawKind;
    // Groups are gathered before anything is drawn, so a group listed after an image still fades
    // it. Images and texts take the product; sprites and text meshes use their own colour alone.
    for (auto& c : g.components())
        if (c->drawKind() == K::Group && c->isActiveAndEnabled()) alpha *= static_cast<const CanvasGroup*>(c.get())->alpha;
    // Skips the whole subtree, sprites and text meshes included.
    if (alpha <= 0.001f) return;
    const RectTransform* rt = g.transform()->IsRect() ? static_cast<const RectTransform*>(g.transform()) : nullptr;
    // The casts below rely on drawKind matching the component's real class. Images and texts need
    // a rect transform and are passed over without one.
    for (auto& c : g.components()) {
        const Component* comp = c.get();
        const K kind = comp->drawKind();
        if (kind == K::None || kind == K::Group || !comp->isActiveAndEnabled()) continue;
        switch (kind) {
            case K::Image:
                if (rt) DrawImage(f, *static_cast<const Image*>(comp), *rt, alpha);
                break;
            case K::Text:
                if (rt) DrawText(f, *static_cast<const Text*>(comp), *rt, alpha);
                break;
            case K::Sprite: DrawSprite(f, *static_cast<const SpriteRenderer*>(comp)); break;
            case K::TextMesh: DrawTextMesh(f, *static_cast<const TextMesh*>(comp)); break;
            default: break;
        }
    }
    for (auto& ch : g.children()) Walk(f, *ch, alpha);
}

}  // namespace

DrawStats DrawScene(Scene& scene, IRenderer& renderer, int width, int height) {
    Camera* cam = Camera::main();
    renderer.BeginFrame(width, height, cam ? cam->backgroundColor : Color::black());
    // With no camera there is nothing to map with, so the frame is closed empty and the statistics
    // are zero.
    if (!cam) {
        renderer.EndFrame();
        return {};
    }
    Frame f{renderer, *cam, width, height, {}};
    PrepareMapping(f);
    // Bars outside the camera's viewport (a letterboxed window).
    const Rect px = cam->PixelRect();
    if (px.width < width - 0.5f || px.height < height - 0.5f) {
        const uint32_t black = 0xFF000000;
        auto bar = [&](float x0, float y0, float x1, float y1) {
            if (x1 <= x0 || y1 <= y0) return;
            Vertex v[6] = {{x0, y0, 0, 0, black}, {x1, y0, 0, 0, black}, {x1, y1, 0, 0, black},
                           {x0, y0, 0, 0, black}, {x1, y1, 0, 0, black}, {x0, y1, 0, 0, black}};
            renderer.DrawTriangles(nullptr, v, 6);
        };
        // PixelRect counts y from the bottom. In a window 800 high with px.y 100 and height 600,
        // top is 100 and bottom is 700.
        const float top = height - (px.y + px.height), bottom = height - px.y;
        bar(0, 0, px.x, static_cast<float>(height));
        bar(px.x + px.width, 0, static_cast<float>(width), static_cast<float>(height));
        // The side bars span the full height, so these two cover only the viewport's width and no
        // corner is filled twice.
        bar(px.x, 0, px.x + px.width, top);
        bar(px.x, bottom, px.x + px.width, static_cast<float>(height));
    }
    std::vector<const GameObject*> roots;
    for (auto& r : scene.roots()) roots.push_back(r.get());
    // Sorts a list of pointers, leaving the scene's own order alone. Being stable, it keeps that
    // order for equal values; a root without a Canvas counts as 0.
    std::stable_sort(roots.begin(), roots.end(), [](const GameObject* a, const GameObject* b) {
        auto* ca = a->GetComponent<Canvas>();
        auto* cb = b->GetComponent<Canvas>();
        return (ca ? ca->sortingOrder : 0) < (cb ? cb->sortingOrder : 0);
    });
    for (const GameObject* r : roots) Walk(f, *r, 1.0f);
    renderer.EndFrame();
    return f.stats;
}

// Without a rect transform, camera or runtime the result is the default one, whose fits is true,
// so an overflow check sees no overflow.
TextLayoutResult LayoutTextElement(const Text& text, IFontMetrics& fonts) {
    const RectTransform* rt = text.rectTransform();
    const Camera* cam = Camera::main();
    Runtime* run = Runtime::Current();
    if (!rt || !cam || !run) return {};
    // Scale from a unit step down the box, as the drawing does.
    const Matrix4x4& m = rt->localToWorldMatrix();
    const Vector3 a = cam->WorldToScreenPoint(m.MultiplyPoint({0, 0, 0}));
    const Vector3 b = cam->WorldToScreenPoint(m.MultiplyPoint({0, 1, 0}));
    const float scale = std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
    return Layout(text, *rt, scale, fonts);
}

}  // namespace engine
