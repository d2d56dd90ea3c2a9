// Item sprites: gem, bomb and its ring, dice faces, the hint hand, rating stars and the score dot.
#include <array>
#include <string>
#include <vector>

#include "art/Painters.h"
#include "art/Palette.h"
#include "art/Sdf.h"
#include "art/StrokePath.h"

namespace art {

using engine::kPi;
using engine::Rect;
using namespace palette;

namespace {

/// A small four-pointed twinkle: a bright core with thin tapering rays.
void PaintTwinkle(Canvas& cv, Vector2 c, float size, Color color) {
    std::vector<Vector2> star;
    // Long and short points alternate every 45 degrees, starting straight up. With size 12 the
    // radii are 12 and 1.92, which gives the thin rays.
    for (int i = 0; i < 8; ++i) {
        float a = i * kPi / 4 - kPi / 2;
        float r = (i % 2 == 0) ? size : size * 0.16f;
        star.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    // Painting is limited to this box. The rays reach `size` and the glow about 0.92 of it, so 1.4
    // leaves room; longer rays or a wider glow need a larger factor.
    PixelBox box = PixelBox::Around(c, size * 1.4f);
    cv.Glow([&](Vector2 p) { return sdf::Circle(p, c, size * 0.12f); }, Alpha(color, 0.5f), size * 0.8f, box);
    cv.Fill([&](Vector2 p) { return sdf::Polygon(p, star); }, color, box);
}

void PaintGem(Canvas& cv) {
    const Color base = Color::RGBA8(44, 176, 250);
    const Vector2 t0{30, 20}, t1{42, 20}, t2{54, 20}, t3{66, 20};
    const Vector2 g0{11, 39}, g1{30, 39}, g2{48, 39}, g3{66, 39}, g4{85, 39}, apex{48, 86};
    const std::array<Vector2, 5> outline{t0, t3, g4, apex, g0};
    auto body = [&](Vector2 p) { return sdf::Polygon(p, outline); };
    cv.Shadow([](Vector2 p) { return sdf::Ellipse(p, {48, 88}, {24, 4}); }, Alpha(kBlack, 0.3f), 4);
    // The whole silhouette is filled first so that the soft edges between neighbouring facets
    // blend into blue and not into the background.
    cv.Fill(body, base);
    struct Facet {
        std::vector<Vector2> v;
        float tone;  // positive lightens, negative darkens
    };
    // The facets share the named corner points and together cover the outline: seven triangles
    // above the line from g0 to g4, four below it meeting at the apex. Moving a corner therefore
    // moves its facets and edges together.
    const std::array<Facet, 11> facets{{
        {{t0, g1, g0}, 0.25f},
        {{t0, t1, g1}, 0.55f},
        {{t1, g2, g1}, 0.35f},
        {{t1, t2, g2}, 0.75f},
        {{t2, g3, g2}, 0.2f},
        {{t2, t3, g3}, 0.4f},
        {{t3, g4, g3}, -0.1f},
        {{g0, g1, apex}, 0.05f},
        {{g1, g2, apex}, 0.3f},
        {{g2, g3, apex}, -0.2f},
        {{g3, g4, apex}, -0.4f},
    }};
    for (const Facet& f : facets) {
        // The sign picks the function and the amount is passed as positive: 0.55 lightens by 0.55,
        // while -0.4 darkens by 0.4.
        Color c = f.tone >= 0 ? Lighten(base, f.tone) : Darken(base, -f.tone);
        // The gradient runs from the facet's first corner to its last, so the order of the corners
        // decides which end is lighter.
        Vector2 a = f.v[0], b = f.v[f.v.size() - 1];
        cv.Fill([&](Vector2 p) { return sdf::Polygon(p, f.v); }, Linear(a, b, Lighten(c, 0.08f), Darken(c, 0.06f)));
    }
    StrokePath edges;
    edges.MoveTo(g0).LineTo(g4);
    // A single zigzag between the upper and middle corners draws the eight slanted edges above the
    // middle line; the two paths after it add the three edges down to the apex.
    edges.MoveTo(g0).LineTo(t0).LineTo(g1).LineTo(t1).LineTo(g2).LineTo(t2).LineTo(g3).LineTo(t3).LineTo(g4);
    edges.MoveTo(g1).LineTo(apex).LineTo(g2);
    edges.MoveTo(g3).LineTo(apex);
    cv.Fill([&](Vector2 p) { return edges.Distance(p) - 0.6f; }, Alpha(kWhite, 0.35f));
    cv.Fill([&](Vector2 p) { return sdf::Outline(body(p) + 0.8f, 1.6f); }, Alpha(Darken(base, 0.5f), 0.6f));
    PaintTwinkle(cv, {36, 27}, 11, kWhite);
}

void PaintBomb(Canvas& cv) {
    const Vector2 c{60, 72};
    const float r = 42;
    auto body = [&](Vector2 p) { return sdf::Circle(p, c, r); };
    cv.Shadow([&](Vector2 p) { return sdf::Ellipse(p, {62, 118}, {34, 5}); }, Alpha(kBlack, 0.3f), 5);
    // The cap sits on the upper right of the ball, tilted along the radius; the fuse
    // leaves from its top.
    const Vector2 capC{88, 41};
    const float capAngle = 40 * engine::kDeg2Rad;
    auto cap = [&](Vector2 p) { return sdf::RoundRect(sdf::Rotate(p, capC, -capAngle), capC, {11, 8}, 3); };
    cv.Fill(body, Radial({44, 54}, 70, Color::RGBA8(96, 104, 132), Color::RGBA8(20, 22, 34)));
    cv.Bevel(body, 12, 0.12f, 0.35f);
    // Cool rim light on the lower right and a soft specular on the upper left.
    cv.InnerShadow(body, Alpha(Color::RGBA8(140, 170, 255), 0.35f), 4, {-4, -4});
    cv.Glow([&](Vector2 p) { return sdf::Ellipse(sdf::Rotate(p, {44, 52}, 0.6f), {44, 52}, {11, 6}); },
            Alpha(kWhite, 0.55f), 10);
    StrokePath fuse;
    // The arc starts near (92, 41), under the cap, and ends near (115, 24), where the spark goes.
    fuse.Arc({112, 44}, 20, kPi * 1.05f, kPi * 1.55f);
    // The wider dark stroke goes first, and the lighter one over it leaves a rim of 1.4 pixels.
    // The cap is filled after both so that it hides the root of the fuse.
    cv.Fill([&](Vector2 p) { return fuse.Distance(p) - 3.6f; }, Color::RGBA8(92, 62, 40));
    cv.Fill([&](Vector2 p) { return fuse.Distance(p) - 2.2f; }, Color::RGBA8(214, 168, 110));
    cv.Fill([&](Vector2 p) { return cap(p) - 1.2f; }, Color::RGBA8(30, 32, 44));
    cv.Fill(cap, Linear({80, 33}, {96, 49}, Color::RGBA8(200, 206, 220), Color::RGBA8(96, 102, 120)));
    // Repeats the fuse's centre, radius and end angle; change them together or the spark will
    // float off the fuse.
    Vector2 tip{112 + 20 * std::cos(kPi * 1.55f), 44 + 20 * std::sin(kPi * 1.55f)};
    cv.Glow([&](Vector2 p) { return sdf::Circle(p, tip, 3); }, Alpha(Color::RGBA8(255, 150, 40), 0.75f), 16);
    cv.Glow([&](Vector2 p) { return sdf::Circle(p, tip, 2); }, Alpha(Color::RGBA8(255, 230, 120), 0.9f), 7);
    PaintTwinkle(cv, tip, 12, Color::RGBA8(255, 250, 220));
}

void PaintRing(Canvas& cv) {
    cv.Fill([](Vector2 p) { return sdf::Outline(sdf::Circle(p, {64, 64}, 54), 10); }, kWhite);
}

// Shared by the face and the pips so that they stay aligned. Its centre is (64, 62), a little high
// on the canvas, which leaves more room below for the shadow.
constexpr Rect kDieBody{8, 6, 112, 112};

void PaintDieFace(Canvas& cv) {
    const Rect body = kDieBody;
    // The half size 56 is half of kDieBody's 112 and has to follow it if that changes.
    auto face = [&](Vector2 p) { return sdf::RoundRect(p, body.center(), {56, 56}, 24); };
    cv.Shadow(face, Alpha(kBlack, 0.3f), 4, {0, 4});
    cv.Fill(face, Linear(body.min(), body.max(), Color::RGBA8(255, 255, 255), Color::RGBA8(226, 230, 240)));
    cv.Bevel(face, 12, 0.5f, 0.2f);
    cv.Fill([&](Vector2 p) { return sdf::Outline(face(p) + 0.6f, 1.2f); }, Alpha(Color::RGBA8(120, 126, 150), 0.5f));
}

void PaintPips(Canvas& cv, int pips) {
    const Rect body = kDieBody;
    // The first index is the pip count, so `pips` must lie between 0 and 6. Entries hold column
    // and row steps from the centre, with -1 meaning left or up. Unused entries are zero and would
    // land in the centre, so the loop must stop at the count.
    static constexpr int kLayout[7][6][2] = {
        {},
        {{0, 0}},
        {{-1, -1}, {1, 1}},
        {{-1, -1}, {0, 0}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
    };
    Vector2 mid = body.center();
    for (int i = 0; i < pips; ++i) {
        // For two pips the positions are (34, 32) and (94, 92), 30 pixels from the centre (64, 62)
        // on both axes.
        Vector2 at{mid.x + kLayout[pips][i][0] * 30.0f, mid.y + kLayout[pips][i][1] * 30.0f};
        // A lone pip is larger. The box radius of 16 has to stay above the larger value, 13, or
        // the pip would be clipped.
        auto pip = [&](Vector2 p) { return sdf::Circle(p, at, pips == 1 ? 13.0f : 10.5f); };
        PixelBox box = PixelBox::Around(at, 16);
        cv.Fill(pip, Radial(at - Vector2{3, 3}, 14, Color::RGBA8(70, 76, 100), Color::RGBA8(34, 38, 56)), box);
        // Pips are hollows: shade under the top edge, light on the bottom lip.
        cv.InnerShadow(pip, Alpha(kBlack, 0.45f), 2.5f, {0, 2.5f}, box);
        cv.InnerShadow(pip, Alpha(kWhite, 0.22f), 1.5f, {0, -2}, box);
    }
}

void PaintHand(Canvas& cv) {
    const Vector2 pivot{64, 70};
    const float tilt = -14 * engine::kDeg2Rad;
    // The hand is laid out upright and the sample point is rotated about the pivot instead, so
    // coordinates inside refer to the untilted hand. The cuff and the nail use the same pivot and
    // angle to stay attached.
    auto hand = [&](Vector2 q) {
        Vector2 p = sdf::Rotate(q, pivot, tilt);
        float finger = sdf::Segment(p, {54, 20}, {54, 66}, 10.5f);
        // The palm stays narrower than the folded fingers so their knuckles scallop the
        // outline on the right.
        float palm = sdf::RoundRect(p, {63, 91}, {21, 19}, 13);
        float k1 = sdf::Segment(p, {62, 62}, {79, 62}, 8.5f);
        float k2 = sdf::Segment(p, {63, 78}, {82, 78}, 8.5f);
        float k3 = sdf::Segment(p, {63, 94}, {79, 94}, 8.0f);
        float thumb = sdf::Segment(p, {46, 92}, {32, 72}, 9.5f);
        // The finger and thumb get wide blends so they flow into the palm. The folded fingers are
        // first joined sharply to each other and then blended by just 1.5, which keeps the notches
        // between them visible.
        float d = sdf::SmoothUnion(finger, palm, 4);
        d = sdf::SmoothUnion(d, sdf::Union(k1, sdf::Union(k2, k3)), 1.5f);
        return sdf::SmoothUnion(d, thumb, 5);
    };
    auto cuff = [&](Vector2 q) {
        Vector2 p = sdf::Rotate(q, pivot, tilt);
        return sdf::RoundRect(p, {64, 116}, {23, 9}, 5);
    };
    const Color ink = Color::RGBA8(38, 42, 62);
    // One shadow is cast from the union, so it does not darken twice where the hand and cuff
    // overlap.
    cv.Shadow([&](Vector2 p) { return sdf::Union(hand(p), cuff(p)); }, Alpha(kBlack, 0.3f), 5, {3, 5});
    // Each part gets an ink shape 3.5 pixels larger beneath it as its outline. The cuff is
    // finished first, so the hand and its outline lie over it.
    cv.Fill([&](Vector2 p) { return cuff(p) - 3.5f; }, ink);
    cv.Fill(cuff, Linear({0, 106}, {0, 126}, Color::RGBA8(98, 150, 246), Color::RGBA8(58, 104, 214)));
    cv.Fill([&](Vector2 p) { return hand(p) - 3.5f; }, ink);
    cv.Fill(hand, Linear({40, 20}, {90, 110}, Color::RGBA8(255, 255, 255), Color::RGBA8(222, 228, 240)));
    cv.Bevel(hand, 6, 0.0f, 0.16f);
    // Creases between the folded fingers and along the thumb.
    StrokePath creases;
    // These points are drawn on the canvas directly, so they are rotated by the opposite angle to
    // the one used on sample points. Heights 70 and 86 lie midway between the folded fingers at
    // 62, 78 and 94.
    for (Vector2 a : {Vector2{66, 70}, Vector2{67, 86}})
        creases.MoveTo(sdf::Rotate(a, pivot, -tilt)).LineTo(sdf::Rotate(a + Vector2{16, 0}, pivot, -tilt));
    cv.Fill([&](Vector2 p) { return creases.Distance(p) - 1.3f; }, Alpha(ink, 0.45f));
    // Fingernail.
    auto nail = [&](Vector2 q) { return sdf::RoundRect(sdf::Rotate(q, pivot, tilt), {54, 22}, {5, 6}, 4); };
    cv.Fill(nail, Alpha(Color::RGBA8(200, 208, 226), 0.8f));
}

void PaintStar(Canvas& cv, bool full) {
    std::array<Vector2, 10> v{};
    const Vector2 c{48, 51};
    for (int i = 0; i < 10; ++i) {
        float a = -kPi / 2 + i * kPi / 5;
        float r = (i % 2 == 0) ? 38.0f : 18.5f;
        v[i] = {c.x + r * std::cos(a), c.y + r * std::sin(a)};
    }
    // Growing the polygon by 4 rounds its points and extends them from 38 to 42 pixels, so the top
    // tip ends at y = 9. Both variants use this outline, which lets their halves join cleanly.
    auto star = [&](Vector2 p) { return sdf::Polygon(p, v) - 4.0f; };
    if (full) {
        const Color gold = Color::RGBA8(255, 192, 46);
        cv.Shadow(star, Alpha(kBlack, 0.3f), 3, {0, 2.5f});
        cv.Fill(star, Linear({48, 8}, {48, 92}, Color::RGBA8(255, 232, 120), Color::RGBA8(248, 150, 26)));
        cv.Bevel(star, 7, 0.55f, 0.35f);
        cv.Fill([&](Vector2 p) { return sdf::Outline(star(p) + 0.7f, 1.4f); }, Alpha(Darken(gold, 0.45f), 0.55f));
        PaintTwinkle(cv, {36, 34}, 9, Alpha(kWhite, 0.9f));
    } else {
        // A mid-grey slot with a clear rim: it reads on dark cards and on light ones.
        const Color slot = Color::RGBA8(128, 134, 150);
        cv.Fill(star, Alpha(slot, 0.5f));
        cv.InnerShadow(star, Alpha(kBlack, 0.25f), 3, {0, 3});
        cv.Fill([&](Vector2 p) { return sdf::Outline(star(p) + 1.0f, 2.2f); }, Alpha(Color::RGBA8(190, 196, 212), 0.85f));
    }
}

void PaintDot(Canvas& cv) {
    auto core = [](Vector2 p) { return sdf::Circle(p, {16, 16}, 4.5f); };
    // The core radius 4.5 plus the glow's 11.5 makes 16, half the canvas, so a wider glow would be
    // cut off at the edges.
    cv.Glow(core, Alpha(kWhite, 0.75f), 11.5f);
    cv.Fill(core, kWhite);
}

}  // namespace

void AddItemSprites(SpriteMap& out) {
    auto make = [&](const std::string& name, int w, int h, auto paint) {
        Canvas cv(w, h);
        paint(cv);
        Put(out, name, cv);
    };
    make("gem", 96, 96, PaintGem);
    make("bomb", 128, 128, PaintBomb);
    make("bomb-ring", 128, 128, PaintRing);
    make("hand", 128, 128, PaintHand);
    Canvas face(128, 128);
    PaintDieFace(face);
    for (int i = 1; i <= 6; ++i) make("dice-" + std::to_string(i), 128, 128, [&](Canvas& cv) {
        // The blank face replaces the new canvas before the pips go on, so `face` itself stays
        // without pips for the next number.
        cv = face;
        PaintPips(cv, i);
    });
    make("dot", 32, 32, PaintDot);
    Canvas empty(96, 96), full(96, 96);
    PaintStar(empty, false);
    PaintStar(full, true);
    Put(out, "star-empty", empty);
    Put(out, "star-full", full);
    // The half star is the full one on the left of the centre line and the empty one on the right.
    Canvas half = empty;
    // The seam at x = 48 is both the middle of the 96 pixel canvas and the star's own centre, so
    // the two must stay equal. Both stars have to be finished before this point.
    half.Paste(full, {0, 0, 48, 96});
    Put(out, "star-half", half);
}

}  // namespace art
