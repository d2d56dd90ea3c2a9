// Interface icons: white on transparent so the theme can tint them. They share one line
// weight, round caps and a 96 px grid with the ink kept inside about 14..82.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "art/Painters.h"
#include "art/Sdf.h"
#include "art/StrokePath.h"

namespace art {

using engine::kPi;

namespace {

// Paints the interface icons and stores them under "icon-" plus their table name. AddIconSprites
// walks the table returned by Icons(), gives each painter a new canvas and hands the result to
// Put. Painters describe shapes as functions from a pixel position to a signed distance, negative
// inside the ink, and pass them to Fill or Erase. Operations on a canvas build on each other, so
// an Erase has to follow the Fill it cuts into, and ink that must survive has to come after the
// Erase.
constexpr Color kWhite{1, 1, 1, 1};
constexpr int kSize = 96;

/// A stroke of `path` `width` pixels wide.
auto Stroke(const StrokePath& path, float width) {
    // The path is held by reference, so it must outlive the returned function: pass a named
    // StrokePath, not a temporary. Half the width is subtracted because the distance is measured
    // from the centre line; at width 8 a pixel 3 away gives -1, inside the ink, and one 4 away
    // lies on the edge.
    return [&path, width](Vector2 p) { return path.Distance(p) - width * 0.5f; };
}

/// A filled polygon with its corners rounded by `r` (the outline grows by `r`).
auto Rounded(std::vector<Vector2> pts, float r) {
    // The points are moved into the returned function, so temporary lists are fine here, unlike in
    // Stroke. Because the shape grows by `r`, vertices must be placed that much inside the
    // intended edge: a side at x = 37 with `r` = 6 ends at x = 31.
    return [pts = std::move(pts), r](Vector2 p) { return sdf::Polygon(p, pts) - r; };
}

// Call this after the icon itself is painted, since it cuts into ink that is already there. Both
// segments share their end points; the thicker one clears a band and the thinner one is then
// filled down its middle, so swapping the two lines would erase the slash.
void Slash(Canvas& cv) {
    // A gap either side keeps the slash readable over the icon it crosses.
    cv.Erase([](Vector2 p) { return sdf::Segment(p, {18, 16}, {80, 80}, 9.0f); });
    cv.Fill([](Vector2 p) { return sdf::Segment(p, {18, 16}, {80, 80}, 4.0f); }, kWhite);
}

/// An arc stroke ending in an arrowhead that points along the direction of travel.
void ArrowArc(Canvas& cv, Vector2 c, float r, float a0, float a1, float width) {
    StrokePath arc;
    arc.Arc(c, r, a0, a1);
    cv.Fill(Stroke(arc, width), kWhite);
    // Angles grow clockwise on screen because y points down. The derivative of the circle gives
    // the direction for growing angles, so its sign is flipped when `a1` is below `a0`; without
    // this the head of a backward arc would point back along its own stroke.
    float dir = a1 > a0 ? 1.0f : -1.0f;
    Vector2 end{c.x + r * std::cos(a1), c.y + r * std::sin(a1)};
    Vector2 tangent{-std::sin(a1) * dir, std::cos(a1) * dir};
    Vector2 normal{std::cos(a1), std::sin(a1)};
    // The head scales with the stroke. At width 8, `h` is 10.8: the base is 21.6 wide, the tip
    // lies about 13 pixels past the arc's end, and the base starts about 2 pixels before it, so
    // the head covers the round cap without a gap.
    float h = width * 1.35f;
    cv.Fill(Rounded({end + tangent * (h * 1.2f), end + normal * h - tangent * (h * 0.2f), end - normal * h - tangent * (h * 0.2f)}, 1.5f),
            kWhite);
}

// Shared by "sound" and "sound-off". With the rounding the cone ends at x = 48.5, which leaves the
// right side free for the waves or the cross.
void Speaker(Canvas& cv) {
    cv.Fill(Rounded({{20, 39}, {31, 39}, {45, 26}, {45, 70}, {31, 57}, {20, 57}}, 3.5f), kWhite);
}

void Note(Canvas& cv) {
    // The sample point is turned about the head's centre, not the ellipse itself, which can then
    // stay aligned to the axes. The angle is about 20 degrees.
    auto head = [](Vector2 p, Vector2 c) { return sdf::Ellipse(sdf::Rotate(p, c, -0.35f), c, {10.5f, 8}); };
    cv.Fill([&](Vector2 p) {
        float d = sdf::Union(head(p, {32, 70}), head(p, {66, 62}));
        d = sdf::Union(d, sdf::Segment(p, {40, 68}, {40, 24}, 3.2f));
        d = sdf::Union(d, sdf::Segment(p, {74, 60}, {74, 16}, 3.2f));
        // The beam runs between the upper ends of the two stems, (40, 24) and (74, 16), so moving
        // a stem means moving the beam as well.
        return sdf::Union(d, sdf::Segment(p, {40, 24}, {74, 16}, 6.0f));
    }, kWhite);
}

void Phone(Canvas& cv) {
    cv.Fill([](Vector2 p) { return sdf::Outline(sdf::RoundRect(p, {48, 48}, {14, 25}, 6), 6); }, kWhite);
    cv.Fill([](Vector2 p) { return sdf::Segment(p, {44, 64}, {52, 64}, 2.2f); }, kWhite);
    // One path holds both zigzags; the second MoveTo lifts the pen so no line crosses the phone.
    // They mirror each other about x = 48, so matching x values add up to 96, as in 17 and 79.
    StrokePath buzz;
    buzz.MoveTo({24, 30}).LineTo({17, 38}).LineTo({25, 48}).LineTo({17, 58}).LineTo({24, 66});
    buzz.MoveTo({72, 30}).LineTo({79, 38}).LineTo({71, 48}).LineTo({79, 58}).LineTo({72, 66});
    cv.Fill(Stroke(buzz, 5), kWhite);
}

void Grid(Canvas& cv, bool row) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Centres fall on 24, 48 and 72. With a half size of 9.5, neighbouring cells are 5
            // pixels apart and the grid spans 14.5 to 81.5.
            Vector2 at{24.0f + c * 24, 24.0f + r * 24};
            auto cell = [at](Vector2 p) { return sdf::RoundRect(p, at, {9.5f, 9.5f}, 4); };
            // `row` picks the middle row, otherwise the middle column is lit; the other six cells
            // become faint outlines.
            bool lit = row ? r == 1 : c == 1;
            if (lit) cv.Fill(cell, kWhite);
            else cv.Fill([&](Vector2 p) { return sdf::Outline(cell(p) + 1.5f, 3); }, Color{1, 1, 1, 0.55f});
        }
}

void Gear(Canvas& cv) {
    cv.Fill([](Vector2 p) {
        Vector2 q = p - Vector2{48, 48};
        // Only one tooth is modelled, on the positive x axis. Each pixel is turned back by the
        // nearest multiple of 45 degrees, so a pixel at 100 degrees snaps to 90 and is tested 10
        // degrees off that tooth's axis. The tooth is symmetric about the axis, so neighbouring
        // sectors agree where they meet.
        float a = std::atan2(q.y, q.x);
        float sector = 2 * kPi / 8;
        float snapped = std::round(a / sector) * sector;
        Vector2 t = sdf::Rotate(p, {48, 48}, snapped);
        // The tooth covers x from 67 to 83 while the body reaches 74, so its root is buried in the
        // disc and no gap opens at the curved edge.
        float tooth = sdf::RoundRect(t, {48 + 27, 48}, {8, 7.5f}, 2.5f);
        float body = sdf::Circle(p, {48, 48}, 26);
        return sdf::Subtract(sdf::Union(body, tooth), sdf::Circle(p, {48, 48}, 10));
    }, kWhite);
}

// Points run clockwise from the top centre, and the polygon closes itself from the last point back
// to the first. The right and left halves mirror each other about x = 48, so a change on one side
// needs its counterpart on the other.
std::vector<Vector2> ShieldOutline() {
    std::vector<Vector2> pts{{48, 14}, {76, 23}, {76, 44}};
    // The lower sides curve into the point (quadratic curves sampled finely).
    auto quad = [](Vector2 a, Vector2 b, Vector2 c, float t) { return a * ((1 - t) * (1 - t)) + b * (2 * t * (1 - t)) + c * (t * t); };
    // Counting starts at 1 because the curve's first point, (76, 44), is already in the list; the
    // next curve likewise starts from the tip this one ends on. Halfway, at i = 6, the formula
    // gives (68, 66.75).
    for (int i = 1; i <= 12; ++i) pts.push_back(quad({76, 44}, {74, 70}, {48, 83}, i / 12.0f));
    for (int i = 1; i <= 12; ++i) pts.push_back(quad({48, 83}, {22, 70}, {20, 44}, i / 12.0f));
    pts.push_back({20, 23});
    return pts;
}

using Painter = std::function<void(Canvas&)>;

const std::vector<std::pair<const char*, Painter>>& Icons() {
    static const std::vector<std::pair<const char*, Painter>> icons{
        {"pause", [](Canvas& cv) {
             for (float x : {35.0f, 61.0f}) cv.Fill([x](Vector2 p) { return sdf::RoundRect(p, {x, 48}, {7.5f, 25}, 4); }, kWhite);
         }},
        {"play", [](Canvas& cv) { cv.Fill(Rounded({{37, 27}, {37, 69}, {72, 48}}, 6), kWhite); }},
        {"settings", Gear},
        {"sound", [](Canvas& cv) {
             Speaker(cv);
             StrokePath waves;
             waves.Arc({46, 48}, 14, -0.85f, 0.85f);
             waves.MoveTo({46 + 27 * std::cos(-0.9f), 48 + 27 * std::sin(-0.9f)}).Arc({46, 48}, 27, -0.9f, 0.9f);
             cv.Fill(Stroke(waves, 6.5f), kWhite);
         }},
        {"sound-off", [](Canvas& cv) {
             Speaker(cv);
             StrokePath cross;
             cross.MoveTo({58, 39}).LineTo({76, 57});
             cross.MoveTo({76, 39}).LineTo({58, 57});
             cv.Fill(Stroke(cross, 7), kWhite);
         }},
        {"effects", [](Canvas& cv) {
             // A bell: the short sounds of play, beside the speaker that stands for all of them.
             cv.Fill([](Vector2 p) {
                 float body = sdf::Union(sdf::Circle(p, {48, 40}, 19), Rounded({{29, 42}, {67, 42}, {73, 64}, {23, 64}}, 2)(p));
                 body = sdf::Union(body, sdf::RoundRect(p, {48, 65}, {29, 4.5f}, 3));
                 body = sdf::Union(body, sdf::Circle(p, {48, 19}, 4.5f));
                 return sdf::Union(body, sdf::Circle(p, {48, 76}, 6.5f));
             }, kWhite);
         }},
        {"music", Note},
        {"music-off", [](Canvas& cv) {
             Note(cv);
             Slash(cv);
         }},
        {"vibration", Phone},
        {"vibration-off", [](Canvas& cv) {
             Phone(cv);
             Slash(cv);
         }},
        {"home", [](Canvas& cv) {
             StrokePath roof;
             roof.MoveTo({15, 46}).LineTo({48, 17}).LineTo({81, 46});
             cv.Fill(Stroke(roof, 9), kWhite);
             cv.Fill([](Vector2 p) { return sdf::RoundRect(p, {48, 62}, {21, 19}, 6); }, kWhite);
             cv.Fill([](Vector2 p) { return sdf::Polygon(p, std::array<Vector2, 3>{{{27, 44}, {48, 26}, {69, 44}}}); }, kWhite);
             cv.Erase([](Vector2 p) { return sdf::RoundRect(p, {48, 72}, {7, 11}, 3.5f); });
         }},
        {"replay", [](Canvas& cv) { ArrowArc(cv, {48, 50}, 25, -0.5f * kPi + 0.55f, -0.5f * kPi + 0.55f - 1.6f * kPi, 8); }},
        {"close", [](Canvas& cv) {
             StrokePath x;
             x.MoveTo({28, 28}).LineTo({68, 68});
             x.MoveTo({68, 28}).LineTo({28, 68});
             cv.Fill(Stroke(x, 10), kWhite);
         }},
        {"rotate", [](Canvas& cv) {
             ArrowArc(cv, {48, 50}, 28, -0.5f * kPi - 0.55f, -0.5f * kPi - 0.55f + 1.6f * kPi, 7);
             cv.Fill([](Vector2 p) { return sdf::RoundRect(p, {48, 50}, {10, 10}, 3); }, kWhite);
         }},
        {"row", [](Canvas& cv) { Grid(cv, true); }},
        {"column", [](Canvas& cv) { Grid(cv, false); }},
        {"back", [](Canvas& cv) {
             StrokePath arrow;
             arrow.MoveTo({74, 48}).LineTo({24, 48});
             arrow.MoveTo({46, 26}).LineTo({24, 48}).LineTo({46, 70});
             cv.Fill(Stroke(arrow, 9), kWhite);
         }},
        {"language", [](Canvas& cv) {
             auto globe = [](Vector2 p) { return sdf::Circle(p, {48, 48}, 31); };
             cv.Fill([&](Vector2 p) { return sdf::Outline(globe(p) + 3, 6); }, kWhite);
             cv.Fill([&](Vector2 p) {
                 float d = sdf::Outline(sdf::Ellipse(p, {48, 48}, {13, 28}), 5);
                 d = sdf::Union(d, sdf::Segment(p, {20, 48}, {76, 48}, 2.5f));
                 d = sdf::Union(d, sdf::Segment(p, {26, 34}, {70, 34}, 2.5f));
                 d = sdf::Union(d, sdf::Segment(p, {26, 62}, {70, 62}, 2.5f));
                 return sdf::Intersect(d, globe(p));
             }, kWhite);
         }},
        {"theme", [](Canvas& cv) {
             cv.Fill([](Vector2 p) {
                 float blob = sdf::Ellipse(p, {48, 49}, {34, 30});
                 float notch = sdf::Circle(p, {66, 70}, 10);
                 return sdf::Subtract(blob, notch);
             }, kWhite);
             for (Vector2 well : {Vector2{30, 46}, Vector2{38, 31}, Vector2{55, 27}, Vector2{69, 38}})
                 cv.Erase([well](Vector2 p) { return sdf::Circle(p, well, 6); });
         }},
        {"lock", [](Canvas& cv) {
             StrokePath shackle;
             shackle.MoveTo({33, 48}).LineTo({33, 38}).Arc({48, 38}, 15, kPi, 2 * kPi).LineTo({63, 48});
             cv.Fill(Stroke(shackle, 8), kWhite);
             cv.Fill([](Vector2 p) { return sdf::RoundRect(p, {48, 63}, {25, 19}, 6); }, kWhite);
             cv.Erase([](Vector2 p) { return sdf::Union(sdf::Circle(p, {48, 59}, 5.5f), sdf::Segment(p, {48, 60}, {48, 70}, 2.8f)); });
         }},
        {"check", [](Canvas& cv) {
             StrokePath tick;
             tick.MoveTo({23, 50}).LineTo({40, 67}).LineTo({73, 31});
             cv.Fill(Stroke(tick, 11), kWhite);
         }},
        {"moon", [](Canvas& cv) {
             // A crescent: a disc with a smaller one taken out of its upper right.
             cv.Fill([](Vector2 p) {
                 return std::max(sdf::Circle(p, {46, 50}, 31), -sdf::Circle(p, {62, 38}, 25));
             }, kWhite);
         }},
        {"sun", [](Canvas& cv) {
             cv.Fill([](Vector2 p) { return sdf::Circle(p, {48, 48}, 16); }, kWhite);
             for (int i = 0; i < 8; ++i) {
                 const float a = i * kPi / 4;
                 const Vector2 d{std::cos(a), std::sin(a)};
                 cv.Fill([&](Vector2 p) { return sdf::Segment(p, Vector2{48, 48} + d * 25, Vector2{48, 48} + d * 33, 3.5f); },
                         kWhite);
             }
         }},
        {"pocket", [](Canvas& cv) {
             // A tray with a shape dropping into it: where a shape is kept for later.
             StrokePath tray;
             tray.MoveTo({18, 52}).LineTo({18, 76}).LineTo({78, 76}).LineTo({78, 52});
             cv.Fill(Stroke(tray, 7), kWhite);
             cv.Fill([](Vector2 p) { return sdf::RoundRect(p, {48, 50}, {9, 9}, 3); }, kWhite);
             cv.Fill([](Vector2 p) { return sdf::RoundRect(p, {48, 29}, {9, 9}, 3); }, kWhite);
             StrokePath arrow;
             arrow.MoveTo({66, 20}).LineTo({66, 44}).MoveTo({59, 37}).LineTo({66, 44}).LineTo({73, 37});
             cv.Fill(Stroke(arrow, 5), kWhite);
         }},
        {"star", [](Canvas& cv) {
             std::vector<Vector2> v;
             for (int i = 0; i < 10; ++i) {
                 float a = -kPi / 2 + i * kPi / 5, r = (i % 2 == 0) ? 33.0f : 15.0f;
                 v.push_back({48 + r * std::cos(a), 51 + r * std::sin(a)});
             }
             cv.Fill(Rounded(v, 3.5f), kWhite);
         }},
        {"gift", [](Canvas& cv) {
             cv.Fill([](Vector2 p) { return sdf::RoundRect(p, {48, 65}, {24, 17}, 4); }, kWhite);
             cv.Fill([](Vector2 p) { return sdf::RoundRect(p, {48, 42}, {29, 7.5f}, 4); }, kWhite);
             cv.Erase([](Vector2 p) { return sdf::RoundRect(p, {48, 51.5f}, {30, 1.6f}, 0); });
             cv.Erase([](Vector2 p) { return sdf::RoundRect(p, {48, 62}, {2.2f, 28}, 0); });
             StrokePath bow;
             bow.Arc({37, 26}, 8, 0.2f, 2 * kPi + 0.2f);
             bow.MoveTo({59 + 8, 26}).Arc({59, 26}, 8, 0, 2 * kPi);
             cv.Fill([&](Vector2 p) { return sdf::Intersect(Stroke(bow, 5)(p), p.y - 33.5f); }, kWhite);
         }},
        {"calendar", [](Canvas& cv) {
             auto frame = [](Vector2 p) { return sdf::RoundRect(p, {48, 53}, {30, 28}, 8); };
             cv.Fill([&](Vector2 p) { return sdf::Outline(frame(p) + 3, 6); }, kWhite);
             cv.Fill([&](Vector2 p) { return sdf::Intersect(frame(p), p.y - 38); }, kWhite);
             for (float x : {34.0f, 62.0f}) cv.Fill([x](Vector2 p) { return sdf::Segment(p, {x, 17}, {x, 30}, 4.5f); }, kWhite);
             for (int r = 0; r < 2; ++r)
                 for (int c = 0; c < 3; ++c) {
                     Vector2 at{34.0f + c * 14, 52.0f + r * 14};
                     cv.Fill([at](Vector2 p) { return sdf::RoundRect(p, at, {4.5f, 4.5f}, 1.5f); }, kWhite);
                 }
         }},
        {"trophy", [](Canvas& cv) {
             cv.Fill([](Vector2 p) {
                 float bowl = sdf::Intersect(sdf::Ellipse(p, {48, 24}, {22, 30}), 18 - p.y);
                 float rim = sdf::RoundRect(p, {48, 19}, {24, 4}, 3);
                 float stem = sdf::RoundRect(p, {48, 62}, {4.5f, 9}, 1);
                 float foot = sdf::RoundRect(p, {48, 76}, {18, 5}, 3);
                 float neck = sdf::RoundRect(p, {48, 69}, {10, 3}, 2);
                 return sdf::Union(sdf::Union(bowl, rim), sdf::Union(stem, sdf::Union(foot, neck)));
             }, kWhite);
             StrokePath handles;
             handles.Arc({27, 32}, 9, 0.45f * kPi, 1.55f * kPi);
             handles.MoveTo({69 + 9 * std::cos(-0.55f * kPi), 32 + 9 * std::sin(-0.55f * kPi)}).Arc({69, 32}, 9, -0.55f * kPi, 0.55f * kPi);
             cv.Fill(Stroke(handles, 5), kWhite);
         }},
        {"ad", [](Canvas& cv) {
             cv.Fill([](Vector2 p) { return sdf::Outline(sdf::RoundRect(p, {48, 44}, {31, 23}, 7), 6); }, kWhite);
             cv.Fill(Rounded({{43, 35}, {43, 53}, {58, 44}}, 3), kWhite);
             cv.Fill([](Vector2 p) { return sdf::Union(sdf::Segment(p, {34, 79}, {62, 79}, 4), sdf::Segment(p, {48, 68}, {48, 79}, 3.5f)); }, kWhite);
         }},
        {"plus", [](Canvas& cv) {
             StrokePath plus;
             plus.MoveTo({48, 22}).LineTo({48, 74});
             plus.MoveTo({22, 48}).LineTo({74, 48});
             cv.Fill(Stroke(plus, 11), kWhite);
         }},
        {"info", [](Canvas& cv) {
             cv.Fill([](Vector2 p) { return sdf::Outline(sdf::Circle(p, {48, 48}, 30), 6); }, kWhite);
             cv.Fill([](Vector2 p) { return sdf::Union(sdf::Circle(p, {48, 33}, 5), sdf::Segment(p, {48, 46}, {48, 64}, 4.5f)); }, kWhite);
         }},
        {"share", [](Canvas& cv) {
             const Vector2 a{66, 26}, b{29, 48}, c{66, 70};
             cv.Fill([&](Vector2 p) { return sdf::Union(sdf::Segment(p, a, b, 3.2f), sdf::Segment(p, b, c, 3.2f)); }, kWhite);
             for (Vector2 n : {a, b, c}) cv.Fill([n](Vector2 p) { return sdf::Circle(p, n, 10); }, kWhite);
         }},
        {"privacy", [](Canvas& cv) {
             cv.Fill(Rounded(ShieldOutline(), 2), kWhite);
             StrokePath tick;
             tick.MoveTo({36, 48}).LineTo({45, 57}).LineTo({61, 39});
             cv.Erase(Stroke(tick, 7));
         }},
        {"support", [](Canvas& cv) {
             cv.Fill([](Vector2 p) {
                 float bubble = sdf::RoundRect(p, {48, 44}, {32, 26}, 13);
                 float tail = sdf::Polygon(p, std::array<Vector2, 3>{{{30, 60}, {26, 82}, {50, 66}}}) - 1;
                 return sdf::Union(bubble, tail);
             }, kWhite);
             StrokePath mark;
             mark.Arc({48, 38}, 8.5f, kPi + 0.15f, 2 * kPi + 0.9f).LineTo({48, 50});
             cv.Erase(Stroke(mark, 6));
             cv.Erase([](Vector2 p) { return sdf::Circle(p, {48, 59}, 3.6f); });
         }},
    };
    return icons;
}

}  // namespace

void AddIconSprites(SpriteMap& out) {
    for (const auto& [name, paint] : Icons()) {
        // Each icon starts on its own canvas, so an Erase in one painter cannot touch another
        // icon.
        Canvas cv(kSize, kSize);
        paint(cv);
        Put(out, std::string("icon-") + name, cv);
    }
}

}  // namespace art
