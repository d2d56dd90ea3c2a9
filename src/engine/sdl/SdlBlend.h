#pragma once
// One colour laid over a rectangle of 32-bit ARGB pixels at partial alpha, as SDL's software
// renderer blends a fill, to the same bits: each channel becomes dst × (255 − a) / 255 +
// colour × a / 255 (alpha: dst × (255 − a) / 255 + a), each quotient cut to a whole number.
// SDL does it a channel at a time; two channels to a 32-bit word here is several times faster,
// and a half-transparent dimmer over a whole phone screen is the costliest layer a pop-up has.
#include <SDL.h>

#include <cstdint>

namespace engine::sdl {

/// Blends `color` over `rect` (already inside the surface) of ARGB8888 pixels starting at
/// `pixels`, `pitch` bytes a row.
void BlendFill(void* pixels, int pitch, const SDL_Rect& rect, SDL_Color color);

}  // namespace engine::sdl
