// Interface shapes (white, so the theme tints them; stretchable ones carry 9-slice
// borders) and the application icon.
#include <array>
#include <cmath>
#include <vector>

#include "art/Painters.h"
#include "art/Palette.h"
#include "art/Sdf.h"

namespace art {

using engine::kPi;
using engine::Rect;
using namespace palette;

namespace {

auto Box(float w, float h, float inset, float radius) {
    Vector2 c{w / 2, h / 2}, half{w / 2 - inset, h / 2 - inset};
    return [=](Vector2 p) { return sdf::RoundRect(p, c, half, radius); };
}

void Checker(Canvas& cv) {
    // Diamonds 32 px across the diagonal; the period divides 64 so the tile repeats seamlessly.
    // Four-by-four supersampling gives the diagonal edges clean anti-aliasing.
    cv.ForEach({}, [&](int x, int y, Vector2) {
        int lit = 0;
        for (int sy = 0; sy < 4; ++sy)
            for (int sx = 0; sx < 4; ++sx) {
                // Samples sit at the centres of a 4x4 subgrid, at 0.125, 0.375, 0.625 and 0.875
                // within the pixel.
                float px = x + (sx + 0.5f) / 4, py = y + (sy + 0.5f) / 4;
                // u and v number the diagonal bands a sample falls in, and an odd sum is lit.
                // Moving 64 px in x adds 2 to both, and in y adds 2 to one and takes 2 from the
                // other, so parity survives tiling. At pixel (0, 0) u is 0, and v is 1 where sx <
                // sy and 2 elsewhere, so 6 of 16 samples are lit.
                int u = static_cast<int>(std::floor((px + py) / 32)), v = static_cast<int>(std::floor((px - py + 64) / 32));
                lit += (u + v) & 1;
            }
        cv.Blend(x, y, Color{1, 1, 1, 0.07f}, lit / 16.0f);
    });
}

void Sparkle(Canvas& cv) {
    // A concave four-pointed star: a superellipse with an exponent below one.
    std::vector<Vector2> pts;
    const Vector2 c{32, 32};
    for (int i = 0; i < 96; ++i) {
        float a = i * 2 * kPi / 96;
        float cs = std::cos(a), sn = std::sin(a);
        // Distance along angle a at which |x|^0.55 + |y|^0.55 reaches 1. On an axis k is 1,
        // putting a tip 30 px out; at 45 degrees it is about 0.40, so the edge pulls in to 12 px.
        // The fabs matters because pow of a negative base with a fractional exponent is NaN.
        float k = std::pow(std::pow(std::fabs(cs), 0.55f) + std::pow(std::fabs(sn), 0.55f), -1 / 0.55f);
        pts.push_back({c.x + 30 * k * cs, c.y + 30 * k * sn});
    }
    cv.Glow([&](Vector2 p) { return sdf::Circle(p, c, 3); }, Alpha(kWhite, 0.45f), 18);
    cv.Fill([&](Vector2 p) { return sdf::Polygon(p, pts); }, kWhite);
}

// Layers the icon from back to front: drop shadow, plate, glow, top highlight, then the grid of
// blocks, so reordering the calls would hide or tint earlier layers.
void AppIcon(Canvas& cv) {
    const float size = 256;
    auto plate = Box(size, size, 8, 52);
    cv.Shadow(plate, Alpha(kBlack, 0.35f), 6, {0, 3});
    cv.Fill(plate, Linear({0, 8}, {0, 248}, Color::RGBA8(48, 58, 112), Color::RGBA8(24, 26, 60)));
    cv.Glow([](Vector2 p) { return sdf::Circle(p, {128, 118}, 20); }, Alpha(Color::RGBA8(120, 150, 255), 0.28f), 110);
    cv.InnerShadow(plate, Alpha(kWhite, 0.16f), 3, {0, 3});
    // Three rows of three: seven blocks that lock together and two empty slots.
    const int layout[3][3] = {{5, 4, -1}, {6, 3, 2}, {-1, 0, 1}};
    // Centres the grid: (256 - 174 - 4) / 2 = 39, so cells start at 39, 99 and 159 and the last
    // ends at 217.
    const float cell = 58, gap = 2, origin = (size - 3 * cell - 2 * gap) / 2;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            Rect area{origin + c * (cell + gap), origin + r * (cell + gap), cell, cell};
            int hue = layout[r][c];
            if (hue < 0) {
                Vector2 mid = area.center();
                cv.Fill([&](Vector2 p) { return sdf::RoundRect(p, mid, {cell / 2 - 4, cell / 2 - 4}, 9); }, Alpha(kWhite, 0.08f));
            } else {
                PaintBlock(cv, area, kBlocks[hue].color, BlockStyle::Glossy);
            }
        }
}

}  // namespace

void AddUiSprites(SpriteMap& out) {
    // Each sprite gets its own canvas, which is handed to Put only once painting is done. The
    // generic paint parameter takes lambdas and plain functions such as Checker alike.
    auto make = [&](const char* name, int w, int h, Border border, auto paint) {
        Canvas cv(w, h);
        paint(cv);
        Put(out, name, cv, border);
    };
    // The border must cover the whole corner curve, or stretching would distort it: inset 0.5 plus
    // radius 24 ends at 24.5, inside 26.
    make("ui-rounded", 64, 64, Border::All(26), [](Canvas& cv) { cv.Fill(Box(64, 64, 0.5f, 24), kWhite); });
    make("ui-rounded-small", 32, 32, Border::All(13), [](Canvas& cv) { cv.Fill(Box(32, 32, 0.5f, 12), kWhite); });
    make("ui-rounded-outline", 64, 64, Border::All(26), [](Canvas& cv) {
        auto shape = Box(64, 64, 0.5f, 24);
        // Adding 2, half the width of 4, shifts the contour inwards so the stroke stays within the
        // shape's edge.
        cv.Fill([&](Vector2 p) { return sdf::Outline(shape(p) + 2, 4); }, kWhite);
    });
    // The 32 px borders use up the full height, leaving only a 64 px wide middle to stretch.
    make("ui-pill", 128, 64, Border::All(32), [](Canvas& cv) { cv.Fill(Box(128, 64, 0.5f, 31.5f), kWhite); });
    make("ui-circle", 128, 128, {}, [](Canvas& cv) { cv.Fill([](Vector2 p) { return sdf::Circle(p, {64, 64}, 63); }, kWhite); });
    make("ui-ring", 128, 128, {}, [](Canvas& cv) {
        cv.Fill([](Vector2 p) { return sdf::Outline(sdf::Circle(p, {64, 64}, 60), 6); }, kWhite);
    });
    make("ui-shadow", 96, 96, Border::All(44), [](Canvas& cv) { cv.Shadow(Box(96, 96, 22, 14), Alpha(kBlack, 0.45f), 16); });
    make("ui-glow", 128, 128, {}, [](Canvas& cv) {
        // With radius 0 the distance is measured from the centre point itself.
        cv.Glow([](Vector2 p) { return sdf::Circle(p, {64, 64}, 0); }, kWhite, 63);
    });
    make("ui-gradient", 16, 128, {}, [](Canvas& cv) {
        // A constant negative distance counts every pixel as inside, so the fill reaches the
        // canvas edges with no rounded or softened border.
        cv.Fill([](Vector2) { return -1.0f; }, Linear({0, 0}, {0, 128}, kWhite, Alpha(kWhite, 0.04f)));
    });
    make("ui-white", 8, 8, {}, [](Canvas& cv) { cv.Fill([](Vector2) { return -1.0f; }, kWhite); });
    make("ui-checker", 64, 64, {}, Checker);
    make("ui-slider-track", 64, 24, Border::All(12), [](Canvas& cv) {
        auto shape = Box(64, 24, 0.5f, 11.5f);
        cv.Fill(shape, kWhite);
        cv.InnerShadow(shape, Alpha(kBlack, 0.2f), 3, {0, 2.5f});
    });
    make("ui-slider-fill", 64, 24, Border::All(12), [](Canvas& cv) {
        auto shape = Box(64, 24, 0.5f, 11.5f);
        cv.Fill(shape, Linear({0, 0}, {0, 24}, kWhite, Color{0.88f, 0.88f, 0.88f, 1}));
        cv.InnerShadow(shape, Alpha(kWhite, 0.6f), 2, {0, 2});
    });
    make("ui-toggle-knob", 64, 64, {}, [](Canvas& cv) {
        auto knob = [](Vector2 p) { return sdf::Circle(p, {32, 31}, 25); };
        cv.Shadow(knob, Alpha(kBlack, 0.35f), 4, {0, 2.5f});
        // The gradient stops match the knob's extent: centre 31 with radius 25 runs from 6 to 56.
        cv.Fill(knob, Linear({0, 6}, {0, 56}, kWhite, Color{0.9f, 0.91f, 0.93f, 1}));
        cv.Fill([&](Vector2 p) { return sdf::Outline(knob(p) + 0.5f, 1); }, Alpha(kBlack, 0.12f));
    });
    make("ui-toggle-track", 104, 56, Border::All(28), [](Canvas& cv) {
        auto shape = Box(104, 56, 0.5f, 27.5f);
        cv.Fill(shape, kWhite);
        cv.InnerShadow(shape, Alpha(kBlack, 0.16f), 4, {0, 3});
    });
    make("ui-sparkle", 64, 64, {}, Sparkle);
    make("app-icon", 256, 256, {}, AppIcon);
}

}  // namespace art
