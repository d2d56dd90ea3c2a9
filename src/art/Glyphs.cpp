/*
 * Draws digits and the sign x as stroke paths in a box one unit high, with y growing downwards,
 * and sets text from them. Text places the glyphs side by side in those units and only at the end
 * scales the whole line and moves it to its centre.
 */
#include "art/Glyphs.h"

#include <cmath>

namespace art::glyphs {

using engine::kPi;

namespace {

// A character without a case gives an empty path.
StrokePath Digit(char c) {
    StrokePath p;
    switch (c) {
    case '0':
        p.Arc({0.3f, 0.3f}, 0.3f, kPi, 2 * kPi).LineTo({0.6f, 0.7f}).Arc({0.3f, 0.7f}, 0.3f, 0, kPi).LineTo({0.0f, 0.3f});
        break;
    case '1':
        p.MoveTo({0.04f, 0.2f}).LineTo({0.3f, 0.0f}).LineTo({0.3f, 1.0f});
        break;
    case '2':
        p.Arc({0.29f, 0.28f}, 0.27f, 1.06f * kPi, 2 * kPi + 0.62f).LineTo({0.03f, 1.0f}).LineTo({0.6f, 1.0f});
        break;
    case '3':
        p.Arc({0.28f, 0.245f}, 0.235f, kPi + 0.45f, 2.5f * kPi);
        p.MoveTo({0.16f, 0.48f}).Arc({0.285f, 0.735f}, 0.255f, -0.5f * kPi, kPi - 0.42f);
        break;
    case '4':
        p.MoveTo({0.46f, 1.0f}).LineTo({0.46f, 0.0f}).LineTo({0.0f, 0.68f}).LineTo({0.64f, 0.68f});
        break;
    case '5':
        // The line ends where the arc starts: angle -2.25 on radius 0.31 about (0.3, 0.69) is
        // (0.105, 0.449), so change them together.
        p.MoveTo({0.56f, 0.0f}).LineTo({0.13f, 0.0f}).LineTo({0.105f, 0.449f}).Arc({0.3f, 0.69f}, 0.31f, -2.25f, 2.6f);
        break;
    case '6':
        p.Arc({0.31f, 0.69f}, 0.29f, 0, 2 * kPi);
        p.MoveTo({0.02f, 0.69f}).Arc({0.67f, 0.69f}, 0.65f, kPi, 1.42f * kPi);
        break;
    case '7':
        p.MoveTo({0.0f, 0.0f}).LineTo({0.6f, 0.0f}).LineTo({0.2f, 1.0f});
        break;
    case '8':
        p.Arc({0.3f, 0.245f}, 0.225f, 0, 2 * kPi);
        p.MoveTo({0.57f, 0.725f}).Arc({0.3f, 0.725f}, 0.27f, 0, 2 * kPi);
        break;
    case '9':
        // A 9 is the 6 turned by half a circle. The 0.62 keeps it in the same x range: 0.02
        // becomes 0.6 and 0.6 becomes 0.02.
        return Digit('6').Mapped([](Vector2 q) { return Vector2{0.62f - q.x, 1.0f - q.y}; });
    case 'x':
        p.MoveTo({0.0f, 0.32f}).LineTo({0.4f, 0.72f});
        p.MoveTo({0.4f, 0.32f}).LineTo({0.0f, 0.72f});
        break;
    default:
        break;
    }
    return p;
}

}  // namespace

StrokePath Glyph(char c) { return Digit(c); }

StrokePath Text(std::string_view text, Vector2 centre, float height, float gap) {
    // Lay glyphs out by their own ink boxes so each pair keeps the same visual gap.
    StrokePath all;
    float pen = 0.0f;
    for (char c : text) {
        StrokePath g = Digit(c);
        engine::Rect b = g.Bounds();
        float shift = pen - b.x;
        all.Append(g.Mapped([shift](Vector2 q) { return Vector2{q.x + shift, q.y}; }));
        // The gap is in glyph units, so 0.1 at height 40 becomes 4. The one after the last glyph
        // is not ink and does not shift the centring.
        pen += b.width + gap;
    }
    // Centre on the ink horizontally but on the full digit height vertically, so a
    // multiplication sign sits at mid-height next to its number.
    engine::Rect ink = all.Bounds();
    Vector2 mid{ink.x + ink.width / 2, 0.5f};
    // With height 40 and centre y 100, glyph y 0 lands on 80 and y 1 on 120.
    return all.Mapped([=](Vector2 q) { return (q - mid) * height + centre; });
}

}  // namespace art::glyphs
