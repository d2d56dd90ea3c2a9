#include "engine/sdl/SdlBlend.h"

namespace engine::sdl {

namespace {

/// x / 255 cut to a whole number, for each of the two 16-bit lanes of `x` (each at most 255 × 255):
/// (x + 1 + x / 256) / 256 is exact over that range, and no lane carries into the next.
inline uint32_t DivideLanesBy255(uint32_t x) {
    return ((x + 0x00010001u + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

}  // namespace

void BlendFill(void* pixels, int pitch, const SDL_Rect& rect, SDL_Color color) {
    if (rect.w <= 0 || rect.h <= 0 || color.a == 0) return;  // at alpha 0 every pixel stays as it is
    const uint32_t a = color.a, keep = 255u - a;
    const auto part = [a](uint32_t channel) { return channel * a / 255u; };
    // What the colour adds to each channel; the sums never pass 255, so no channel carries.
    const uint32_t add = a << 24 | part(color.r) << 16 | part(color.g) << 8 | part(color.b);
    auto* row = static_cast<uint8_t*>(pixels) + static_cast<ptrdiff_t>(rect.y) * pitch + rect.x * 4;
    for (int y = 0; y < rect.h; ++y, row += pitch) {
        auto* p = reinterpret_cast<uint32_t*>(row);
        for (int x = 0; x < rect.w; ++x) {
            const uint32_t v = p[x];
            const uint32_t redBlue = DivideLanesBy255((v & 0x00FF00FFu) * keep);
            const uint32_t alphaGreen = DivideLanesBy255(((v >> 8) & 0x00FF00FFu) * keep);
            p[x] = (redBlue | alphaGreen << 8) + add;
        }
    }
}

}  // namespace engine::sdl
