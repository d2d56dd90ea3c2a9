#include "engine/sdl/SdlBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
        int x = 0;
#if defined(__SSE2__)
        // Four pixels at a time, a channel to each 16-bit lane, with the same exact division.
        const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
        const __m128i keeps = _mm_set1_epi16(static_cast<short>(keep));
        const __m128i adds = _mm_set1_epi32(static_cast<int>(add));
        const auto divide = [one](__m128i v) { return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8); };
        for (; x + 4 <= rect.w; x += 4) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + x));
            const __m128i low = divide(_mm_mullo_epi16(_mm_unpacklo_epi8(v, zero), keeps));
            const __m128i high = divide(_mm_mullo_epi16(_mm_unpackhi_epi8(v, zero), keeps));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + x), _mm_add_epi8(_mm_packus_epi16(low, high), adds));
        }
#endif
        for (; x < rect.w; ++x) {
            const uint32_t v = p[x];
            const uint32_t redBlue = DivideLanesBy255((v & 0x00FF00FFu) * keep);
            const uint32_t alphaGreen = DivideLanesBy255(((v >> 8) & 0x00FF00FFu) * keep);
            p[x] = (redBlue | alphaGreen << 8) + add;
        }
    }
}

}  // namespace engine::sdl
