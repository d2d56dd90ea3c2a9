#pragma once
// GPU copies of Pixmaps, kept between frames.
//
// The rule: a texture is keyed by the Pixmap's address and is re-uploaded whenever the
// Pixmap's version, width or height differs from what was uploaded, so whoever changes a
// Pixmap's pixels must bump its version. The renderer never owns Pixmaps (shared_ptrs
// elsewhere do), so an address may be freed and reused by a new Pixmap; a fingerprint of a
// few sampled pixels, checked on every use, catches such a stranger in all but freak cases.
// A texture not drawn for kIdleFrames frames is dropped, which also bounds what freed
// Pixmaps leave behind. Each upload notes whether every pixel is opaque (such a texture drawn
// at full alpha needs no blending) and gets a serial no other upload shares, so what is
// derived from a texture's pixels can tell when they changed.
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/Media.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class SdlTextureCache {
public:
    static constexpr uint64_t kIdleFrames = 300;

    /// What an upload found in the pixels.
    struct Facts {
        bool opaque = false; ///< every pixel's alpha is 255
        bool uniform = false; ///< every pixel is the same colour, `argb`
        uint32_t argb = 0;
        uint64_t serial = 0; ///< this upload's number, never reused
    };

    /// A cache of textures of `renderer`.
    explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    /// The texture showing `pixmap` now, uploading it first when needed; null if it cannot be
    /// made. `facts`, when given, receives what the upload found.
    SDL_Texture* Get(const Pixmap& pixmap, uint64_t frame, Facts* facts = nullptr);
    /// Whether the texels (x, y, w, h) of `pixmap`, as uploaded with `facts`, are all one
    /// colour, which `argb` receives: the centre of a nine-sliced panel, say. The rectangle
    /// must lie inside the pixmap. Answers are kept per upload, so each is worked out once.
    bool UniformArea(const Pixmap& pixmap, const Facts& facts, int x, int y, int w, int h, uint32_t& argb);
    /// Called with a texture just before its pixels are replaced or it is destroyed.
    void OnRetire(std::function<void(SDL_Texture*)> hook) { retire_ = std::move(hook); }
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
        Facts facts;
    };
    static uint64_t Fingerprint(const Pixmap& pixmap);
    static bool Opaque(const Pixmap& pixmap);
    /// True when every pixel equals the first.
    static bool Uniform(const Pixmap& pixmap);
    bool Upload(const Pixmap& pixmap, Entry& entry);

    void Retire(SDL_Texture* texture) {
        if (texture && retire_) retire_(texture);
    }

    struct Area {
        uint64_t serial;
        int x, y, w, h;
        bool operator==(const Area&) const = default;
    };
    struct AreaHash {
        size_t operator()(const Area& a) const;
    };
    /// An area's colour, or kMixed when its texels differ.
    static constexpr uint64_t kMixed = ~0ull;
    static constexpr size_t kMaxAreas = 4096;

    SDL_Renderer* renderer_;
    std::function<void(SDL_Texture*)> retire_;
    std::unordered_map<const Pixmap*, Entry> entries_;
    std::unordered_map<Area, uint64_t, AreaHash> areas_;
    uint64_t uploads_ = 0;
};

}  // namespace engine::sdl
