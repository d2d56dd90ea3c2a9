#pragma once
// Bold numerals drawn as stroke centre lines, so the digits on badges, cubes and dice
// need no font and stay crisp at any size.
#include <string_view>

#include "art/StrokePath.h"

namespace art::glyphs {

/// Centre line of '0'-'9' or 'x' (a multiplication sign), 1 unit tall, left edge at 0.
StrokePath Glyph(char c);
/// Centre lines of `text` laid out `height` pixels tall with its ink box centred on `centre`.
StrokePath Text(std::string_view text, Vector2 centre, float height, float gap = 0.18f);

}  // namespace art::glyphs
