// The campaign's puzzle pictures, one per meta level, each painted to match its level's name.
// They are opaque and large (drawn about 460 units wide on the meta screen), so instead of the
// distance-field canvas they use a small opaque painter of their own: layered ridgelines,
// shapes limited to their bounding boxes, and one pass for water reflections. That keeps all
// nine within a few milliseconds each at start-up.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "art/Noise.h"
#include "art/Painters.h"
#include "art/Sdf.h"

namespace art {

namespace {

// Paints nine 512 by 512 scenes into float colour planes and hands them out as sprites named
// puzzle-1 to puzzle-9. AddPuzzleSprites runs the painters in kPictures one after another on a
// single Picture; each begins with Sky, which overwrites the whole surface, and ToPixmap copies
// the result out before the next one starts. Within a painter, order is depth: later shapes cover
// earlier ones, and Reflect has to follow whatever the water mirrors and precede whatever floats
// on it. Ridges and scattered objects come from Wave and Noise with fixed seeds, so adding or
// moving a random draw shifts what is drawn after it.
constexpr int kSize = 512;
constexpr float kF = static_cast<float>(kSize);
using engine::kPi;
using engine::Rect;

// Splits 0xRRGGBB into its three bytes: 0xFF6F91 gives 255, 111 and 145.
constexpr Color Hex(uint32_t rgb) {
    return Color::RGBA8(static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF), static_cast<int>(rgb & 0xFF));
}
// The clamp is what lets painters pass raw ratios such as d / 60: a depth of 90 gives 1.5 and
// simply stays at `b`, and the slightly negative depths on a ridge's soft edge stay at `a`.
Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, std::clamp(t, 0.0f, 1.0f)); }
Color WithA(Color c, float a) { return c.WithAlpha(a); }

/// A sum of sines: a smooth, deterministic wavy line for ridges, shores and curtains.
struct Wave {
    // `freq` is in radians per pixel, so one swing is 2π / freq pixels long: 0.012 makes a hill
    // line of about 524 pixels, roughly one swing across the picture. `amp` is in pixels.
    struct Term {
        float amp, freq, phase;
    };
    float base = 0;
    std::vector<Term> terms;
    // The result is usually a y coordinate, and y grows downward, so a smaller value is a higher
    // ridge.
    float operator()(float x) const {
        float v = base;
        for (const Term& t : terms) v += t.amp * std::sin(x * t.freq + t.phase);
        return v;
    }
};

/// A wave of `octaves` terms with amplitudes halving and frequencies doubling from `freq`.
Wave MakeWave(uint32_t seed, float base, float amp, float freq, int octaves = 4) {
    // Each octave takes one draw for its phase, so the seed alone decides where the crests fall.
    // The amplitudes add up to less than twice `amp`: four octaves of amp 10 stay within 10 + 5 +
    // 2.5 + 1.25 = 18.75 pixels of `base`, three within 17.5. Callers rely on that bound when they
    // place things near a ridge.
    Noise n(seed);
    Wave w{base, {}};
    for (int i = 0; i < octaves; ++i) {
        w.terms.push_back({amp, freq, n.Range(0, 2 * kPi)});
        amp *= 0.5f;
        // With a factor a little off 2 the octaves do not all start over together after one swing
        // of the first, so the line does not visibly repeat.
        freq *= 2.03f;
    }
    return w;
}

/// An opaque picture in float RGB, painted back to front. The channels are kept in three
/// planes, so whole-picture passes (the sky, the final conversion) run in vector registers.
class Picture {
public:
    static constexpr size_t kPixels = static_cast<size_t>(kSize) * kSize;
    // One allocation holds the three planes end to end, and r_, g_ and b_ point into it. That
    // relies on px_ being declared before the pointers, since members are initialised in
    // declaration order. It is also why copying is deleted: a copied pointer would still aim at
    // the other object's buffer.
    Picture() : px_(kPixels * 3, 0.0f), r_(px_.data()), g_(r_ + kPixels), b_(g_ + kPixels) {}
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    /// Paints colour `c` over one pixel with coverage `a` (times the colour's alpha).
    void Blend(int x, int y, Color c, float a) {
        if (x < 0 || y < 0 || x >= kSize || y >= kSize) return;
        BlendAt(static_cast<size_t>(y) * kSize + x, c, a);
    }
    /// The same for a pixel known to be inside, by index.
    void BlendAt(size_t i, Color c, float a) {
        // The colour's own alpha scales the coverage here, so a `paint` function can fade or cut
        // out parts of a shape just by returning a lower alpha. Full coverage takes the short path
        // and stores the colour without reading the old one.
        a *= c.a;
        if (a <= 0.0f) return;
        if (a >= 1.0f) {
            r_[i] = c.r;
            g_[i] = c.g;
            b_[i] = c.b;
            return;
        }
        r_[i] += (c.r - r_[i]) * a;
        g_[i] += (c.g - g_[i]) * a;
        b_[i] += (c.b - b_[i]) * a;
    }
    /// Brightens one pixel by adding `c` (times coverage and alpha): for lights and glows.
    void Add(int x, int y, Color c, float a) {
        if (x < 0 || y < 0 || x >= kSize || y >= kSize) return;
        AddAt(static_cast<size_t>(y) * kSize + x, c, a);
    }
    /// The same for a pixel known to be inside, by index.
    void AddAt(size_t i, Color c, float a) {
        a *= c.a;
        if (a <= 0.0f) return;
        // The sum stops at 1 per channel, so overlapping glows saturate toward white instead of
        // running past the range that later blends work with.
        r_[i] = std::min(1.0f, r_[i] + c.r * a);
        g_[i] = std::min(1.0f, g_[i] + c.g * a);
        b_[i] = std::min(1.0f, b_[i] + c.b * a);
    }
    Color Get(int x, int y) const {
        // Coordinates outside the picture read the nearest edge pixel. Reflect depends on this,
        // because its ripple can push the sampled column past either side.
        x = std::clamp(x, 0, kSize - 1);
        y = std::clamp(y, 0, kSize - 1);
        const size_t i = static_cast<size_t>(y) * kSize + x;
        return {r_[i], g_[i], b_[i], 1};
    }

    /// A vertical gradient over the whole picture through `stops` (position 0 top … 1 bottom).
    void Sky(std::initializer_list<std::pair<float, Color>> stops) {
        // Each row takes the last segment whose start it has reached: later matches overwrite
        // earlier ones. With stops at 0.3 and 0.5, a row at 0.4 is an even mix of the two. Below
        // the last stop the ratio exceeds 1 and Mix holds the final colour. There must be at least
        // one stop, and positions must rise strictly, as their difference is a divisor.
        std::vector<std::pair<float, Color>> s(stops);
        for (int y = 0; y < kSize; ++y) {
            float t = (y + 0.5f) / kF;
            Color c = s.front().second;
            for (size_t i = 1; i < s.size(); ++i)
                if (t >= s[i - 1].first) c = Mix(s[i - 1].second, s[i].second, (t - s[i - 1].first) / (s[i].first - s[i - 1].first));
            const size_t row = static_cast<size_t>(y) * kSize;
            std::fill_n(r_ + row, kSize, c.r);
            std::fill_n(g_ + row, kSize, c.g);
            std::fill_n(b_ + row, kSize, c.b);
        }
    }

    /// Fills everything below the line `top(x)` down to `bottom` with `paint(x, y, depth)`, where
    /// depth is the distance below the line in pixels. The edge is anti-aliased along the line's slope.
    template <class Top, class Paint>
    void Ridge(Top top, Paint paint, float bottom = kF) {
        // The line's height and slope per column first, then the fill row by row (in memory order).
        std::array<float, kSize> h, k;
        // Starting from kF means that a line lying wholly below the picture leaves no rows to
        // fill.
        float highest = kF;
        for (int x = 0; x < kSize; ++x) {
            float fx = x + 0.5f;
            h[x] = top(fx);
            // The slope is measured across one pixel, and k turns a vertical distance into the
            // distance square to the line. On a 45 degree slope k is 0.707, so a pixel centre 0.5
            // below the line gets coverage 0.5 + 0.354 = 0.854. Without it steep flanks would show
            // jagged steps. `top` runs three times per column here and not at all per pixel, so a
            // costly line function is affordable.
            float slope = top(fx + 0.5f) - top(fx - 0.5f);
            k[x] = 1.0f / std::sqrt(1.0f + slope * slope);
            // The soft edge reaches 0.5 / k above the line; allowing 1 / k leaves a margin, so the
            // first row is never started too low.
            highest = std::min(highest, h[x] - 1.0f / k[x]);
        }
        const int y0 = std::max(0, static_cast<int>(std::floor(highest)));
        const int y1 = std::min(kSize, static_cast<int>(std::ceil(bottom)));
        for (int y = y0; y < y1; ++y) {
            const float fy = y + 0.5f;
            // Softens a fractional lower end: with `bottom` at 48.5, row 48 gets at most half
            // coverage. The row limit y1 rounds up so that this last partial row is visited at
            // all.
            const float rowCov = std::min(1.0f, bottom - y);
            size_t i = static_cast<size_t>(y) * kSize;
            for (int x = 0; x < kSize; ++x, ++i) {
                float d = fy - h[x];
                // The smaller of the two coverages wins, so a strip that thins to nothing where
                // the line dips below `bottom` fades out there. `paint` can receive a depth just
                // under zero on the soft upper edge, and should accept it.
                float cov = std::min(rowCov, 0.5f + d * k[x]);
                if (cov <= 0.0f) continue;
                BlendAt(i, paint(x + 0.5f, fy, d), cov);
            }
        }
    }
    template <class Top>
    void Ridge(Top top, Color c, float bottom = kF) {
        // Ignores position and depth and forwards to the general version, so flat and shaded
        // ridges share the same edge handling.
        Ridge(top, [c](float, float, float) { return c; }, bottom);
    }

    /// Fills the distance-function shape `shape` inside `box` with `paint(p)`. Distances change
    /// by at most one per pixel, so one sample per 8x8 tile rules whole tiles in or out.
    template <class Shape, class Paint>
    void Fill(Shape shape, Paint paint, PixelBox box) {
        constexpr int kTile = 8;
        // Half the diagonal of an 8 pixel tile is about 5.66, and one more pixel is margin, giving
        // 6.66. A centre distance above 7.16 therefore means that no pixel of the tile is touched,
        // and one below -7.16 that all are fully covered. A `shape` that grows faster than one per
        // pixel would break this and lose or overfill tiles.
        constexpr float kSlack = kTile * 0.7072f + 1.0f;
        int x0 = std::max(box.x0, 0), y0 = std::max(box.y0, 0);
        int x1 = std::min(box.x1, kSize), y1 = std::min(box.y1, kSize);
        for (int ty = y0; ty < y1; ty += kTile)
            for (int tx = x0; tx < x1; tx += kTile) {
                // Tiles at the right and lower border are cut to the box, and the sample is taken
                // at the centre of what remains; a smaller tile stays within the same slack.
                int ex = std::min(tx + kTile, x1), ey = std::min(ty + kTile, y1);
                float dc = shape(Vector2{(tx + ex) * 0.5f, (ty + ey) * 0.5f});
                if (dc - kSlack > 0.5f) continue;
                bool deep = dc + kSlack < -0.5f;
                for (int y = ty; y < ey; ++y)
                    for (int x = tx; x < ex; ++x) {
                        Vector2 p{x + 0.5f, y + 0.5f};
                        // Deep tiles skip the per-pixel distance, which is where large shapes save
                        // most of their time. Elsewhere the edge is one pixel wide: a centre
                        // exactly on the outline gets 0.5.
                        float cov = deep ? 1.0f : std::clamp(0.5f - shape(p), 0.0f, 1.0f);
                        if (cov > 0.0f) BlendAt(static_cast<size_t>(y) * kSize + x, paint(p), cov);
                    }
            }
    }
    template <class Shape>
    void Fill(Shape shape, Color c, PixelBox box) {
        Fill(shape, [c](Vector2) { return c; }, box);
    }

    /// A disc.
    void Disc(Vector2 c, float r, Color col) {
        Fill([=](Vector2 p) { return sdf::Circle(p, c, r); }, col, PixelBox::Around(c, r));
    }
    /// A convex polygon (either winding).
    void Poly(const std::vector<Vector2>& v, Color col) {
        PolyPaint(v, [col](Vector2) { return col; });
    }
    /// A convex polygon painted with `paint(p)`. Its distance is the largest distance to the
    /// lines of its edges: exact along the edges, a touch round at the corners, and far cheaper
    /// than the exact distance to a general polygon.
    template <class Paint>
    void PolyPaint(const std::vector<Vector2>& v, Paint paint) {
        struct Edge {
            float nx, ny, off;
        };
        // The shoelace sum is twice the signed area, and only its sign matters. For the square
        // (0,0), (10,0), (10,10), (0,10) it is +200, so `side` is 1 and the top edge gets the
        // normal (0, -1), pointing up and out. The reverse order gives -200 and flips `side`, so
        // the normals come out the same.
        float area = 0;
        for (size_t i = 0; i < v.size(); ++i) {
            Vector2 a = v[i], b = v[(i + 1) % v.size()];
            area += a.x * b.y - b.x * a.y;
        }
        const float side = area > 0 ? 1.0f : -1.0f;
        std::vector<Edge> edges;
        for (size_t i = 0; i < v.size(); ++i) {
            Vector2 a = v[i], b = v[(i + 1) % v.size()];
            Vector2 d = b - a;
            float len = std::sqrt(d.x * d.x + d.y * d.y);
            // A repeated point makes an edge with no direction; skipping it avoids dividing by
            // zero, and the other edges still bound the shape.
            if (len < 1e-4f) continue;
            // Outward normal: to the right of each edge for a positive (clockwise on screen) winding.
            float nx = d.y / len * side, ny = -d.x / len * side;
            // `off` is the edge's own position along its normal, so n·p - off is negative inside
            // and grows outward in pixels.
            edges.push_back({nx, ny, nx * a.x + ny * a.y});
        }
        auto shape = [&](Vector2 p) {
            float dist = -1e9f;
            // Taking the maximum keeps only points on the inner side of all edges. That describes
            // a convex outline; a dent would be cut off along the lines of its edges, so concave
            // shapes have to be built from several polygons.
            for (const Edge& e : edges) dist = std::max(dist, e.nx * p.x + e.ny * p.y - e.off);
            return dist;
        };
        Fill(shape, paint, PixelBox::Around(Bounds(v)));
    }
    /// An axis-aligned rectangle (corner radius `r`).
    void Box(float x0, float y0, float x1, float y1, Color col, float r = 0) {
        // Works with the centre and half size, so x0 must not exceed x1, nor y0 exceed y1.
        Vector2 c{(x0 + x1) / 2, (y0 + y1) / 2}, half{(x1 - x0) / 2, (y1 - y0) / 2};
        Fill([=](Vector2 p) { return sdf::RoundRect(p, c, half, r); }, col, PixelBox::Around(Rect{x0, y0, x1 - x0, y1 - y0}));
    }
    /// A stroke from `a` to `b` with round caps.
    void Line(Vector2 a, Vector2 b, float w, Color col) {
        Rect r{std::min(a.x, b.x) - w, std::min(a.y, b.y) - w, std::fabs(a.x - b.x) + 2 * w, std::fabs(a.y - b.y) + 2 * w};
        const Vector2 ba = b - a;
        // A stroke whose ends coincide has zero length; `inv` then becomes 0, h stays 0, and the
        // result is a round dot of width `w` instead of a division by zero. Otherwise h is how far
        // along the stroke the nearest point lies, and clamping it to 0..1 forms the round caps.
        const float len2 = sdf::Dot(ba, ba), inv = len2 > 0 ? 1.0f / len2 : 0.0f, half = w * 0.5f;
        Fill([=](Vector2 p) {
            Vector2 pa = p - a;
            float h = std::clamp(sdf::Dot(pa, ba) * inv, 0.0f, 1.0f);
            return sdf::Length(pa - ba * h) - half;
        }, col, PixelBox::Around(r));
    }
    /// Light added around `c`, strongest at the centre and gone at `r` (a smooth bell in the
    /// squared distance, which needs no square root).
    void Glow(Vector2 c, float r, Color col) {
        PixelBox box = PixelBox::Around(c, r);
        int x0 = std::max(box.x0, 0), y0 = std::max(box.y0, 0);
        int x1 = std::min(box.x1, kSize), y1 = std::min(box.y1, kSize);
        // Brightness is (1 - d² / r²) to the fourth power, by squaring twice. It is 1 at the
        // centre, 0.75⁴ = 0.32 at half the radius and 0 at the rim, so no edge shows. `r` has to
        // be above zero, as it is divided by here.
        const float inv = 1.0f / (r * r);
        // The alpha is multiplied in once here, since this loop writes the planes directly and
        // bypasses AddAt.
        const Color pre{col.r * col.a, col.g * col.a, col.b * col.a, 1};
        for (int y = y0; y < y1; ++y) {
            float dy = y + 0.5f - c.y;
            float span = r * r - dy * dy;
            if (span <= 0) continue;
            // Only the pixels of this row inside the circle.
            float half = std::sqrt(span);
            // `half` is the half width of the circle on this row. Rounding outward by up to a
            // pixel is harmless, because q is held at 0 outside the circle.
            int xa = std::max(x0, static_cast<int>(c.x - half)), xb = std::min(x1, static_cast<int>(c.x + half) + 1);
            const size_t row = static_cast<size_t>(y) * kSize;
            float *rr = r_ + row, *gg = g_ + row, *bb = b_ + row;
            for (int x = xa; x < xb; ++x) {
                float dx = x + 0.5f - c.x;
                float q = std::max(0.0f, 1.0f - (dx * dx + dy * dy) * inv);
                q *= q;
                q *= q;
                rr[x] = std::min(1.0f, rr[x] + pre.r * q);
                gg[x] = std::min(1.0f, gg[x] + pre.g * q);
                bb[x] = std::min(1.0f, bb[x] + pre.b * q);
            }
        }
    }

    /// Mirrors everything above `waterY` into the water below it, with ripples, tinted toward
    /// `tint` by `amount`, and faint light lines across the surface.
    void Reflect(float waterY, Color tint, float amount, float ripple, uint32_t seed) {
        // The ripple is a function of one argument; a table of it spares a sine per pixel.
        Wave wob = MakeWave(seed, 0, 1, 0.09f, 3);
        constexpr float kStep = 0.25f;
        // The largest argument is 511 * 0.35 + 511 * 1.7 = 1047.6, or index 4190 at a step of
        // 0.25; the table holds 4200 entries. The factors 0.35 and 1.7 also appear in the lookup
        // below, and the size has to follow if they change.
        std::vector<float> table(static_cast<size_t>((kF * 0.35f + kF * 1.7f) / kStep) + 2);
        for (size_t i = 0; i < table.size(); ++i) table[i] = wob(i * kStep);
        int wy = static_cast<int>(waterY);
        for (int y = wy; y < kSize; ++y) {
            float depth = (y - waterY) / (kF - waterY);
            // Ripples widen toward the viewer, from 0.4 times `ripple` at the waterline to 2 times
            // at the bottom edge. The tint deepens alongside, by up to 0.35 more.
            float strength = ripple * (0.4f + depth * 1.6f);
            float amount2 = std::min(1.0f, amount + depth * 0.35f);
            for (int x = 0; x < kSize; ++x) {
                float off = table[static_cast<size_t>((x * 0.35f + y * 1.7f) / kStep)] * strength;
                // Row 318 with the water at 318 mirrors row 317, row 319 mirrors 316, and so on.
                // The limit wy - 1 keeps the source above the waterline whatever the ripple adds;
                // otherwise the loop would read rows it has already replaced. The old content
                // below the line is overwritten, so anything drawn there earlier is lost.
                int sy = std::min(static_cast<int>(2 * waterY - y - 1 + off * 0.6f), wy - 1);
                Color c = Mix(Get(static_cast<int>(x + off), sy), tint, amount2);
                const size_t i = static_cast<size_t>(y) * kSize + x;
                r_[i] = c.r;
                g_[i] = c.g;
                b_[i] = c.b;
            }
        }
        // Thin brighter lines where the surface catches the sky.
        Noise n(seed * 7 + 1);
        for (int i = 0; i < 40; ++i) {
            // Multiplying two draws favours small values, so the lines crowd near the waterline
            // and thin out toward the viewer, while their length factor grows from 0.5 to 1.5.
            // Together this suggests a flat surface seen at a slant.
            float y = waterY + 4 + n.Unit() * n.Unit() * (kF - waterY - 4);
            float x = n.Range(-20, kF);
            float len = n.Range(20, 90) * (0.5f + (y - waterY) / (kF - waterY));
            Line({x, y}, {x + len, y}, 1.6f, WithA(Color::white(), 0.10f));
        }
    }

    /// The finished picture as a sprite texture.
    std::shared_ptr<engine::Pixmap> ToPixmap() const {
        // Allocates a new pixmap per call, so the sprite keeps its own pixels and this Picture can
        // be painted over at once.
        auto out = std::make_shared<engine::Pixmap>(kSize, kSize);
        // Integer clamping keeps the loop branch-free, so it runs in vector registers.
        auto byte = [](float v) { return static_cast<uint32_t>(std::min(std::max(static_cast<int>(v * 255.0f + 0.5f), 0), 255)); };
        uint32_t* o = out->pixels.data();
        // Packs opaque pixels with alpha in the top byte, then red, green and blue. Adding 0.5
        // before the cut rounds to the nearest step: 0.5 becomes 128.
        for (size_t i = 0; i < kPixels; ++i) o[i] = 0xFF000000u | byte(r_[i]) << 16 | byte(g_[i]) << 8 | byte(b_[i]);
        return out;
    }

private:
    static Rect Bounds(const std::vector<Vector2>& v) {
        // The limits start inverted so that the first point replaces all four.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (Vector2 p : v) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }

    // Owns the storage behind the three plane pointers. It is never resized after construction,
    // which would leave them dangling.
    std::vector<float> px_;
    float* r_;
    float* g_;
    float* b_;
};

/// `fn` sampled at the centre of every pixel column (or row), so paints that vary along one
/// axis look the value up instead of working it out per pixel.
template <class Fn>
std::vector<float> Table(Fn fn) {
    // Entry i holds the value at i + 0.5, the same centre that Ridge and Fill pass to `paint`, so
    // At with such a coordinate returns exactly the value the function would give.
    std::vector<float> t(kSize);
    for (int i = 0; i < kSize; ++i) t[i] = fn(i + 0.5f);
    return t;
}
// Dropping the fraction turns a pixel centre back into its index: 37.5 reads entry 37. Out of
// range values read the first or last entry.
inline float At(const std::vector<float>& t, float v) { return t[std::clamp(static_cast<int>(v), 0, kSize - 1)]; }

// ---- shared motifs -------------------------------------------------------------------------

/// Small stars scattered above `maxY`, brighter ones with a soft halo.
void Stars(Picture& pic, uint32_t seed, int count, float maxY, float brightness = 1.0f) {
    Noise n(seed);
    for (int i = 0; i < count; ++i) {
        // The product of two draws gathers stars high in the sky, and the last factor of `a` dims
        // them to 40% at `maxY`, so they fade out toward the horizon.
        Vector2 c{n.Range(0, kF), n.Unit() * n.Unit() * maxY};
        float big = n.Unit();
        // Squaring `big` keeps most stars small; the radius runs from 0.5 to 2.1. The halo needs r
        // above 1.4, which means `big` above 0.75.
        float r = 0.5f + big * big * 1.6f;
        float a = brightness * (0.45f + 0.55f * n.Unit()) * (1.0f - 0.6f * c.y / maxY);
        Color tint = Mix(Hex(0xFFFFFF), i % 3 == 0 ? Hex(0xFFE7B0) : Hex(0xCFE0FF), 0.5f);
        if (r > 1.4f) pic.Glow(c, r * 5, WithA(tint, a * 0.35f));
        pic.Disc(c, r, WithA(tint, a));
    }
}

/// A soft cloud of overlapping puffs centred on `c`, `w` wide.
void Cloud(Picture& pic, Vector2 c, float w, Color top, Color bottom, uint32_t seed) {
    Noise n(seed);
    std::vector<std::pair<Vector2, float>> puffs;
    int count = 5;
    for (int i = 0; i < count; ++i) {
        // The five puffs sit at t = -0.4, -0.2, 0, 0.2 and 0.4. Their radius is 0.28 w in the
        // middle and 0.184 w at the ends before the random 15% either way, which gives the heaped
        // outline. Raising each by 0.35 of its radius lets the flat cut at 0.06 w below the centre
        // shave their undersides.
        float t = (i + 0.5f) / count - 0.5f;
        float r = w * (0.16f + 0.12f * (1.0f - std::fabs(t) * 2)) * n.Range(0.85f, 1.15f);
        puffs.push_back({{c.x + t * w * 0.8f, c.y - r * 0.35f + n.Range(-3, 3)}, r});
    }
    auto shape = [&](Vector2 p) {
        float d = p.y - c.y - w * 0.06f;  // flat underside
        float u = 1e9f;
        // The smooth union melts neighbouring puffs together over about 8 pixels, where a plain
        // union would leave sharp creases. Starting from a huge distance lets the first puff pass
        // through nearly unchanged.
        for (auto& [pc, r] : puffs) u = sdf::SmoothUnion(u, sdf::Circle(p, pc, r), 8);
        return sdf::Intersect(u, d);
    };
    float halfH = w * 0.4f;
    pic.Fill(shape, [&](Vector2 p) { return Mix(top, bottom, (p.y - (c.y - halfH)) / (halfH * 1.15f)); },
             PixelBox::Around(Rect{c.x - w * 0.6f, c.y - halfH, w * 1.2f, halfH * 1.3f}));
}

/// A flower head of `petals` round petals around a centre, in one pass: the outline is a
/// circle scalloped by cos(n·angle), worked out from the direction without trigonometry.
void Flower(Picture& pic, Vector2 c, float r, Color petal, Color heart, int petals = 5, float turn = 0) {
    // The petals' direction is turned once here; the per-pixel code then gets the cosine of the
    // angle from a dot product with this unit vector.
    const float cs = std::cos(turn), sn = std::sin(turn);
    const Color shade = Mix(petal, Hex(0x000000), 0.22f), light = Mix(petal, Hex(0xFFFFFF), 0.25f);
    const Color heartLight = Mix(heart, Hex(0xFFFFFF), 0.45f);
    auto scallop = [petals](float u) {  // cos(n·θ) from u = cos θ
        float u2 = u * u;
        // These are the Chebyshev polynomials T6 and T5, which turn cos θ into cos 6θ and cos 5θ.
        // For u = 1 both give 1, the tip of a petal. Only 5 and 6 petals exist: a count other than
        // 6 draws five.
        return petals == 6 ? ((32 * u2 - 48) * u2 + 18) * u2 - 1 : ((16 * u2 - 20) * u2 + 5) * u;
    };
    auto shape = [=](Vector2 p) {
        Vector2 q = p - c;
        float len = std::sqrt(q.x * q.x + q.y * q.y);
        // At the very centre there is no direction, so u is set to 1 to avoid dividing by zero.
        // The outline swings between 0.56 r in the notches and r at the petal tips.
        float u = len > 1e-4f ? (q.x * cs + q.y * sn) / len : 1.0f;
        return len - r * (0.78f + 0.22f * scallop(u));
    };
    const float inv = 0.5f / r;
    pic.Fill(shape, [=](Vector2 p) { return Mix(light, shade, (p.y - c.y) * inv + 0.5f); }, PixelBox::Around(c, r + 1));
    const float hr = r * 0.3f;
    // A shaded disc 1.2 pixels wider than the heart goes down first, so the heart drawn over it
    // keeps a thin dark rim against the petals.
    pic.Fill([=](Vector2 p) { return sdf::Circle(p, c, hr + 1.2f); }, shade, PixelBox::Around(c, hr + 2));
    pic.Fill([=](Vector2 p) { return sdf::Circle(p, c, hr); },
             [=](Vector2 p) { return Mix(heartLight, heart, (p.y - c.y + p.x - c.x) / (hr * 2.6f) + 0.5f); },
             PixelBox::Around(c, hr + 1));
}

/// A round-crowned tree: trunk and a crown of clustered puffs, lit from the upper left.
void Tree(Picture& pic, Vector2 base, float h, Color crown, Color trunk, uint32_t seed) {
    // The trunk is painted first and ends at 0.55 h, inside the crown centred at 0.68 h, so the
    // crown hides its blunt top.
    pic.Line(base, {base.x, base.y - h * 0.55f}, h * 0.09f, trunk);
    Noise n(seed);
    Vector2 c{base.x, base.y - h * 0.68f};
    float r = h * 0.3f;
    std::array<std::pair<Vector2, float>, 5> puffs;
    for (int i = 0; i < 5; ++i) {
        // The puffs are a fifth of a turn apart, each nudged by up to 0.6 radians, so the crown
        // stays closed but no two seeds look alike. The core circle of 0.7 r fills the middle
        // between them.
        float a = i * 2 * kPi / 5 + n.Range(0, 0.6f);
        puffs[i] = {{c.x + std::cos(a) * r * 0.55f, c.y + std::sin(a) * r * 0.45f}, r * n.Range(0.55f, 0.75f)};
    }
    auto shape = [&](Vector2 p) {
        float u = sdf::Circle(p, c, r * 0.7f);
        for (auto& [pc, pr] : puffs) u = sdf::SmoothUnion(u, sdf::Circle(p, pc, pr), 5);
        return u;
    };
    Color light = Mix(crown, Hex(0xFFF2C0), 0.3f), dark = Mix(crown, Hex(0x000000), 0.3f);
    const float inv = 1.0f / (r * 1.6f);
    // The puffs reach 0.55 r + 0.75 r from the centre, plus the smooth joins.
    pic.Fill(shape, [&](Vector2 p) { return Mix(light, dark, ((p.x - c.x) * 0.6f + (p.y - c.y)) * inv + 0.5f); },
             PixelBox::Around(c, r * 1.36f));
}

/// A pointed evergreen of stacked tiers.
void Pine(Picture& pic, Vector2 base, float h, Color col) {
    float w = h * 0.42f;
    pic.Line(base, {base.x, base.y - h * 0.2f}, std::max(1.5f, h * 0.06f), Mix(col, Hex(0x000000), 0.3f));
    for (int t = 0; t < 3; ++t) {
        // For h = 100 the tiers span heights 100 to 56, 78 to 34 and 56 to 12, with half widths of
        // about 16, 24 and 32. Each overlaps the one above, so no gap opens, and the wider lower
        // tier gives the stepped outline. The trunk shows in the lowest 12.
        float top = base.y - h + t * h * 0.22f;
        float bot = base.y - h * 0.12f - (2 - t) * h * 0.22f;
        float half = w * (0.5f + t * 0.25f) * 0.75f;
        pic.Poly({{base.x, top}, {base.x + half, bot}, {base.x - half, bot}}, col);
    }
}

// ---- the pictures --------------------------------------------------------------------------

void DawnGarden(Picture& pic) {
    pic.Sky({{0.0f, Hex(0x4F5FA8)}, {0.3f, Hex(0xB98CC4)}, {0.5f, Hex(0xF6A9A0)}, {0.62f, Hex(0xFFD9A0)}, {1.0f, Hex(0xFFE9B8)}});
    const Vector2 sun{300, 318};
    // Glow only adds light, so both halos go over the sky before the disc, which then sets the
    // sun's own colour cleanly on top.
    pic.Glow(sun, 220, WithA(Hex(0xFFC58A), 0.6f));
    pic.Glow(sun, 110, WithA(Hex(0xFFF0C8), 0.7f));
    pic.Disc(sun, 46, Hex(0xFFF6D8));
    Cloud(pic, {120, 150}, 150, Hex(0xFFE3EC), Hex(0xE7A6C0), 11);
    Cloud(pic, {390, 110}, 110, Hex(0xFFE8EE), Hex(0xE6AECB), 12);
    Cloud(pic, {250, 225}, 90, Hex(0xFFEDE0), Hex(0xF2B6B0), 13);

    Wave far = MakeWave(21, 312, 10, 0.012f);
    pic.Ridge(far, [](float, float, float d) { return Mix(Hex(0xC79BC2), Hex(0xB18BB9), d / 60); });
    Wave mid = MakeWave(22, 352, 14, 0.009f);
    pic.Ridge(mid, [](float x, float, float d) { return Mix(Mix(Hex(0x9DBE84), Hex(0xB8C98A), x / kF), Hex(0x6E9C6A), d / 70); });
    // Round shrubs along the middle meadow.
    for (int i = 0; i < 9; ++i) {
        // Shrubs stand 8 pixels below the ridge line at their own x, so their trunks stay rooted
        // on the slope and do not float where it dips.
        float x = 20 + i * 60.0f + (i % 2) * 17;
        Tree(pic, {x, mid(x) + 8}, 44 + (i % 3) * 10, Mix(Hex(0x5E9A5C), Hex(0x7FB069), (i % 4) / 3.0f), Hex(0x6B4E3D), 30 + i);
    }

    // The picket fence.
    Wave fenceLine{396, {{3, 0.01f, 1.0f}}};
    for (int i = -1; i < 22; ++i) {
        // Pickets are 16 wide at a pitch of 25, leaving gaps of 9 through which the meadow shows.
        // Starting at -1 and stopping at 21 carries the row past both sides of the picture.
        float x = i * 25.0f + 6;
        float base = fenceLine(x);
        pic.PolyPaint({{x - 8, base}, {x - 8, base - 46}, {x, base - 56}, {x + 8, base - 46}, {x + 8, base}},
                      [&](Vector2 p) { return Mix(Hex(0xFFF6E8), Hex(0xE0CDB8), (p.x - (x - 8)) / 16); });
    }
    // The rails are straight and take their height from the fence line at x = 0, whereas the
    // pickets follow its gentle wave of 3 pixels. They are drawn after the pickets and so lie
    // across them; the front ridge then covers the picket feet.
    pic.Box(0, fenceLine(0) - 40, kF, fenceLine(0) - 33, Hex(0xEEDFCB));
    pic.Box(0, fenceLine(0) - 18, kF, fenceLine(0) - 11, Hex(0xE6D5C0));

    Wave front = MakeWave(23, 398, 6, 0.014f);
    pic.Ridge(front, [](float, float, float d) { return Mix(Hex(0x5C9A55), Hex(0x2F6B3F), d / 110); });

    // Flower beds: small far flowers first, big near ones last.
    const std::array<Color, 6> petals{Hex(0xFF6F91), Hex(0xFFD23F), Hex(0xFFFFFF), Hex(0xC77DFF), Hex(0xFF8C42), Hex(0xF94144)};
    Noise n(24);
    for (int i = 0; i < 120; ++i) {
        // t runs from 0 to nearly 1, so flowers appear in order of nearness. At the half-way one t
        // = 0.5, which puts y near 412 + 24 = 436 and makes the radius 10.5; the last have a
        // radius of almost 17. Squaring t packs the small ones closely in the distance.
        float t = static_cast<float>(i) / 120;
        float y = 412 + t * t * 95 + n.Range(-4, 4);
        float x = n.Range(-10, kF + 10);
        float r = 4 + t * 13;
        Color petal = petals[n.Next() % petals.size()];
        pic.Line({x, y + r * 0.4f}, {x + n.Range(-2, 2), y + r * 2.2f}, std::max(1.2f, r * 0.18f), Hex(0x2E6B3A));
        Flower(pic, {x, y}, r, petal, Hex(0xFFB703), 5 + static_cast<int>(n.Next() % 2), n.Range(0, 1));
    }
}

void HarbourLights(Picture& pic) {
    pic.Sky({{0.0f, Hex(0x0F1433)}, {0.35f, Hex(0x2A2F6B)}, {0.52f, Hex(0x7A4C7E)}, {0.6f, Hex(0xE0795F)}, {1.0f, Hex(0xE0795F)}});
    Stars(pic, 31, 60, 170, 0.8f);
    // The shared waterline: the hill, the town, the lighthouse rock and the pier all end here, and
    // Reflect mirrors about the same value.
    const float water = 318;
    // A far headland and the town on it.
    Wave hill = MakeWave(32, 290, 8, 0.015f, 3);
    pic.Ridge(hill, Hex(0x3A2F5C), water);
    Noise n(33);
    float x = -10;
    // Houses are laid left to right, each starting where the last ended plus a gap of up to 4. The
    // row begins off the picture at -10, so the first house is cut by the edge.
    while (x < 330) {
        float w = n.Range(26, 44), h = n.Range(26, 70);
        float base = 306;
        Color wall = Mix(Hex(0x2B2550), Hex(0x3B3366), n.Unit());
        pic.Box(x, base - h, x + w, water, wall);
        pic.Poly({{x - 3, base - h}, {x + w / 2, base - h - w * 0.45f}, {x + w + 3, base - h}}, Mix(wall, Hex(0x000000), 0.25f));
        // Every window place takes one draw, lit or not, and about half of them light up. The glow
        // goes down before the pane so that the pane keeps its full colour.
        for (float wy = base - h + 8; wy < base - 8; wy += 14)
            for (float wx = x + 6; wx < x + w - 8; wx += 12)
                if (n.Unit() < 0.55f) {
                    pic.Glow({wx + 2.5f, wy + 3.5f}, 12, WithA(Hex(0xFFB04A), 0.25f));
                    pic.Box(wx, wy, wx + 5, wy + 7, Hex(0xFFD77A));
                }
        x += w + n.Range(0, 4);
    }
    // The lighthouse on its rock.
    pic.Poly({{350, water}, {372, 292}, {430, 286}, {470, 300}, {500, water}}, Hex(0x2A2140));
    const float lx = 420, top = 122, base = 292;
    // The tower narrows from a half width of 24 at the rock to 15 at the lamp. Neighbouring bands
    // evaluate it at the same t where they meet, so their sides join without a step.
    auto tower = [&](float t) { return 24 - t * 9; };  // half width from base (t 0) to top (t 1)
    for (int band = 0; band < 5; ++band) {
        float y0 = base - (base - top) * band / 5.0f, y1 = base - (base - top) * (band + 1) / 5.0f;
        float h0 = tower(band / 5.0f), h1 = tower((band + 1) / 5.0f);
        Color c = band % 2 == 0 ? Hex(0xE9E4EA) : Hex(0xD6455A);
        // The shading is measured across the fixed width of 48 at the foot, not across each band,
        // so light and dark run straight up through all five bands.
        pic.PolyPaint({{lx - h0, y0}, {lx + h0, y0}, {lx + h1, y1}, {lx - h1, y1}},
                      [&](Vector2 p) { return Mix(c, Mix(c, Hex(0x1A1030), 0.55f), (p.x - (lx - 24)) / 48); });
    }
    pic.Box(lx - 22, top - 6, lx + 22, top, Hex(0x2A2140));
    // The beam sweeps left over the bay.
    pic.PolyPaint({{lx, top - 20}, {0, top - 90}, {0, top + 40}}, [&](Vector2 p) {
        // Alpha goes from 0.32 at the lamp to 0 at the left edge, so the beam thins out over the
        // bay. Because it is drawn before the lamp room, the room covers its narrow end.
        return WithA(Hex(0xFFF1B5), 0.32f * std::clamp(p.x / lx, 0.0f, 1.0f));
    });
    pic.Glow({lx, top - 20}, 90, WithA(Hex(0xFFE08A), 0.6f));
    pic.Box(lx - 14, top - 34, lx + 14, top - 6, Hex(0xFFF3C2), 3);
    pic.Poly({{lx - 18, top - 34}, {lx, top - 52}, {lx + 18, top - 34}}, Hex(0x2A2140));

    // The pier with its lamps, drawn before the reflection so the water mirrors them.
    pic.Box(0, water - 14, 230, water - 6, Hex(0x241B36));
    for (float px = 20; px < 230; px += 52) {
        pic.Line({px, water}, {px, water - 40}, 3, Hex(0x241B36));
        pic.Glow({px, water - 44}, 40, WithA(Hex(0xFFB347), 0.55f));
        pic.Disc({px, water - 44}, 4, Hex(0xFFF0C0));
    }
    // Everything above the waterline is finished by now and gets mirrored. The boats follow this
    // call because it would otherwise wipe them out.
    pic.Reflect(water, Hex(0x1B2350), 0.35f, 5, 34);

    // Boats resting on the water, with their mast lanterns.
    auto boat = [&](float bx, float by, float s, Color hull) {
        // `by` is the line where the hull meets the water and `s` scales all offsets from it. A
        // dark ellipse under the hull stands in for the reflection that the boats do not get,
        // being drawn after Reflect.
        pic.Fill([&](Vector2 p) { return sdf::Ellipse(p, {bx, by + 3 * s}, {40 * s, 4 * s}); }, WithA(Hex(0x000000), 0.35f),
                 PixelBox::Around(Rect{bx - 44 * s, by, 88 * s, 10 * s}));
        pic.Poly({{bx - 40 * s, by - 14 * s}, {bx + 44 * s, by - 14 * s}, {bx + 30 * s, by}, {bx - 30 * s, by}}, hull);
        pic.Box(bx - 40 * s, by - 16 * s, bx + 44 * s, by - 12 * s, Hex(0xEEE3D0));
        pic.Line({bx, by - 14 * s}, {bx, by - 80 * s}, 2.2f * s, Hex(0x2A2140));
        pic.Poly({{bx + 3 * s, by - 78 * s}, {bx + 3 * s, by - 20 * s}, {bx + 38 * s, by - 20 * s}}, Hex(0xF3E9DC));
        pic.Glow({bx, by - 82 * s}, 26 * s, WithA(Hex(0xFFC861), 0.6f));
        pic.Disc({bx, by - 82 * s}, 2.5f * s, Hex(0xFFF4C4));
    };
    boat(120, 392, 1.0f, Hex(0x3E5C9A));
    boat(300, 452, 1.35f, Hex(0xB8434E));
    boat(460, 372, 0.75f, Hex(0x2F7D7A));
}

void MapleHills(Picture& pic) {
    pic.Sky({{0.0f, Hex(0x5FA8E0)}, {0.45f, Hex(0xA8D4F0)}, {0.6f, Hex(0xE8F2F2)}, {1.0f, Hex(0xF6EBD8)}});
    pic.Glow({90, 80}, 150, WithA(Hex(0xFFF6D0), 0.32f));
    pic.Disc({90, 80}, 28, Hex(0xFFFBE8));
    Cloud(pic, {330, 90}, 160, Hex(0xFFFFFF), Hex(0xD8E6F0), 41);
    Cloud(pic, {190, 170}, 100, Hex(0xFFFFFF), Hex(0xDDE8F0), 42);

    Wave far = MakeWave(43, 268, 18, 0.010f);
    pic.Ridge(far, [](float, float, float d) { return Mix(Hex(0xA9B9CF), Hex(0x98A9C4), d / 80); });
    Wave mid = MakeWave(44, 318, 22, 0.008f);
    pic.Ridge(mid, [](float x, float, float d) { return Mix(Mix(Hex(0xE8B04F), Hex(0xF0C35E), x / kF), Hex(0xC9803A), d / 90); });
    const std::array<Color, 4> leaves{Hex(0xD9482B), Hex(0xF08A2C), Hex(0xF3C13A), Hex(0xB8322A)};
    Noise n(45);
    // The draws for position, height, colour and crown seed differ per tree, so the far wood looks
    // mixed. These trees are drawn before the near hill, which covers the feet of those standing
    // low.
    for (int i = 0; i < 16; ++i) {
        float x = n.Range(0, kF);
        Tree(pic, {x, mid(x) + 10}, n.Range(38, 54), leaves[n.Next() % 4], Hex(0x5A3A2A), 46 + i);
    }
    Wave nearHill = MakeWave(47, 392, 26, 0.0075f);
    pic.Ridge(nearHill, [](float x, float, float d) { return Mix(Mix(Hex(0xD46A34), Hex(0xE08A3C), x / kF), Hex(0x9C4526), d / 120); });
    // A path winds up the near hill.
    const auto pathCentre = Table([](float y) { return 250 + std::sin(y * 0.035f) * 50 * ((kF - y) / 120); });
    // Uses Ridge as a mask: it limits painting to the hill, starting 4 pixels below its edge,
    // while the alpha leaves only a strip around the path's centre. The half width is 4 at row 380
    // and 30.4 at row 500, which gives the perspective. Higher up it shrinks below zero and the
    // path ends.
    pic.Ridge([&](float x) { return nearHill(x) + 4; }, [&](float x, float y, float) {
        float centre = At(pathCentre, y);
        float half = 4 + (y - 380) * 0.22f;
        float d = std::fabs(x - centre) - half;
        return WithA(Mix(Hex(0xF2D2A0), Hex(0xDDB07C), (y - 380) / 130), std::clamp(0.5f - d, 0.0f, 1.0f));
    });
    for (int i = 0; i < 7; ++i) {
        float x = 20 + i * 78.0f + n.Range(-12, 12);
        // Moves trees that would stand within 50 pixels of the middle to the right, away from the
        // lower end of the path.
        if (std::fabs(x - 256) < 50) x += 70;
        Tree(pic, {x, nearHill(x) + 40 + n.Range(0, 50)}, n.Range(90, 130), leaves[n.Next() % 4], Hex(0x4A2E22), 60 + i);
    }
    // Leaves drifting down.
    for (int i = 0; i < 30; ++i) {
        Vector2 c{n.Range(0, kF), n.Range(120, 500)};
        // Half a turn of angles is enough, because a stroke looks the same when reversed. Each
        // leaf is a short, thick line centred on `c`.
        float a = n.Range(0, kPi);
        Vector2 d{std::cos(a) * 4, std::sin(a) * 4};
        pic.Line(c - d, c + d, 4.5f, leaves[n.Next() % 4]);
    }
}

void DesertBloom(Picture& pic) {
    pic.Sky({{0.0f, Hex(0x2F7FC8)}, {0.4f, Hex(0x7CB9E0)}, {0.55f, Hex(0xF3D9B1)}, {1.0f, Hex(0xF7C98B)}});
    const Vector2 sun{392, 108};
    pic.Glow(sun, 180, WithA(Hex(0xFFF1C0), 0.4f));
    pic.Disc(sun, 38, Hex(0xFFFBEA));
    // Mesas, far (hazy) then near.
    auto mesa = [&](float x0, float x1, float top, float base, Color c) {
        // The shoulders at top + 10 and top + 12 bevel the flat summit while keeping the outline
        // convex, as PolyPaint needs. Only the first 20 pixels below the top are lightened.
        pic.PolyPaint({{x0, base}, {x0 + 18, top + 10}, {x0 + 26, top}, {x1 - 26, top}, {x1 - 16, top + 12}, {x1, base}},
                      [&](Vector2 p) { return Mix(Mix(c, Hex(0xFFE0B0), 0.15f), c, (p.y - top) / 20); });
    };
    // The two distant mesas come first and the darker, nearer one last, so that it overlaps them;
    // the first dune then covers their bases.
    mesa(-20, 170, 222, 300, Hex(0xE0A27A));
    mesa(300, 530, 236, 300, Hex(0xD99470));
    mesa(120, 290, 250, 310, Hex(0xC8714A));
    Wave dune1 = MakeWave(51, 300, 12, 0.011f);
    pic.Ridge(dune1, [](float, float, float d) { return Mix(Hex(0xF6CF8E), Hex(0xE4A868), d / 70); });
    Wave dune2 = MakeWave(52, 352, 20, 0.008f);
    const auto duneLit = Table([&](float x) { return dune2(x + 2) - dune2(x - 2) < 0 ? 0.12f : -0.05f; });
    pic.Ridge(dune2, [&](float x, float, float d) {
        float lit = At(duneLit, x);  // faces turned toward the sun are brighter
        return Mix(Mix(Hex(0xF4BE76), Hex(0xFFFFFF), lit), Hex(0xD48A4C), d / 110);
    });

    auto cactus = [&](float x, float base, float h) {
        Color g = Hex(0x3E8E5A), dark = Hex(0x2C6B44), light = Hex(0x6FBF7A);
        float w = h * 0.11f;
        Vector2 top{x, base - h};
        // Tips of the left and right arms. Each arm is an elbow: out from the trunk at a fixed
        // height, then up to its tip. At h = 150, w is 16.5 and the left arm leaves at height 57
        // and ends at 93.
        Vector2 la{x - w * 2.4f, base - h * 0.62f}, ra{x + w * 2.2f, base - h * 0.75f};
        // Trunk and arms form a single distance function, so they are filled once and the ribs and
        // shading run across the joints without seams.
        auto shape = [=](Vector2 p) {
            float trunk = sdf::Segment(p, {x, base}, top, w);
            float left = sdf::Union(sdf::Segment(p, {x, base - h * 0.38f}, {la.x, base - h * 0.38f}, w * 0.7f),
                                    sdf::Segment(p, {la.x, base - h * 0.38f}, la, w * 0.7f));
            float right = sdf::Union(sdf::Segment(p, {x, base - h * 0.5f}, {ra.x, base - h * 0.5f}, w * 0.7f),
                                     sdf::Segment(p, {ra.x, base - h * 0.5f}, ra, w * 0.7f));
            return sdf::Union(trunk, sdf::Union(left, right));
        };
        pic.Fill([&](Vector2 p) { return sdf::Ellipse(p, {x, base + 2}, {h * 0.35f, 5}); }, WithA(Hex(0x7A4A2A), 0.3f),
                 PixelBox::Around(Vector2{x, base}, h * 0.4f));
        pic.Fill(shape, [&](Vector2 p) {
            float ribs = 0.5f + 0.5f * std::sin(p.x * 1.1f);
            Color c = Mix(light, g, 0.55f + 0.45f * ribs);
            return Mix(c, dark, std::clamp((p.x - x) / (w * 3), 0.0f, 0.7f));
        }, PixelBox::Around(Rect{x - w * 4, base - h - w, w * 8, h + w * 2}));
        // Runs after the body is filled, so a bloom sits on top of each of the three tips.
        for (Vector2 f : {top, la, ra}) Flower(pic, f - Vector2{0, w * 0.6f}, w * 1.5f, Hex(0xFF4F9A), Hex(0xFFD23F), 6);
    };
    cactus(90, 392, 150);
    cactus(420, 372, 110);
    cactus(300, 318, 52);

    Wave front = MakeWave(53, 440, 10, 0.012f);
    pic.Ridge(front, [](float, float, float d) { return Mix(Hex(0xEFB06C), Hex(0xC77B40), d / 80); });
    // Blooming shrubs and pebbles along the front.
    Noise n(54);
    const std::array<Color, 4> blooms{Hex(0xFF5FA2), Hex(0xFFD23F), Hex(0xF2545B), Hex(0xB57EDC)};
    for (int i = 0; i < 14; ++i) {
        float x = n.Range(0, kF), y = front(x) + n.Range(8, 50);
        // A shrub is a dark disc with a lighter one shifted up and left, then five blooms of a
        // single colour chosen per shrub. The blooms reach less far down than up, which leaves the
        // lower side green.
        float r = n.Range(12, 22);
        pic.Disc({x, y}, r, Hex(0x6E9A4E));
        pic.Disc({x - r * 0.25f, y - r * 0.3f}, r * 0.6f, Hex(0x87B35E));
        Color b = blooms[n.Next() % blooms.size()];
        for (int k = 0; k < 5; ++k) Flower(pic, {x + n.Range(-r, r) * 0.8f, y + n.Range(-r, r * 0.3f)}, n.Range(5, 8), b, Hex(0xFFF1A8));
    }
    for (int i = 0; i < 18; ++i) {
        float x = n.Range(0, kF), y = n.Range(460, 505);
        pic.Fill([&](Vector2 p) { return sdf::Ellipse(p, {x, y}, {5, 3}); }, Hex(0xB7774A), PixelBox::Around(Vector2{x, y}, 7));
    }
}

void NorthernSky(Picture& pic) {
    pic.Sky({{0.0f, Hex(0x040A1F)}, {0.45f, Hex(0x0B2346)}, {0.7f, Hex(0x12405A)}, {1.0f, Hex(0x12405A)}});
    Stars(pic, 61, 170, 360, 0.9f);
    // Aurora curtains: a wavy band with vertical rays, green at the foot fading to violet above.
    Wave foot = MakeWave(62, 200, 40, 0.008f, 3);
    Wave rays = MakeWave(63, 0, 1, 0.11f, 3);
    // Works column by column because the foot, the ray strength and the range of rows all depend
    // on x alone. Light is added, not blended, so the stars still shine through.
    for (int x = 0; x < kSize; ++x) {
        float fx = x + 0.5f;
        float f = foot(fx);
        // The three terms of `rays` add up to at most 1.75, so dividing by 1.8 keeps this between
        // about 0.11 and 0.99, and never negative.
        float ray = 0.55f + 0.45f * rays(fx) / 1.8f;
        for (int y = std::max(0, static_cast<int>(f - 170)); y < std::min(kSize, static_cast<int>(f + 24)); ++y) {
            float d = f - y;  // height above the foot
            // Above the foot the light fades over 170 pixels, below it over only 24, which gives
            // the curtain its crisp lower hem. Squaring sharpens this: half way up, at d = 85, a
            // falls from 0.5 to 0.25.
            float a = d < 0 ? std::max(0.0f, 1 + d / 24) : std::max(0.0f, 1 - d / 170);
            a = a * a * ray;
            Color c = Mix(Hex(0x4DFFB0), Hex(0x9C6BFF), d / 150);
            pic.Add(x, y, c, a * 0.75f);
        }
    }
    // A second, fainter curtain higher up: its strength is 0.4 against 0.75, it is 90 pixels tall
    // and its rays are one slow sine. Where both overlap their light adds up.
    Wave foot2 = MakeWave(64, 130, 30, 0.011f, 3);
    for (int x = 0; x < kSize; ++x) {
        float f = foot2(x + 0.5f);
        float ray = 0.5f + 0.5f * std::sin(x * 0.07f + 1.3f);
        for (int y = std::max(0, static_cast<int>(f - 90)); y < std::min(kSize, static_cast<int>(f + 14)); ++y) {
            float d = f - y;
            float a = d < 0 ? std::max(0.0f, 1 + d / 14) : std::max(0.0f, 1 - d / 90);
            pic.Add(x, y, Mix(Hex(0x63F5D0), Hex(0xC07BFF), d / 80), a * a * ray * 0.4f);
        }
    }
    const float water = 388;
    // Snowy peaks lit faintly green from above.
    Wave peaks = MakeWave(65, 300, 40, 0.02f, 3);
    // The absolute sine lifts the range by up to 30 pixels and leaves sharp notches where it
    // touches zero, near columns 228 and 490.
    auto peak = [&](float x) { return peaks(x) - 30 * std::fabs(std::sin(x * 0.012f + 0.4f)); };
    const auto peakSlope = Table([&](float x) { return peak(x + 5) - peak(x - 5); });
    pic.Ridge(peak, [&](float x, float y, float d) {
        // A positive slope means that y grows to the right, so faces falling away to the right get
        // the lighter snow. Snow stays pure for 18 pixels below the ridge and turns to rock over
        // the next 25.
        float slope = At(peakSlope, x);
        Color snow = slope > 0 ? Hex(0xA8D8D8) : Hex(0x6C93A8);
        return Mix(snow, Hex(0x1B3048), std::clamp((d - 18) / 25, 0.0f, 1.0f));
    }, water);
    // The pine shore.
    Noise n(66);
    pic.Ridge([](float x) { return 372 + 3 * std::sin(x * 0.03f); }, Hex(0x07131E), water);
    for (float x = -6; x < kF + 6; x += n.Range(9, 16)) Pine(pic, {x, 384}, n.Range(30, 62), Hex(0x07131E));
    // Aurora, peaks and shore pines are mirrored here. The snowy bank and its three tall pines
    // come afterwards, as they stand in front of the lake.
    pic.Reflect(water, Hex(0x0A2238), 0.3f, 3.5f, 67);
    // Snow on the near bank.
    Wave bank = MakeWave(68, 470, 10, 0.014f);
    pic.Ridge(bank, [](float, float, float d) { return Mix(Hex(0xDDEBF5), Hex(0x9FB9CE), d / 40); });
    for (float x : {40.0f, 70.0f, 460.0f}) Pine(pic, {x, bank(x) + 12}, x > 400 ? 120.0f : (x < 50 ? 150.0f : 95.0f), Hex(0x050E16));
}

void CoralReef(Picture& pic) {
    pic.Sky({{0.0f, Hex(0x6FD6E8)}, {0.3f, Hex(0x2C9FD0)}, {0.75f, Hex(0x15639E)}, {1.0f, Hex(0x0E4A7E)}});
    // Sunlight shafts slanting down from the surface.
    std::vector<float> shaft(kSize + 160);
    // Subtracting 0.35 and cutting at zero keeps only the strongest crests of the product, so
    // separate shafts appear with dark water between them.
    for (size_t u = 0; u < shaft.size(); ++u) shaft[u] = std::max(0.0f, std::sin(u * 0.03f) * std::sin(u * 0.011f + 1.7f) - 0.35f);
    for (int y = 0; y < 420; ++y)
        for (int x = 0; x < kSize; ++x) {
            float s = shaft[static_cast<size_t>(x + y * 0.35f)];
            if (s > 0.0f) pic.Add(x, y, Hex(0xCFF6FF), s * 0.25f * (1 - y / 420.0f));
        }
    // The rippled surface.
    for (int i = 0; i < 5; ++i) {
        Wave w = MakeWave(70 + i, 10 + i * 9.0f, 3, 0.05f, 2);
        // Bounding the ridge at its own base plus 2.5 turns it into a thin strip with a wavy upper
        // edge. The wave swings by up to 4.5 pixels, so the strip swells to 7 and vanishes where
        // the line drops under the bound.
        pic.Ridge(w, WithA(Hex(0xE8FFFF), 0.18f), w.base + 2.5f);
    }
    Wave sand = MakeWave(71, 430, 14, 0.01f);
    // sin(a + b) = sin a cos b + cos a sin b: two tables instead of a sine per pixel.
    const auto sx = Table([](float x) { return std::sin(x * 0.12f); }), cx = Table([](float x) { return std::cos(x * 0.12f); });
    const auto sy = Table([](float y) { return std::sin(y * 0.5f); }), cy = Table([](float y) { return std::cos(y * 0.5f); });
    pic.Ridge(sand, [&](float x, float y, float d) {
        float ripple = 0.5f + 0.5f * (At(sx, x) * At(cy, y) + At(cx, x) * At(sy, y));
        return Mix(Mix(Hex(0xF3DFA6), Hex(0xE5C989), ripple), Hex(0xB8A070), d / 110);
    });
    // Distant rock mounds.
    pic.Fill([](Vector2 p) { return sdf::Ellipse(p, {100, 436}, {120, 40}); }, Hex(0x2E6F8F), PixelBox::Around(Vector2{100, 436}, 122));
    pic.Fill([](Vector2 p) { return sdf::Ellipse(p, {420, 430}, {110, 34}); }, Hex(0x2B6A88), PixelBox::Around(Vector2{420, 430}, 112));

    // Branching corals.
    std::function<void(Vector2, float, float, float, Color, int)> branch = [&](Vector2 a, float ang, float len, float w,
                                                                              Color c, int depth) {
        // Angles run clockwise on screen because y points down, so -π/2 grows upward. A call with
        // depth 4 draws 1 + 2 + 4 + 8 + 16 = 31 strokes and 16 pale tips. Each extra level doubles
        // the work, and the two forks differ a little in angle and length so the coral does not
        // look mirrored.
        Vector2 b{a.x + std::cos(ang) * len, a.y + std::sin(ang) * len};
        pic.Line(a, b, w, c);
        if (depth == 0) {
            pic.Disc(b, w * 0.6f, Mix(c, Hex(0xFFFFFF), 0.35f));
            return;
        }
        branch(b, ang - 0.45f, len * 0.72f, w * 0.75f, c, depth - 1);
        branch(b, ang + 0.4f, len * 0.7f, w * 0.75f, c, depth - 1);
    };
    branch({110, 450}, -kPi / 2, 48, 14, Hex(0xFF6F61), 4);
    branch({400, 445}, -kPi / 2 - 0.1f, 42, 12, Hex(0xB16CE8), 4);
    branch({250, 470}, -kPi / 2 + 0.1f, 34, 10, Hex(0xFF9F45), 3);
    // Brain corals.
    auto brain = [&](Vector2 c, float r, Color col) {
        pic.Fill([&](Vector2 p) { return sdf::Ellipse(p, c, {r, r * 0.7f}); }, [&](Vector2 p) {
            // The inner sine bends the grooves sideways as y changes, so they meander instead of
            // running straight down.
            float grooves = std::sin((p.x * 0.6f + std::sin(p.y * 0.3f) * 4)) * 0.5f + 0.5f;
            Color base = Mix(col, Mix(col, Hex(0x000000), 0.25f), (p.y - c.y + r) / (2 * r));
            return Mix(base, Mix(col, Hex(0xFFFFFF), 0.3f), grooves * 0.35f);
        }, PixelBox::Around(c, r + 2));
    };
    brain({190, 470}, 38, Hex(0xF2C14E));
    brain({330, 488}, 44, Hex(0x5CC8A8));
    brain({480, 478}, 34, Hex(0xFF7F8E));
    // Sea grass swaying.
    Noise n(72);
    for (int i = 0; i < 12; ++i) {
        float x = n.Range(0, kF), base = sand(x) + n.Range(10, 40), h = n.Range(50, 110), phase = n.Range(0, 6);
        Vector2 prev{x, base};
        for (int s = 1; s <= 8; ++s) {
            float t = s / 8.0f;
            // The sway is multiplied by t, so the root stays put and the tip moves by up to 10
            // pixels. Each stroke starts where the last ended, and the round caps close the bends
            // while the blade thins toward 1.8.
            Vector2 p{x + std::sin(t * 3 + phase) * 10 * t, base - h * t};
            pic.Line(prev, p, 6 * (1 - t * 0.7f), Mix(Hex(0x2FA36B), Hex(0x7DDB8A), t));
            prev = p;
        }
    }
    // Fish.
    auto fish = [&](Vector2 c, float s, Color body, Color fin, bool stripes, bool left) {
        float dir = left ? -1.0f : 1.0f;
        // The tail is drawn first, with its point at 18 s from the centre, inside the body's reach
        // of 22 s, so the body covers the joint.
        pic.Poly({{c.x - dir * 18 * s, c.y}, {c.x - dir * 32 * s, c.y - 11 * s}, {c.x - dir * 32 * s, c.y + 11 * s}}, fin);
        pic.Fill([&](Vector2 p) { return sdf::Ellipse(p, c, {22 * s, 12 * s}); }, [&](Vector2 p) {
            Color col = Mix(Mix(body, Hex(0xFFFFFF), 0.25f), Mix(body, Hex(0x000000), 0.2f), (p.y - c.y + 12 * s) / (24 * s));
            // Repeats every 14 s along the body, with a stripe where the remainder is near 7 s. On
            // the body these fall at -19 s, -5 s and 9 s from the centre, each 4.4 s wide. The
            // shift by 40 s keeps the value positive over the whole fish, so the pattern does not
            // mirror at its middle.
            if (stripes && std::fabs(std::fmod(std::fabs(p.x - c.x + 40 * s), 14 * s) - 7 * s) < 2.2f * s) col = Hex(0xFFFFFF);
            return col;
        }, PixelBox::Around(c, 24 * s));
        pic.Disc({c.x + dir * 12 * s, c.y - 3 * s}, 3.2f * s, Hex(0xFFFFFF));
        pic.Disc({c.x + dir * 12.8f * s, c.y - 3 * s}, 1.7f * s, Hex(0x102030));
    };
    fish({150, 250}, 1.4f, Hex(0xFF8C2A), Hex(0xE06A1A), true, false);
    fish({360, 200}, 1.1f, Hex(0xFFD93D), Hex(0xF2B50F), false, true);
    fish({300, 330}, 0.9f, Hex(0x3F7CFF), Hex(0xF2D03B), false, true);
    fish({420, 300}, 0.7f, Hex(0xFF6FAE), Hex(0xD94D8C), false, true);
    fish({80, 360}, 0.75f, Hex(0x6AD7E5), Hex(0x3FB0C5), false, false);
    // Bubbles rising.
    for (int i = 0; i < 18; ++i) {
        // The column of bubbles leans: each one is 18 pixels lower and 3 further right than the
        // one before, with random scatter.
        Vector2 c{n.Range(180, 260) + i * 3.0f, 60 + i * 18.0f + n.Range(-6, 6)};
        float r = n.Range(2.5f, 6);
        pic.Fill([&](Vector2 p) { return sdf::Outline(sdf::Circle(p, c, r), 1.4f); }, WithA(Hex(0xE8FFFF), 0.7f), PixelBox::Around(c, r + 2));
        pic.Disc(c - Vector2{r * 0.35f, r * 0.35f}, r * 0.25f, WithA(Hex(0xFFFFFF), 0.8f));
    }
}

void OldTown(Picture& pic) {
    pic.Sky({{0.0f, Hex(0x76BDE0)}, {0.5f, Hex(0xBFE0EC)}, {0.7f, Hex(0xFCE3C0)}, {1.0f, Hex(0xFCE3C0)}});
    Cloud(pic, {120, 80}, 130, Hex(0xFFFFFF), Hex(0xE2EEF4), 81);
    Cloud(pic, {410, 60}, 100, Hex(0xFFFFFF), Hex(0xE2EEF4), 82);
    // The clock tower behind the roofs.
    const float tx = 300;
    // Drawn before the houses, whose walls and roofs cover its lower part. The darker right half
    // and roof side give it its volume.
    pic.Box(tx - 30, 110, tx + 30, 360, Hex(0xD8B78E));
    pic.Box(tx + 6, 110, tx + 30, 360, Hex(0xC39F78));
    pic.Poly({{tx - 38, 112}, {tx, 30}, {tx + 38, 112}}, Hex(0x4F6D8A));
    pic.Poly({{tx, 30}, {tx + 38, 112}, {tx, 112}}, Hex(0x3E5A75));
    pic.Disc({tx, 150}, 21, Hex(0x8C6A48));
    pic.Disc({tx, 150}, 18, Hex(0xFFF8E8));
    pic.Line({tx, 150}, {tx, 137}, 2.5f, Hex(0x2A2A33));
    pic.Line({tx, 150}, {tx + 9, 154}, 2.5f, Hex(0x2A2A33));
    pic.Box(tx - 8, 190, tx + 8, 220, Hex(0x5A4636), 8);

    struct House {
        float x0, x1, top;
        Color wall;
    };
    const std::array<House, 7> houses{{{-10, 70, 250, Hex(0xE9876B)},
                                       {70, 150, 220, Hex(0xF2C14E)},
                                       {150, 232, 262, Hex(0x7FB7BE)},
                                       {232, 300, 236, Hex(0xF4A6A6)},
                                       {300, 378, 212, Hex(0xC3A0D6)},
                                       {378, 450, 244, Hex(0x9CCC8A)},
                                       {450, 525, 226, Hex(0xF7D08A)}}};
    const float street = 420;
    for (size_t i = 0; i < houses.size(); ++i) {
        const House& h = houses[i];
        // The gable rises 0.55 of the house's width. The house from 70 to 150 with its eaves at
        // 220 has its peak at 176.
        float w = h.x1 - h.x0, mid = (h.x0 + h.x1) / 2, peak = h.top - w * 0.55f;
        Color wallDark = Mix(h.wall, Hex(0x000000), 0.12f);
        // Five points, still convex: walls, eaves and gable are one shape. The last 8 pixels on
        // the right are darker, so neighbouring houses that share an edge stay distinct.
        pic.PolyPaint({{h.x0, street}, {h.x0, h.top}, {mid, peak}, {h.x1, h.top}, {h.x1, street}},
                      [&](Vector2 p) { return p.x > h.x1 - 8 ? wallDark : h.wall; });
        // Stepped or plain gable edge in roof tiles.
        pic.Poly({{h.x0 - 4, h.top + 2}, {mid, peak - 6}, {mid, peak + 4}, {h.x0 - 4, h.top + 10}}, Hex(0x9A3B2F));
        pic.Poly({{mid, peak - 6}, {h.x1 + 4, h.top + 2}, {h.x1 + 4, h.top + 10}, {mid, peak + 4}}, Hex(0x9A3B2F));
        // Windows: rows of framed panes, a round one in the gable.
        for (float wy = h.top + 26; wy < street - 70; wy += 46)
            for (int k = 0; k < 2; ++k) {
                // Two columns at 30% and 70% of the width. For the house with its eaves at 220 the
                // rows begin at 246, 292 and 338.
                float wx = h.x0 + w * (k == 0 ? 0.3f : 0.7f);
                pic.Box(wx - 11, wy - 2, wx + 11, wy + 30, Hex(0xFFF8EC), 2);
                pic.Box(wx - 8, wy + 1, wx + 8, wy + 27, Hex(0x3D5A7A));
                pic.Poly({{wx - 8, wy + 12}, {wx + 2, wy + 1}, {wx + 8, wy + 1}, {wx + 8, wy + 4}, {wx - 8, wy + 20}}, WithA(Hex(0xBFE3F5), 0.5f));
                pic.Line({wx - 8, wy + 14}, {wx + 8, wy + 14}, 2, Hex(0xFFF8EC));
                pic.Box(wx - 13, wy + 30, wx + 13, wy + 34, Mix(h.wall, Hex(0x000000), 0.3f));
                if ((i + k) % 3 == 0)
                    for (int f = 0; f < 3; ++f) pic.Disc({wx - 8 + f * 8.0f, wy + 29}, 3.5f, f % 2 ? Hex(0xFF5D73) : Hex(0xFFD23F));
            }
        pic.Disc({mid, peak + 24}, 8, Hex(0xFFF8EC));
        pic.Disc({mid, peak + 24}, 5.5f, Hex(0x3D5A7A));
        // A door on every other house.
        if (i % 2 == 1) {
            pic.Box(mid - 13, street - 50, mid + 13, street, Hex(0x6B3E2E), 12);
            pic.Disc({mid + 6, street - 24}, 2, Hex(0xF2C14E));
        } else {
            pic.Box(h.x0 + 8, street - 52, h.x1 - 8, street - 44, Hex(0xC4553B));
            for (float sx = h.x0 + 8; sx < h.x1 - 8; sx += 12) pic.Box(sx, street - 44, sx + 6, street - 38, Hex(0xFFF1E0));
        }
    }
    // Bunting across the street.
    Vector2 a{0, 300}, b{kF, 286};
    // Twenty-four steps across the street: the string takes the whole step and the flag the first
    // 60% of it, which leaves gaps between flags. The sine gives the string three half waves
    // across the picture.
    for (int i = 0; i < 24; ++i) {
        float t0 = i / 24.0f, t1 = (i + 0.6f) / 24.0f;
        auto at = [&](float t) { return Vector2{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t + std::sin(t * kPi * 3) * -14 + 16}; };
        Vector2 p0 = at(t0), p1 = at(t1);
        pic.Line(at(i / 24.0f), at((i + 1) / 24.0f), 1.5f, Hex(0x5A4636));
        const std::array<Color, 4> flags{Hex(0xE63946), Hex(0xFFD23F), Hex(0x2A9D8F), Hex(0xFFFFFF)};
        pic.Poly({p0, p1, {(p0.x + p1.x) / 2, (p0.y + p1.y) / 2 + 16}}, flags[i % 4]);
    }
    // Cobbles.
    for (int y = static_cast<int>(street); y < kSize; ++y) {
        // Stones are 14 rows high and 22 columns wide, and odd rows shift by 11, half a stone,
        // like brickwork. fx and fy measure from the stone's centre, from -0.5 to 0.5, so d is 0
        // there. On a row's upper edge fy is -0.5, d is at least 1, and the joint colour is used.
        float row = (y - street) / 14.0f;
        int r = static_cast<int>(row);
        float fy = row - r - 0.5f;
        for (int x = 0; x < kSize; ++x) {
            float col = (x + (r % 2) * 11) / 22.0f;
            float fx = col - std::floor(col) - 0.5f;
            float d = std::sqrt(fx * fx * 1.1f + fy * fy) * 2;
            Color stone = Mix(Hex(0xB9A48C), Hex(0x8E7B66), d);
            if (d > 0.85f) stone = Hex(0x6F5F50);
            pic.Blend(x, y, Mix(stone, Hex(0xD9C3A5), 0.25f * (1 - (y - street) / 92)), 1);
        }
    }
    // Covers the seam between the house fronts and the cobbles, so it has to follow both.
    pic.Box(0, street - 2, kF, street + 4, Hex(0xD0BFA8));
}

void MountainLake(Picture& pic) {
    pic.Sky({{0.0f, Hex(0x6FAEF0)}, {0.4f, Hex(0xB6D9F7)}, {0.6f, Hex(0xEAF5FC)}, {1.0f, Hex(0xEAF5FC)}});
    Cloud(pic, {400, 70}, 140, Hex(0xFFFFFF), Hex(0xDCEAF6), 91);
    Cloud(pic, {110, 120}, 90, Hex(0xFFFFFF), Hex(0xDCEAF6), 92);
    const float water = 330;
    auto mountains = [&](Wave w, float sharp, Color rock, Color rockDark, float snowDepth) {
        // Copies the wave and the sharpness into the function. The absolute sine adds height and
        // leaves notches near columns 213 and 498, which both ranges share.
        auto top = [=](float x) { return w(x) - sharp * std::fabs(std::sin(x * 0.011f + 0.8f)); };
        // The slope over a few pixels, so the faces do not flicker between lit and shaded.
        const auto slopes = Table([&](float x) { return top(x + 6) - top(x - 6); });
        // The factor stays between 0.2 and 1, so with a depth of 26 the snow reaches 5 to 26
        // pixels down and its lower edge is ragged.
        const auto snowLines = Table([&](float x) { return snowDepth * (0.6f + 0.4f * std::sin(x * 0.13f) * std::sin(x * 0.05f)); });
        pic.Ridge(top, [&](float x, float, float d) {
            bool lit = At(slopes, x) > 0;
            float snowLine = At(snowLines, x);
            if (d < snowLine) return lit ? Hex(0xFFFFFF) : Hex(0xC9D8EA);
            return Mix(lit ? rock : rockDark, Mix(rockDark, Hex(0x2E4A60), 0.4f), (d - snowLine) / 120);
        }, water);
    };
    // The far range is paler and has less snow; the near one comes second and hides its lower
    // slopes. Both stop at the water.
    mountains(MakeWave(93, 210, 30, 0.016f, 3), 60, Hex(0xA3B6CF), Hex(0x8497B5), 26);
    mountains(MakeWave(94, 270, 34, 0.012f, 4), 90, Hex(0x7A8FA8), Hex(0x566C88), 40);
    // Forest on the far shore.
    Noise n(95);
    pic.Ridge([](float x) { return 312 + 4 * std::sin(x * 0.02f); }, Hex(0x2C5A4C), water);
    for (float x = -4; x < kF + 6; x += n.Range(8, 13)) {
        Color c = Mix(Hex(0x2C5A4C), Hex(0x3E7560), n.Unit());
        Pine(pic, {x, 326}, n.Range(22, 44), c);
    }
    // Mountains and forest are complete here and get mirrored; the canoe and the near bank are
    // painted afterwards, over the water.
    pic.Reflect(water, Hex(0x3A78A8), 0.28f, 2.5f, 96);
    // A red canoe on the calm water.
    pic.Fill([](Vector2 p) { return sdf::Ellipse(p, {330, 392}, {56, 5}); }, WithA(Hex(0x1D3A55), 0.35f), PixelBox::Around(Vector2{330, 392}, 58));
    pic.Fill([](Vector2 p) { return sdf::Intersect(sdf::Ellipse(p, {330, 382}, {54, 12}), p.y - 382); }, Hex(0xD64533),
             PixelBox::Around(Vector2{330, 385}, 56));
    pic.Line({292, 382}, {368, 382}, 2.5f, Hex(0x8F2A20));
    pic.Disc({318, 370}, 6, Hex(0xF2C14E));
    pic.Box(313, 373, 323, 384, Hex(0x2A6F97), 3);
    pic.Line({300, 362}, {336, 390}, 2.5f, Hex(0x8A5A3A));
    // The near shore: grass, rocks and two firs.
    Wave shore = MakeWave(97, 470, 16, 0.013f);
    // Right of column 260 the bank sinks, by up to 50 pixels at the edge, which opens the view
    // onto the lake on that side.
    auto shoreTop = [&](float x) { return shore(x) + 50 * std::max(0.0f, (x - 260) / 252); };
    pic.Ridge(shoreTop, [](float, float, float d) { return Mix(Hex(0x7DB356), Hex(0x4C8A3E), d / 50); });
    for (const auto& rock : std::array<std::pair<Vector2, float>, 3>{{{{60, 470}, 26}, {{120, 482}, 18}, {{200, 492}, 14}}}) {
        const Vector2 c = rock.first;
        const float r = rock.second;
        pic.Fill([&](Vector2 p) { return sdf::Ellipse(p, c, {r * 1.3f, r}); }, [&](Vector2 p) {
            return Mix(Hex(0xB8C2C9), Hex(0x6E7B86), (p.x - c.x + (p.y - c.y)) / (r * 2) + 0.5f);
        }, PixelBox::Around(c, r * 1.4f));
    }
    Pine(pic, {28, 470}, 170, Hex(0x1F4A3A));
    Pine(pic, {90, 478}, 120, Hex(0x2A5E48));
}

void StarryNight(Picture& pic) {
    pic.Sky({{0.0f, Hex(0x070B26)}, {0.5f, Hex(0x1B2A66)}, {0.75f, Hex(0x34509A)}, {1.0f, Hex(0x34509A)}});
    // The milky way: a soft diagonal band dense with tiny stars.
    const auto bandSx = Table([](float x) { return std::sin(x * 0.05f); }), bandCx = Table([](float x) { return std::cos(x * 0.05f); });
    const auto bandSy = Table([](float y) { return std::sin(y * 0.08f); }), bandCy = Table([](float y) { return std::cos(y * 0.08f); });
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Distance from the line y = 0.55 x + 120, with 1 being 70 rows away. At x = 200 the
            // middle is row 230; row 265 gives d = -0.5 and so 0.75 of the full glow. The sines
            // again use the sum rule: this is sin(0.05 x + 0.08 y) from four tables.
            float d = (x * 0.55f - y + 120) / 70.0f;
            if (d * d >= 1) continue;
            float a = (1 - d * d) * (0.7f + 0.3f * (bandSx[x] * bandCy[y] + bandCx[x] * bandSy[y]));
            pic.Add(x, y, Hex(0x8D7FD6), a * 0.22f);
        }
    Noise n(101);
    for (int i = 0; i < 260; ++i) {
        float t = n.Unit();
        // Follows the same slanted line as the glow above, so the two must change together. The
        // product of two draws gathers the stars along the middle of the band.
        float x = t * kF, y = x * 0.55f + 120 + n.Signed() * n.Unit() * 60;
        if (y > 380) continue;
        pic.Disc({x, y}, n.Range(0.4f, 1.1f), WithA(Hex(0xF2EEFF), n.Range(0.4f, 0.9f)));
    }
    Stars(pic, 102, 120, 380, 1.0f);
    // A few bright stars with twinkling crosses.
    for (Vector2 s : {Vector2{70, 60}, Vector2{210, 140}, Vector2{460, 200}, Vector2{330, 40}, Vector2{120, 250}}) {
        pic.Glow(s, 22, WithA(Hex(0xDDE6FF), 0.6f));
        pic.Line({s.x - 12, s.y}, {s.x + 12, s.y}, 1.5f, WithA(Hex(0xFFFFFF), 0.8f));
        pic.Line({s.x, s.y - 12}, {s.x, s.y + 12}, 1.5f, WithA(Hex(0xFFFFFF), 0.8f));
        pic.Disc(s, 2.4f, Hex(0xFFFFFF));
    }
    // The crescent moon.
    const Vector2 moon{400, 100};
    pic.Glow(moon, 150, WithA(Hex(0xFFE9A8), 0.35f));
    // The cutting circle is shifted right and up, so the lit sickle remains at the lower left.
    pic.Fill([&](Vector2 p) { return sdf::Subtract(sdf::Circle(p, moon, 40), sdf::Circle(p, moon + Vector2{17, -10}, 34)); },
             Hex(0xFFF1C2), PixelBox::Around(moon, 42));
    // A shooting star.
    pic.Fill([](Vector2 p) { return sdf::Segment(p, {150, 60}, {230, 95}, 1.2f); }, [](Vector2 p) {
        // Fades in from nothing at x = 150 to full at 230, so the right end reads as the head and
        // the left as its trail.
        return WithA(Hex(0xFFFFFF), std::clamp((p.x - 150) / 80, 0.0f, 1.0f));
    }, PixelBox::Around(Rect{148, 58, 84, 40}));

    Wave far = MakeWave(103, 390, 16, 0.01f);
    pic.Ridge(far, [](float, float, float d) { return Mix(Hex(0x24336E), Hex(0x1C285A), d / 60); });
    Wave nearHill = MakeWave(104, 440, 24, 0.007f);
    pic.Ridge(nearHill, Hex(0x121A40));
    // A cottage with a lit window, and a tree beside it.
    const float cx = 150, cy = nearHill(150) + 6;
    pic.Box(cx - 36, cy - 44, cx + 36, cy + 10, Hex(0x0C1230));
    pic.Poly({{cx - 46, cy - 42}, {cx, cy - 78}, {cx + 46, cy - 42}}, Hex(0x0A0F28));
    pic.Box(cx + 16, cy - 80, cx + 28, cy - 56, Hex(0x0A0F28));
    pic.Glow({cx - 12, cy - 20}, 50, WithA(Hex(0xFFB347), 0.45f));
    pic.Box(cx - 22, cy - 30, cx - 2, cy - 10, Hex(0xFFD27A));
    pic.Line({cx - 12, cy - 30}, {cx - 12, cy - 10}, 2, Hex(0x0C1230));
    pic.Line({cx - 22, cy - 20}, {cx - 2, cy - 20}, 2, Hex(0x0C1230));
    pic.Box(cx + 8, cy - 28, cx + 24, cy + 4, Hex(0x1B2450));
    // Chimney smoke curling up.
    for (int i = 0; i < 6; ++i)
        pic.Disc({cx + 22 + std::sin(i * 0.9f) * 8, cy - 90 - i * 16.0f}, 6 + i * 1.5f, WithA(Hex(0x8A93C0), 0.22f - i * 0.03f));
    Tree(pic, {260, nearHill(260) + 8}, 120, Hex(0x0E1636), Hex(0x0B1030), 105);
    Pine(pic, {430, nearHill(430) + 10}, 110, Hex(0x0B1232));
    Pine(pic, {470, nearHill(470) + 12}, 80, Hex(0x0B1232));
    // Fireflies in the meadow.
    for (int i = 0; i < 16; ++i) {
        Vector2 c{n.Range(0, kF), n.Range(440, 505)};
        pic.Glow(c, 9, WithA(Hex(0xE8FF8A), 0.7f));
        pic.Disc(c, 1.2f, Hex(0xF8FFC8));
    }
}

using Painter = void (*)(Picture&);
// The position here decides the sprite's number: the first becomes puzzle-1. Moving an entry
// changes which picture a name shows, and a new one extends both functions below by itself. Each
// painter must start with Sky, as the surface still holds the previous picture.
constexpr std::array<Painter, 9> kPictures{DawnGarden, HarbourLights, MapleHills, DesertBloom, NorthernSky,
                                           CoralReef,  OldTown,       MountainLake, StarryNight};

}  // namespace

namespace {

void PaintPuzzle(size_t index, Picture& pic, SpriteMap& out) {
    kPictures[index](pic);
    const std::string name = "puzzle-" + std::to_string(index + 1);
    out[name] = engine::Sprite::FromPixmap(name, pic.ToPixmap());
}

}  // namespace

void AddPuzzleSprites(SpriteMap& out) {
    // One working surface for all: every picture starts by painting its sky over all of it.
    Picture pic;
    for (size_t i = 0; i < kPictures.size(); ++i) PaintPuzzle(i, pic, out);
}

void AddPuzzleSprite(size_t index, SpriteMap& out) {
    Picture pic;
    PaintPuzzle(index, pic, out);
}

const std::vector<std::string>& PuzzleSpriteNames() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. It does not depend on AddPuzzleSprites having run.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (size_t i = 1; i <= kPictures.size(); ++i) n.push_back("puzzle-" + std::to_string(i));
        return n;
    }();
    return names;
}

}  // namespace art
