#pragma once
// Breaking text into lines within a box, with the same metrics the backend draws with.
#include <string>
#include <vector>

#include "engine/Backends.h"

namespace engine {

struct TextLayoutResult {
    std::vector<std::string> lines;
    std::vector<float> widths;  ///< pixels, per line
    float pixelSize = 0;        ///< the size used (smaller than asked when best fit shrank it)
    float lineHeight = 0;       ///< pixels between baselines
    float height = 0;           ///< pixels of all lines
    float maxWidth = 0;         ///< pixels of the widest line
    bool fits = true;           ///< everything fits the box
};

struct TextLayoutRequest {
    std::string text;
    float pixelSize = 16;
    bool bold = false;
    float boxWidth = 0;   ///< pixels
    float boxHeight = 0;  ///< pixels
    bool wrap = true;
    bool bestFit = false;
    float minPixelSize = 8;
    float lineSpacing = 1;
};

/// Lays text out: explicit line breaks, then greedy word wrap (words longer than a line are
/// broken between characters); best fit steps the size down until it fits.
TextLayoutResult LayoutText(IFontMetrics& fonts, const TextLayoutRequest& request);

/// Byte offsets of each UTF-8 code point's start, plus the end.
std::vector<size_t> Utf8Boundaries(const std::string& s);

}  // namespace engine
