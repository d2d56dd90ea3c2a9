/*
 * Breaks text into measured lines and, on request, searches for a size at which they fit the box.
 * LayoutText calls LayoutAt for one size after another; each call splits the text at newlines,
 * wraps the paragraphs and sums the height. Width and height checks clear a shared fits flag that
 * starts true and is not set back within a pass.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<size_t> Utf8Boundaries(const std::string& s) {
    std::vector<size_t> b;
    // Bytes of the form 10xxxxxx continue a character and are skipped. "aé" takes three bytes and
    // gives 0, 1, 3; an empty string gives just 0.
    for (size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) b.push_back(i);
    b.push_back(s.size());
    return b;
}

namespace {

// Returns at least one entry, so empty text still has one line's height. A trailing newline adds
// an empty last line.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t nl = text.find('\n', start);
        out.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return out;
}

void WrapParagraph(IFontMetrics& f, const std::string& para, float px, bool bold, float maxW, bool wrap,
                   std::vector<std::string>& out, bool& fits) {
    // A width of zero or less means no limit.
    if (!wrap || maxW <= 0) {
        out.push_back(para);
        if (maxW > 0 && f.MeasureWidth(para, px, bold) > maxW + 0.5f) fits = false;
        return;
    }
    std::vector<std::string> words;
    size_t start = 0;
    // The <= lets a trailing space produce an empty last word. Empty words also carry repeated
    // spaces inside a line, since each is joined with a space.
    while (start <= para.size()) {
        size_t sp = para.find(' ', start);
        words.push_back(para.substr(start, sp == std::string::npos ? std::string::npos : sp - start));
        if (sp == std::string::npos) break;
        start = sp + 1;
    }
    std::string line;
    auto flushWord = [&](const std::string& word) {
        std::string candidate = line.empty() ? word : line + " " + word;
        if (f.MeasureWidth(candidate, px, bold) <= maxW + 0.5f) {
            line = candidate;
            return;
        }
        if (!line.empty()) {
            out.push_back(line);
            line.clear();
        }
        if (f.MeasureWidth(word, px, bold) <= maxW + 0.5f) {
            line = word;
            return;
        }
        // A word wider than the box: break it between characters.
        std::vector<size_t> b = Utf8Boundaries(word);
        size_t from = 0;
        // The i - 1 > from test leaves at least one character on a line, however narrow the box.
        // With 10-pixel characters and a width of 25, "abcde" becomes "ab", "cd" and an open line
        // "e", which the next word may join.
        for (size_t i = 1; i < b.size(); ++i) {
            std::string piece = word.substr(b[from], b[i] - b[from]);
            if (f.MeasureWidth(piece, px, bold) > maxW + 0.5f && i - 1 > from) {
                out.push_back(word.substr(b[from], b[i - 1] - b[from]));
                from = i - 1;
            }
        }
        line = word.substr(b[from]);
        if (f.MeasureWidth(line, px, bold) > maxW + 0.5f) fits = false;
    };
    for (const std::string& w : words) flushWord(w);
    out.push_back(line);
}

TextLayoutResult LayoutAt(IFontMetrics& f, const TextLayoutRequest& r, float px) {
    TextLayoutResult res;
    res.pixelSize = px;
    res.lineHeight = f.LineHeight(px, r.bold) * r.lineSpacing;
    for (const std::string& para : SplitLines(r.text)) WrapParagraph(f, para, px, r.bold, r.boxWidth, r.wrap, res.lines, res.fits);
    for (const std::string& l : res.lines) {
        float w = f.MeasureWidth(l, px, r.bold);
        res.widths.push_back(w);
        res.maxWidth = std::max(res.maxWidth, w);
    }
    res.height = res.lineHeight * static_cast<float>(res.lines.size());
    // The half pixel absorbs rounding, as in the width checks; a box height of zero or less sets
    // no limit.
    if (r.boxHeight > 0 && res.height > r.boxHeight + 0.5f) res.fits = false;
    return res;
}

}  // namespace

TextLayoutResult LayoutText(IFontMetrics& fonts, const TextLayoutRequest& r) {
    TextLayoutResult res = LayoutAt(fonts, r, r.pixelSize);
    if (!r.bestFit || res.fits) return res;
    // Step down 4 % at a time: a handful of tries covers any sensible range.
    for (float px = r.pixelSize * 0.96f; px >= r.minPixelSize; px *= 0.96f) {
        res = LayoutAt(fonts, r, px);
        if (res.fits) return res;
    }
    // The steps rarely hit the minimum exactly, so it gets its own pass. This result is returned
    // even when it does not fit, with fits left false.
    return LayoutAt(fonts, r, std::max(r.minPixelSize, 1.0f));
}

}  // namespace engine
