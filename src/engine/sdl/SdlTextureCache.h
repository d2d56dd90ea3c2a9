#pragma once
// GPU copies of Pixmaps, kept between frames.
//
// The rule: a texture is keyed by the Pixmap's address and is re-uploaded whenever the
// Pixmap's version, width or height differs from what was uploaded, so whoever changes a
// Pixmap's pixels must bump its version. The renderer never owns Pixmaps (shared_ptrs
// elsewhere do), so an address may be freed and reused by a new Pixmap; a fingerprint of a
// few sampled pixels, checked on every use, catches such a stranger in all but freak cases.
// A texture not drawn for kIdleFrames frames is dropped, which also bounds what freed
// Pixmaps leave behind.
#include <cstdint>
#include <unordered_map>

#include "engine/Media.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class SdlTextureCache {
public:
    static constexpr uint64_t kIdleFrames = 300;

    /// A cache of textures of `renderer`.
    explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    /// The texture showing `pixmap` now, uploading it first when needed; null if it cannot be made.
    SDL_Texture* Get(const Pixmap& pixmap, uint64_t frame);
    /// Drops textures not used since `frame - kIdleFrames`.
    void EvictIdle(uint64_t frame);
    /// Drops every texture (the renderer lost them).
    void Clear();
    /// Uploads done so far (creations and updates).
    uint64_t Uploads() const { return uploads_; }
    /// Textures held.
    size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        int width = 0;
        int height = 0;
        uint64_t fingerprint = 0;
        uint64_t lastUsed = 0;
        bool failed = false;
    };
    static uint64_t Fingerprint(const Pixmap& pixmap);
    bool Upload(const Pixmap& pixmap, Entry& entry);

    SDL_Renderer* renderer_;
    std::unordered_map<const Pixmap*, Entry> entries_;
    uint64_t uploads_ = 0;
};

}  // namespace engine::sdl
