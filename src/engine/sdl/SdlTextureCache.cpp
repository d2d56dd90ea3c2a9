/*
 * Looks up the texture for a Pixmap by its address and uploads again when the stored version, size
 * or sampled fingerprint no longer matches. Each successful upload scans the pixels once and
 * stamps the findings with a serial. UniformArea keys its remembered answers on that serial, so a
 * new upload makes the old answers unreachable. Callers pass an increasing frame number to Get,
 * and EvictIdle compares it with the last use to drop idle textures.
 */
#include "engine/sdl/SdlTextureCache.h"

#include <SDL.h>

#include <cstdio>

namespace engine::sdl {

SdlTextureCache::~SdlTextureCache() { Clear(); }

void SdlTextureCache::Clear() {
    for (auto& [pixmap, entry] : entries_)
        if (entry.texture) {
            Retire(entry.texture);
            SDL_DestroyTexture(entry.texture);
        }
    entries_.clear();
    // The upload counter is not reset here, so serials handed out before a clear cannot match
    // later uploads.
    areas_.clear();
}

uint64_t SdlTextureCache::Fingerprint(const Pixmap& pixmap) {
    // A 4 x 4 grid of samples, FNV-1a mixed: cheap enough for every draw call.
    uint64_t h = 1469598103934665603ull;
    for (int gy = 0; gy < 4; ++gy)
        for (int gx = 0; gx < 4; ++gx) {
            // Samples run from the first to the last column: a width of 10 gives 0, 3, 6 and 9,
            // and a width of 1 gives 0 four times. The pixmap must not be empty.
            const int x = (pixmap.width - 1) * gx / 3;
            const int y = (pixmap.height - 1) * gy / 3;
            h = (h ^ pixmap.at(x, y)) * 1099511628211ull;
        }
    return h;
}

bool SdlTextureCache::Opaque(const Pixmap& pixmap) {
    uint32_t all = 0xFF000000u;
    const size_t count = static_cast<size_t>(pixmap.width) * pixmap.height;
    // ANDing keeps an alpha bit only if every pixel has it, so a single alpha of 254 leaves 0xFE
    // and the test fails.
    for (size_t i = 0; i < count; ++i) all &= pixmap.pixels[i];
    return (all >> 24) == 0xFFu;
}

bool SdlTextureCache::Uniform(const Pixmap& pixmap) {
    const size_t count = static_cast<size_t>(pixmap.width) * pixmap.height;
    for (size_t i = 1; i < count; ++i)
        if (pixmap.pixels[i] != pixmap.pixels[0]) return false;
    return count > 0;
}

bool SdlTextureCache::Upload(const Pixmap& pixmap, Entry& entry) {
    // Runs before both outcomes below, destruction or overwriting in place, so the hook hears of
    // the texture while its old pixels are still there.
    Retire(entry.texture);
    if (entry.texture && (entry.width != pixmap.width || entry.height != pixmap.height)) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    // Recorded before anything can fail, so that Get sees a failed pixmap as unchanged and leaves
    // it alone.
    entry.version = pixmap.version;
    entry.width = pixmap.width;
    entry.height = pixmap.height;
    entry.fingerprint = Fingerprint(pixmap);
    if (!entry.texture) {
        entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixmap.width,
                                          pixmap.height);
        if (!entry.texture) {
            std::fprintf(stderr, "engine: cannot make a %dx%d texture: %s\n", pixmap.width, pixmap.height,
                         SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
    if (SDL_UpdateTexture(entry.texture, nullptr, pixmap.pixels.data(), pixmap.width * 4) != 0) {
        std::fprintf(stderr, "engine: cannot upload a %dx%d texture: %s\n", pixmap.width, pixmap.height,
                     SDL_GetError());
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
        return false;
    }
    // Incremented first, so real serials start at 1 and 0 stays with Facts that no upload filled.
    ++uploads_;
    const bool uniform = Uniform(pixmap);
    entry.facts = Facts{Opaque(pixmap), uniform, uniform ? pixmap.pixels[0] : 0u, uploads_};
    return true;
}

SDL_Texture* SdlTextureCache::Get(const Pixmap& pixmap, uint64_t frame, Facts* facts) {
    if (pixmap.empty() || pixmap.pixels.size() < static_cast<size_t>(pixmap.width) * pixmap.height) return nullptr;
    // A new entry has neither a texture nor the failed mark, which forces the first upload
    // whatever the version is.
    Entry& entry = entries_[&pixmap];
    entry.lastUsed = frame;
    const bool same = entry.version == pixmap.version && entry.width == pixmap.width &&
                      entry.height == pixmap.height && entry.fingerprint == Fingerprint(pixmap);
    // A pixmap that failed to upload is not retried (nor reported again) until it changes.
    if (!same || !(entry.texture || entry.failed)) entry.failed = !Upload(pixmap, entry);
    if (facts) *facts = entry.facts;
    return entry.texture;
}

size_t SdlTextureCache::AreaHash::operator()(const Area& a) const {
    uint64_t h = a.serial * 0x9E3779B97F4A7C15ull;
    for (int v : {a.x, a.y, a.w, a.h}) h = (h ^ static_cast<uint32_t>(v)) * 1099511628211ull;
    return static_cast<size_t>(h);
}

bool SdlTextureCache::UniformArea(const Pixmap& pixmap, const Facts& facts, int x, int y, int w, int h,
                                  uint32_t& argb) {
    if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > pixmap.width || y + h > pixmap.height) return false;
    if (facts.uniform) {
        argb = facts.argb;
        return true;
    }
    const Area key{facts.serial, x, y, w, h};
    auto it = areas_.find(key);
    if (it == areas_.end()) {
        // Old uploads' answers are never asked for again; a bound keeps them from piling up.
        if (areas_.size() >= kMaxAreas) areas_.clear();
        // Held in 64 bits so that kMixed, with all of them set, cannot equal a 32-bit colour, not
        // even opaque white.
        uint64_t colour = pixmap.at(x, y);
        for (int row = y; row < y + h && colour != kMixed; ++row)
            for (int col = x; col < x + w; ++col)
                if (pixmap.at(col, row) != colour) {
                    colour = kMixed;
                    // Leaves the inner loop; the outer one then stops on its kMixed test.
                    break;
                }
        it = areas_.emplace(key, colour).first;
    }
    if (it->second == kMixed) return false;
    argb = static_cast<uint32_t>(it->second);
    return true;
}

void SdlTextureCache::EvictIdle(uint64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A texture last used at frame 100 survives frame 400 and goes at 401. Adding rather than
        // subtracting avoids unsigned wraparound when lastUsed is ahead of frame.
        if (frame > it->second.lastUsed + kIdleFrames) {
            Retire(it->second.texture);
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
