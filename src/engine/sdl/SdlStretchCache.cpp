/*
 * Turns a scaled copy of a pixmap rectangle into a texture that can be drawn one to one. Get finds
 * or adds the entry, stamps it with the caller's frame number and calls Make once the wait and the
 * budget allow. It adds the new texture's pixels to held_, and Drop, which EvictIdle and Clear go
 * through, takes them off again.
 */
#include "engine/sdl/SdlStretchCache.h"

#include <SDL.h>

#include <cstdio>

namespace engine::sdl {

size_t SdlStretchCache::KeyHash::operator()(const Key& k) const {
    uint64_t h = 1469598103934665603ull;
    for (uint64_t part : {k.serial, uint64_t(uint32_t(k.srcX)), uint64_t(uint32_t(k.srcY)), uint64_t(uint32_t(k.srcWidth)),
                          uint64_t(uint32_t(k.srcHeight)), uint64_t(uint32_t(k.width)), uint64_t(uint32_t(k.height))})
        h = (h ^ part) * 1099511628211ull;
    return static_cast<size_t>(h);
}

// SDL destroys a renderer's textures along with it, so the cache has to go before renderer_ does.
SdlStretchCache::~SdlStretchCache() { Clear(); }

size_t SdlStretchCache::Size() const {
    size_t n = 0;
    // Entries still waiting for a second frame, over budget or failed have no texture and are not
    // counted.
    for (const auto& [key, entry] : entries_) n += entry.texture ? 1 : 0;
    return n;
}

void SdlStretchCache::Drop(Entry& entry) {
    if (!entry.texture) return;
    int w = 0, h = 0;
    SDL_QueryTexture(entry.texture, nullptr, nullptr, &w, &h);
    // The texture was created at the request's size, so this takes off exactly what Get added.
    held_ -= static_cast<uint64_t>(w) * static_cast<uint64_t>(h);
    SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
}

void SdlStretchCache::Clear() {
    for (auto& [key, entry] : entries_) Drop(entry);
    entries_.clear();
    held_ = 0;
}

void SdlStretchCache::EvictIdle(uint64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Adding on the right keeps the unsigned sum from wrapping in the first frames. An entry
        // last used in frame 10 stays through frame 40 and goes in frame 41.
        if (frame > it->second.lastUsed + kIdleFrames) {
            Drop(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

SDL_Texture* SdlStretchCache::Make(const Request& q) {
    const Pixmap& p = *q.pixmap;
    // This surface borrows the pixmap's pixels without copying them; they are only read, hence the
    // const_cast.
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(p.pixels.data()), p.width, p.height, 32,
                                                          p.width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = src ? SDL_CreateRGBSurfaceWithFormat(0, q.width, q.height, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    SDL_Rect from{q.srcX, q.srcY, q.srcWidth, q.srcHeight};
    SDL_Texture* texture = nullptr;
    // The very stretch the software renderer does for a scaled copy.
    if (dst && SDL_SoftStretchLinear(src, &from, dst, nullptr) == 0) {
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, q.width, q.height);
        if (texture && SDL_UpdateTexture(texture, nullptr, dst->pixels, dst->pitch) != 0) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
    }
    if (!texture) std::fprintf(stderr, "engine: cannot keep a %dx%d stretch: %s\n", q.width, q.height, SDL_GetError());
    if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_FreeSurface(dst);
    SDL_FreeSurface(src);
    return texture;
}

SDL_Texture* SdlStretchCache::Get(const Request& q, uint64_t frame) {
    if (!q.pixmap || q.width <= 0 || q.height <= 0 || q.srcWidth <= 0 || q.srcHeight <= 0) return nullptr;
    const Key key{q.serial, q.srcX, q.srcY, q.srcWidth, q.srcHeight, q.width, q.height};
    auto [it, fresh] = entries_.try_emplace(key);
    Entry& entry = it->second;
    entry.lastUsed = frame;
    if (fresh) entry.firstSeen = frame;
    // An entry first asked for in frame 7 gives null for all of frame 7 and is made in frame 8 at
    // the earliest.
    if (entry.texture || entry.failed || entry.firstSeen == frame) return entry.texture;
    const uint64_t pixels = static_cast<uint64_t>(q.width) * static_cast<uint64_t>(q.height);
    if (held_ + pixels > budget_) return nullptr;  // asked again next frame, when some may have gone
    entry.texture = Make(q);
    // A failure is remembered, so Make is not tried again while the entry lives.
    entry.failed = !entry.texture;
    if (entry.texture) {
        held_ += pixels;
        ++made_;
    }
    return entry.texture;
}

}  // namespace engine::sdl
