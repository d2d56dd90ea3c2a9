// Board sprites: empty tiles, blocks in two finishes, highlights, multiplier badges and cubes.
#include <array>
#include <string>

#include "art/Glyphs.h"
#include "art/Painters.h"
#include "art/Palette.h"
#include "art/Sdf.h"

namespace art {

using engine::Rect;
using namespace palette;

namespace {

constexpr int kCell = 128;

auto RoundBox(Rect r, float radius) {
    Vector2 c = r.center(), half{r.width / 2, r.height / 2};
    return [=](Vector2 p) { return sdf::RoundRect(p, c, half, radius); };
}

Rect Inset(Rect r, float d) { return {r.x + d, r.y + d, r.width - 2 * d, r.height - 2 * d}; }

void PaintGlossy(Canvas& cv, Rect area, Color base) {
    float s = area.width / kCell;
    Rect body = Inset(area, 3 * s);
    auto shape = RoundBox(body, 20 * s);
    PixelBox box = PixelBox::Around(body);
    cv.Fill(shape, Linear(body.min(), {body.x, body.y + body.height}, Lighten(base, 0.14f), Darken(base, 0.1f)), box);
    cv.Bevel(shape, 14 * s, 0.5f, 0.42f, {-0.6f, -0.8f}, box);
    // A broad soft sheen over the upper half, kept inside the bevel.
    Rect sheen{body.x + 12 * s, body.y + 10 * s, body.width - 24 * s, body.height * 0.4f};
    cv.FillSoft(RoundBox(sheen, 14 * s),
                Linear(sheen.min(), {sheen.x, sheen.y + sheen.height}, Alpha(kWhite, 0.36f), Alpha(kWhite, 0.0f)),
                2.5f * s, box);
    // A small specular glint near the top-left corner.
    Vector2 glint{body.x + 21 * s, body.y + 18 * s};
    cv.FillSoft([&](Vector2 p) { return sdf::Ellipse(p, glint, {6 * s, 3.5f * s}); },
                [&](Vector2) { return Alpha(kWhite, 0.5f); }, 2.5f * s, box);
    // A crisp darker rim defines the block on any background.
    cv.Fill([&](Vector2 p) { return sdf::Outline(shape(p) + 0.75f * s, 1.5f * s); }, Alpha(Darken(base, 0.45f), 0.55f), box);
}

void PaintSoft(Canvas& cv, Rect area, Color base) {
    float s = area.width / kCell;
    Rect body = Inset(area, 4 * s);
    auto shape = RoundBox(body, 22 * s);
    PixelBox box = PixelBox::Around(body);
    Color pastel = Lighten(base, 0.32f);
    cv.Fill(shape, Linear(body.min(), {body.x, body.y + body.height}, Lighten(pastel, 0.06f), pastel), box);
    cv.InnerShadow(shape, Alpha(Darken(base, 0.25f), 0.45f), 7 * s, {0, -7 * s}, box);
    cv.InnerShadow(shape, Alpha(kWhite, 0.5f), 4 * s, {0, 5 * s}, box);
    cv.Fill([&](Vector2 p) { return sdf::Outline(shape(p) + 0.75f * s, 1.5f * s); }, Alpha(Darken(base, 0.15f), 0.35f), box);
}

void PaintTile(Canvas& cv, bool alternate) {
    Rect body{5, 5, kCell - 10, kCell - 10};
    auto shape = RoundBox(body, 16);
    if (!alternate) {
        // The lighter tile reads as a shallow recess: shade under its top edge.
        cv.Fill(shape, Linear(body.min(), {body.x, body.y + body.height}, Color{0.96f, 0.96f, 0.96f, 1}, Color{1, 1, 1, 1}));
        cv.InnerShadow(shape, Alpha(kBlack, 0.16f), 6, {0, 5});
        cv.InnerShadow(shape, Alpha(kWhite, 0.5f), 3, {0, -3});
    } else {
        // The darker tile is flat with a thin inner line, so the two differ in shape as well as tone.
        cv.Fill(shape, Color{0.88f, 0.88f, 0.88f, 1});
        cv.Fill([&](Vector2 p) { return sdf::Outline(shape(p) + 9, 2); }, Alpha(kWhite, 0.22f));
        cv.InnerShadow(shape, Alpha(kBlack, 0.1f), 5, {0, 4});
    }
}

void PaintHighlightShape(Canvas& cv) {
    Rect body{4, 4, kCell - 8, kCell - 8};
    auto shape = RoundBox(body, 20);
    cv.Fill(shape, Alpha(kWhite, 0.38f));
    cv.Fill([&](Vector2 p) { return sdf::Outline(shape(p) + 3, 5); }, Alpha(kWhite, 0.55f));
}

void PaintHighlightLine(Canvas& cv) {
    Rect body{6, 6, kCell - 12, kCell - 12};
    auto shape = RoundBox(body, 20);
    cv.Glow(shape, Alpha(Color::RGBA8(255, 246, 210), 0.7f), 6);
    cv.Fill(shape, Radial(body.center(), body.width * 0.75f, Color::RGBA8(255, 255, 250), Color::RGBA8(255, 238, 176)));
    cv.Bevel(shape, 12, 0.6f, 0.12f);
    cv.Glow([&](Vector2 p) { return sdf::Circle(p, body.center(), 8); }, Alpha(kWhite, 0.8f), 40);
}

void PaintEmptyBadge(Canvas& cv) {
    auto disc = [](Vector2 p) { return sdf::Circle(p, {24, 24}, 21); };
    cv.Fill(disc, Alpha(kWhite, 0.14f));
    cv.Fill([&](Vector2 p) { return sdf::Outline(disc(p) + 1.5f, 2.5f); }, Alpha(kWhite, 0.45f));
}

/// A cell at the starting multiplier: a faint dot that says "a badge lives here" without a
/// number on every cell; a mid grey, so it reads as quietly on light tiles as on dark ones.
void PaintQuietBadge(Canvas& cv) {
    cv.Fill([](Vector2 p) { return sdf::Circle(p, {24, 24}, 4.5f); }, Color{0.5f, 0.5f, 0.52f, 0.45f});
}

void PaintBadge(Canvas& cv, Color base) {
    auto disc = [](Vector2 p) { return sdf::Circle(p, {24, 24}, 21); };
    cv.Shadow(disc, Alpha(kBlack, 0.35f), 2.5f, {0, 1.5f});
    cv.Fill(disc, Radial({18, 14}, 32, Lighten(base, 0.28f), Darken(base, 0.12f)));
    cv.Bevel(disc, 5, 0.45f, 0.35f);
    cv.Fill([&](Vector2 p) { return sdf::Outline(disc(p) + 1.2f, 1.6f); }, Alpha(kWhite, 0.35f));
}

/// White centre lines of `label` with a soft shadow in a deep shade of `base`.
void PaintLabel(Canvas& cv, const StrokePath& label, float weight, Vector2 shadowOffset, Color base) {
    auto ink = [&](Vector2 p) { return label.Distance(p) - weight * 0.5f; };
    PixelBox box = PixelBox::Around(label.Bounds(), weight + 3);
    cv.Shadow(ink, Alpha(Darken(base, 0.6f), 0.5f), 1.2f, shadowOffset, box);
    cv.Fill(ink, kWhite, box);
}

// Corners of the isometric cube.
constexpr Vector2 kTop{48, 4}, kUl{10, 26}, kUr{86, 26}, kMid{48, 48}, kLl{10, 70}, kLr{86, 70}, kBot{48, 92};

void PaintCube(Canvas& cv, Color base) {
    const std::array<Vector2, 6> hexagon{kTop, kUr, kLr, kBot, kLl, kUl};
    const std::array<Vector2, 4> topFace{kTop, kUr, kMid, kUl};
    const std::array<Vector2, 4> leftFace{kUl, kMid, kBot, kLl};
    auto hex = [&](Vector2 p) { return sdf::Polygon(p, hexagon); };
    cv.Shadow([&](Vector2 p) { return sdf::Ellipse(p, {48, 88}, {34, 7}); }, Alpha(kBlack, 0.25f), 5);
    // The silhouette takes the right face's colour; the other faces are laid over it so
    // shared edges never show a seam.
    cv.Fill(hex, Linear(kMid, kLr, Darken(base, 0.22f), Darken(base, 0.32f)));
    cv.Fill([&](Vector2 p) { return sdf::Polygon(p, leftFace); }, Linear(kUl, kBot, Lighten(base, 0.05f), Darken(base, 0.05f)));
    cv.Fill([&](Vector2 p) { return sdf::Polygon(p, topFace); }, Linear(kTop, kMid, Lighten(base, 0.45f), Lighten(base, 0.28f)));
    // Light catches the three front edges.
    StrokePath edges;
    edges.MoveTo(kUl).LineTo(kMid).LineTo(kUr);
    edges.MoveTo(kMid).LineTo(kBot);
    cv.Fill([&](Vector2 p) { return edges.Distance(p) - 1.0f; }, Alpha(kWhite, 0.45f));
    cv.Bevel(hex, 3, 0.3f, 0.3f);
}

/// The cube's number sits on its left face, sheared into the face's plane.
StrokePath CubeLabel(int level) {
    return glyphs::Text(std::to_string(level), {0.5f, 0.5f}, 0.6f).Mapped([](Vector2 q) {
        return kUl + Vector2{38, 22} * q.x + Vector2{0, 44} * q.y;
    });
}

/// Paints a family twice, over a black and a white base colour; every member is then
/// mixed from those two pictures instead of being painted again.
template <class Paint>
class Family {
public:
    Family(int w, int h, Paint paint) : zero_(w, h), one_(w, h) {
        paint(zero_, Color{0, 0, 0, 1});
        paint(one_, Color{1, 1, 1, 1});
    }
    /// The family's picture in base colour `c`.
    Canvas In(Color c) const { return Canvas::Tint(zero_, one_, c); }

private:
    Canvas zero_, one_;
};

}  // namespace

void PaintBlock(Canvas& canvas, Rect area, Color color, BlockStyle style) {
    if (style == BlockStyle::Glossy) PaintGlossy(canvas, area, color);
    else PaintSoft(canvas, area, color);
}

void AddBoardSprites(SpriteMap& out) {
    AddTileSprites(out);
    AddMarkSprites(out);
}

void AddTileSprites(SpriteMap& out) {
    for (int alt = 0; alt < 2; ++alt) {
        Canvas cv(kCell, kCell);
        PaintTile(cv, alt == 1);
        Put(out, alt ? "tile-b" : "tile-a", cv);
    }
    const Rect cell{0, 0, kCell, kCell};
    Family glossy(kCell, kCell, [&](Canvas& cv, Color c) { PaintGlossy(cv, cell, c); });
    Family soft(kCell, kCell, [&](Canvas& cv, Color c) { PaintSoft(cv, cell, c); });
    for (const auto& hue : kBlocks) {
        Put(out, "block-" + std::string(hue.name), glossy.In(hue.color));
        Put(out, "block-soft-" + std::string(hue.name), soft.In(hue.color));
    }
    Put(out, "block-gray", glossy.In(Color::RGBA8(150, 156, 168)));
}

void AddMarkSprites(SpriteMap& out) {
    {
        Canvas cv(kCell, kCell);
        PaintHighlightShape(cv);
        Put(out, "block-highlight-shape", cv);
    }
    {
        Canvas cv(kCell, kCell);
        PaintHighlightLine(cv);
        Put(out, "block-highlight-line", cv);
    }
    {
        Canvas cv(48, 48);
        PaintEmptyBadge(cv);
        Put(out, "badge-empty", cv);
    }
    {
        Canvas cv(48, 48);
        PaintQuietBadge(cv);
        Put(out, "badge-quiet", cv);
    }
    Family badge(48, 48, PaintBadge);
    Family cube(96, 96, PaintCube);
    for (int level = 1; level <= 6; ++level) {
        Color base = kLevels[level - 1];
        Canvas b = badge.In(base);
        PaintLabel(b, glyphs::Text(std::to_string(level), {24, 24}, 23), 5.8f, {0, 1.2f}, base);
        Put(out, "badge-" + std::to_string(level), b);
        Canvas c = cube.In(base);
        PaintLabel(c, CubeLabel(level), 6.8f, {0.6f, 1.2f}, base);
        Put(out, "cube-" + std::to_string(level), c);
    }
}

}  // namespace art
