/*
 * Renders lines of text to white textures and keeps them, dropping the least recently used when
 * full. lines_ maps text, size and weight to a texture, while recent_ lists the same keys from
 * newest to oldest, and each entry holds its place in that list. The two must change together.
 * Retire is called on a texture before it is destroyed.
 */
#include "engine/sdl/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <functional>

#include "engine/sdl/SdlFontMetrics.h"

namespace engine::sdl {

size_t SdlTextCache::KeyHash::operator()(const Key& k) const {
    return std::hash<std::string>()(k.text) ^ (static_cast<size_t>(k.halfPixels) * 2654435761u) ^ (k.bold ? 0x9e37u : 0u);
}

SdlTextCache::~SdlTextCache() { Clear(); }

void SdlTextCache::Clear() {
    for (auto& [key, entry] : lines_)
        if (entry.line.texture) {
            Retire(entry.line.texture);
            SDL_DestroyTexture(entry.line.texture);
        }
    lines_.clear();
    recent_.clear();
}

void SdlTextCache::DropOldest() {
    // The key lives in the list's last node, so that node is popped only after the map entry is
    // found and erased.
    auto it = lines_.find(recent_.back());
    Retire(it->second.line.texture);
    if (it->second.line.texture) SDL_DestroyTexture(it->second.line.texture);
    lines_.erase(it);
    recent_.pop_back();
}

SdlTextCache::Line SdlTextCache::Render(const std::string& utf8, float pixelSize, bool bold) {
    const SdlFontMetrics::SizedFont f = fonts_.FontFor(pixelSize, bold);
    if (!f.font || utf8.empty()) return {};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f.font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return {};
    ++renders_;
    // renders_ was just raised, so each line carries a number no earlier one from this cache had.
    Line line{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h, f.scale, renders_};
    SDL_FreeSurface(surface);
    if (!line.texture) {
        std::fprintf(stderr, "engine: cannot make a texture for a %dx%d line of text: %s\n", line.width,
                     line.height, SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(line.texture, SDL_ScaleModeLinear);
    return line;
}

SdlTextCache::Line SdlTextCache::Get(const std::string& utf8, float pixelSize, bool bold) {
    // Half pixels make the size a whole number that compares exactly: a snapped size of 12.5
    // becomes 25.
    Key key{utf8, static_cast<int>(std::lround(SdlFontMetrics::SnapSize(pixelSize) * 2.0f)), bold};
    if (auto it = lines_.find(key); it != lines_.end()) {
        // Splicing moves the node without invalidating the stored iterator.
        recent_.splice(recent_.begin(), recent_, it->second.age);
        return it->second.line;
    }
    const Line line = Render(utf8, pixelSize, bold);
    // Empty text and failures are not kept, so they go through Render again next time.
    if (!line.texture) return line;
    if (lines_.size() >= kCapacity) DropOldest();
    recent_.push_front(key);
    lines_.emplace(std::move(key), Entry{line, recent_.begin()});
    return line;
}

}  // namespace engine::sdl
