/*
 * Loads two font files into memory, opens them at whole pixel sizes on demand and measures text
 * with them. Sizes go through SnapSize, then OpenSized, which keeps a bounded set of open fonts
 * and closes the one unused longest. Unscaled text widths have a cache of their own, so a repeated
 * measurement needs no font at all. The file bytes must outlive the open fonts, which read from
 * them.
 */
#include "engine/sdl/SdlFontMetrics.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace engine::sdl {

namespace {

/// The whole file, or false with a message naming it.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, std::string& error) {
    size_t size = 0;
    void* data = SDL_LoadFile(path.c_str(), &size);
    if (!data || size == 0) {
        error = "cannot read font file " + path + (data ? std::string(" (empty)") : ": " + std::string(SDL_GetError()));
        // An empty file can still give a non-null buffer, so it is freed on this path too.
        SDL_free(data);
        return false;
    }
    const auto* bytes = static_cast<const uint8_t*>(data);
    out.assign(bytes, bytes + size);
    SDL_free(data);
    return true;
}

}  // namespace

std::unique_ptr<SdlFontMetrics> SdlFontMetrics::Create(const SdlFontFiles& files, std::string& error) {
    std::unique_ptr<SdlFontMetrics> m(new SdlFontMetrics());
    if (!ReadWholeFile(files.regular, m->regularBytes_, error)) return nullptr;
    if (!ReadWholeFile(files.bold, m->boldBytes_, error)) return nullptr;
    if (TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return nullptr;
    }
    // Set only after TTF_Init succeeds, so the destructor's TTF_Quit pairs with it on each early
    // return below.
    m->ttfStarted_ = true;
    // Open one size of each now, so a file that is not a font stops start-up, not the first frame.
    if (!m->OpenSized(16, false)) {
        error = "not a usable font file: " + files.regular + " (" + TTF_GetError() + ")";
        return nullptr;
    }
    if (!m->OpenSized(16, true)) {
        error = "not a usable font file: " + files.bold + " (" + TTF_GetError() + ")";
        return nullptr;
    }
    return m;
}

SdlFontMetrics::~SdlFontMetrics() {
    // Fonts close before TTF_Quit, and the byte vectors they read from are destroyed only after
    // this body ends.
    for (auto& [key, entry] : fonts_) TTF_CloseFont(entry.font);
    fonts_.clear();
    if (ttfStarted_) TTF_Quit();
}

float SdlFontMetrics::SnapSize(float pixelSize) { return std::round(pixelSize * 2.0f) / 2.0f; }

TTF_Font* SdlFontMetrics::OpenSized(int wholeSize, bool bold) {
    const Key key{wholeSize, bold};
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        // Splicing moves the node to the front without invalidating the iterator stored in the
        // entry.
        recent_.splice(recent_.begin(), recent_, it->second.age);
        return it->second.font;
    }
    const std::vector<uint8_t>& bytes = bold ? boldBytes_ : regularBytes_;
    // This wraps the bytes without copying them. The 1 passed below gives the stream to SDL_ttf,
    // which closes it along with the font.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, wholeSize) : nullptr;
    if (!font) return nullptr;
    // Eviction comes after the new font has opened, so a failed open costs no cached font. It also
    // means a pointer returned earlier may be closed by a later call for another size.
    if (fonts_.size() >= kMaxFonts) {
        const Key oldest = recent_.back();
        recent_.pop_back();
        TTF_CloseFont(fonts_[oldest].font);
        fonts_.erase(oldest);
    }
    recent_.push_front(key);
    fonts_[key] = Entry{font, recent_.begin()};
    return font;
}

SdlFontMetrics::SizedFont SdlFontMetrics::FontFor(float pixelSize, bool bold) {
    const float snapped = SnapSize(pixelSize);
    if (!(snapped > 0)) return {};
    // A size of 0.5 opens at 1 px with scale 0.5, while 0.2 snaps to 0 and was turned away above.
    const int whole = std::max(1, static_cast<int>(std::lround(snapped)));
    TTF_Font* font = OpenSized(whole, bold);
    if (!font) {
        std::fprintf(stderr, "engine: cannot open the font at %d px: %s\n", whole, TTF_GetError());
        return {};
    }
    return {font, snapped / static_cast<float>(whole)};
}

float SdlFontMetrics::MeasureWidth(const std::string& utf8, float pixelSize, bool bold) {
    if (utf8.empty()) return 0;
    const float snapped = SnapSize(pixelSize);
    if (!(snapped > 0)) return 0;
    const int whole = std::max(1, static_cast<int>(std::lround(snapped)));
    const float scale = snapped / static_cast<float>(whole);
    widthKey_.assign(utf8);
    // The zero byte keeps text and size apart: without it, "A1" at 6 px and "A" at 16 px would
    // both give "A16r".
    widthKey_.push_back('\0');
    widthKey_.append(std::to_string(whole));
    widthKey_.push_back(bold ? 'b' : 'r');
    // The stored width is unscaled, so 16.5 px and 17 px share the entry for 17. A stored 34 gives
    // 33 for the first and 34 for the second.
    if (auto it = widths_.find(widthKey_); it != widths_.end()) return static_cast<float>(it->second) * scale;
    const SizedFont f = FontFor(pixelSize, bold);
    int w = 0, h = 0;
    if (!f.font || TTF_SizeUTF8(f.font, utf8.c_str(), &w, &h) != 0) return 0;
    // A full cache is emptied outright rather than trimmed; failed measurements return before this
    // and are not stored.
    if (widths_.size() >= kMaxWidths) widths_.clear();
    widths_.emplace(widthKey_, w);
    return static_cast<float>(w) * scale;
}

float SdlFontMetrics::LineHeight(float pixelSize, bool bold) {
    const SizedFont f = FontFor(pixelSize, bold);
    // A line skip of 34 at 17 px becomes 33 for a 16.5 px run.
    return f.font ? static_cast<float>(TTF_FontLineSkip(f.font)) * f.scale : 0.0f;
}

}  // namespace engine::sdl
