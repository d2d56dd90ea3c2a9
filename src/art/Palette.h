#pragma once
// The game's colours: one set of hues shared by blocks, badges, cubes and the icon, so
// everything reads as one family.
#include <array>
#include <string_view>

#include "engine/Math.h"

namespace art::palette {

using engine::Color;

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

/// A block colour and its sprite-name suffix.
struct Hue {
    std::string_view name;
    Color color;
};

/// The eight block colours in tray order.
inline constexpr std::array<Hue, 8> kBlocks{{
    {"red", Color::RGBA8(236, 72, 82)},
    {"orange", Color::RGBA8(250, 140, 48)},
    {"yellow", Color::RGBA8(252, 200, 52)},
    {"green", Color::RGBA8(96, 198, 84)},
    {"cyan", Color::RGBA8(46, 196, 214)},
    {"blue", Color::RGBA8(62, 128, 236)},
    {"purple", Color::RGBA8(148, 96, 228)},
    {"pink", Color::RGBA8(242, 98, 172)},
}};

/// Multiplier colours from x1 (cool) to x6 (hot).
inline constexpr std::array<Color, 6> kLevels{{
    Color::RGBA8(78, 142, 232),
    Color::RGBA8(40, 184, 190),
    Color::RGBA8(104, 196, 76),
    Color::RGBA8(246, 186, 40),
    Color::RGBA8(248, 128, 44),
    Color::RGBA8(236, 64, 84),
}};

/// `c` moved toward white by `t`.
inline Color Lighten(Color c, float t) { return Color::Lerp(c, Color{1, 1, 1, c.a}, t); }
/// `c` moved toward black by `t`.
inline Color Darken(Color c, float t) { return Color::Lerp(c, Color{0, 0, 0, c.a}, t); }
/// `c` with its alpha replaced.
inline Color Alpha(Color c, float a) { return c.WithAlpha(a); }

}  // namespace art::palette
