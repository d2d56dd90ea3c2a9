// The bonus bar's own pictures: the background of an armed bonus button, the markers round
// the waiting shapes while Rotate is armed, and the block those shapes wear meanwhile.
#include "art/Painters.h"
#include "art/Palette.h"
#include "art/Sdf.h"

namespace art {

namespace {

constexpr Color kWhite{1, 1, 1, 1};

auto Box(float w, float h, float inset, float radius) {
    Vector2 c{w / 2, h / 2}, half{w / 2 - inset, h / 2 - inset};
    return [=](Vector2 p) { return sdf::RoundRect(p, c, half, radius); };
}

/// A dark plate with a bright rim: tinted by the theme, the rim takes the button colour and
/// the plate stays dark, so a label in the button colour reads on it.
void ArmedButton(Canvas& cv) {
    auto shape = Box(64, 64, 0.5f, 24);
    cv.Fill(shape, Color{0.16f, 0.16f, 0.18f, 1});
    cv.Fill([&](Vector2 p) { return sdf::Outline(shape(p) + 3, 5); }, kWhite);
}

/// A rounded frame round a tray slot; the dark themes' one glows.
void SelectionFrame(Canvas& cv, bool glow) {
    auto shape = Box(128, 128, 14, 34);
    if (glow) cv.Glow([&](Vector2 p) { return sdf::Outline(shape(p), 4); }, palette::Alpha(kWhite, 0.5f), 12);
    cv.Fill(shape, palette::Alpha(kWhite, glow ? 0.10f : 0.16f));
    cv.Fill([&](Vector2 p) { return sdf::Outline(shape(p) + 3, 6); }, kWhite);
}

}  // namespace

void AddBonusSprites(SpriteMap& out) {
    Canvas armed(64, 64);
    ArmedButton(armed);
    Put(out, "bonus-armed", armed, Border::All(26));

    Canvas light(128, 128);
    SelectionFrame(light, false);
    Put(out, "bonus-selection-light", light, Border::All(50));
    Canvas dark(128, 128);
    SelectionFrame(dark, true);
    Put(out, "bonus-selection-dark", dark, Border::All(50));

    Canvas block(128, 128);
    PaintBlock(block, engine::Rect{0, 0, 128, 128}, Color::RGBA8(238, 240, 252), BlockStyle::Glossy);
    Put(out, "block-rotate", block);
}

}  // namespace art
