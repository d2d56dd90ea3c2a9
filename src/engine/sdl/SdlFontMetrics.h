#pragma once
// Text measurements from the real font files, through SDL_ttf. The renderer draws text with
// the very fonts this class opens, so what layout measures is what the screen shows.
//
// Sizes: a run's pixel size is snapped to the nearest half pixel. The font is opened at the
// nearest whole pixel size and its measurements (and the drawn texture) are scaled by
// snapped / whole, so 16.5 px text is 17 px glyphs shrunk by 16.5 / 17.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Backends.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

/// Where the fonts come from (Android keeps them elsewhere).
struct SdlFontFiles {
    std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

/// SDL_ttf measurements and the font objects the renderer draws with.
class SdlFontMetrics : public IFontMetrics {
public:
    /// A font opened at a whole pixel size, and the factor from its pixels to the run's.
    struct SizedFont {
        TTF_Font* font = nullptr;
        float scale = 1;
    };

    /// Reads both font files; null with `error` naming the file when one cannot be read.
    static std::unique_ptr<SdlFontMetrics> Create(const SdlFontFiles& files, std::string& error);
    ~SdlFontMetrics() override;
    SdlFontMetrics(const SdlFontMetrics&) = delete;
    SdlFontMetrics& operator=(const SdlFontMetrics&) = delete;

    /// Width of the line as DrawText draws it: TTF_SizeUTF8 at the whole size, scaled. Widths
    /// are kept: every frame lays its texts out again, and shaping them is slow.
    float MeasureWidth(const std::string& utf8, float pixelSize, bool bold) override;
    /// TTF_FontLineSkip at the whole size, scaled.
    float LineHeight(float pixelSize, bool bold) override;

    /// The font for a run of `pixelSize`; font null when the size is not positive.
    SizedFont FontFor(float pixelSize, bool bold);
    /// The pixel size snapped to half pixels, the unit text textures are cached by.
    static float SnapSize(float pixelSize);

private:
    SdlFontMetrics() = default;
    TTF_Font* OpenSized(int wholeSize, bool bold);

    struct Key {
        int size;
        bool bold;
        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        TTF_Font* font;
        std::list<Key>::iterator age;
    };
    static constexpr size_t kMaxFonts = 32;
    static constexpr size_t kMaxWidths = 16384;

    std::vector<uint8_t> regularBytes_;
    std::vector<uint8_t> boldBytes_;
    std::map<Key, Entry> fonts_;
    std::list<Key> recent_; ///< most recently used first
    bool ttfStarted_ = false;
    /// Widths at whole sizes, keyed by the text, a zero byte, the size and the weight.
    std::unordered_map<std::string, int> widths_;
    std::string widthKey_;
};

}  // namespace engine::sdl
