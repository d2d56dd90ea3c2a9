#pragma once
// Scaled copies of texture rectangles, made once and kept between frames.
//
// SDL's software renderer carries out a scaled copy by stretching the texels into a new
// surface of the destination's size (bilinear), then copying that surface one to one with
// the draw's colour, alpha and blending; every frame, for every scaled image. Full-window
// backgrounds stretched from a few texels spend most of a frame there. This cache keeps the
// stretched texels as a texture, made by the same stretch from the same pixels, so the
// renderer draws it one to one and the picture is the very same.
//
// A stretch is kept only once it is drawn on a second frame (an image being scaled by an
// animation changes size every frame and would only fill the cache), is dropped when not
// drawn for kIdleFrames frames, and the textures held never exceed a budget of pixels.
// Entries are keyed by the source texture's upload serial, so changed pixels never reuse
// an old stretch.
#include <cstdint>
#include <unordered_map>

#include "engine/Media.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class SdlStretchCache {
public:
    static constexpr uint64_t kIdleFrames = 30;

    /// The texels of a pixmap to stretch and the whole-pixel size to stretch them to.
    struct Request {
        const Pixmap* pixmap = nullptr;
        uint64_t serial = 0; ///< the upload the pixmap's texture holds
        int srcX = 0, srcY = 0, srcWidth = 0, srcHeight = 0;
        int width = 0, height = 0;
    };

    /// A cache of textures of `renderer`.
    explicit SdlStretchCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlStretchCache();
    SdlStretchCache(const SdlStretchCache&) = delete;
    SdlStretchCache& operator=(const SdlStretchCache&) = delete;

    /// The stretched texture for `request`, made now if it was also drawn on an earlier
    /// frame; null when it is not kept (yet), so the caller draws the scaled copy itself.
    SDL_Texture* Get(const Request& request, uint64_t frame);
    /// Drops stretches not drawn since `frame - kIdleFrames`.
    void EvictIdle(uint64_t frame);
    /// Drops every stretch (the renderer lost them).
    void Clear();
    /// The most pixels the kept textures may hold together.
    void SetBudget(uint64_t pixels) { budget_ = pixels; }
    /// Stretched textures held.
    size_t Size() const;
    /// Stretches made so far.
    uint64_t Made() const { return made_; }

private:
    struct Key {
        uint64_t serial;
        int srcX, srcY, srcWidth, srcHeight, width, height;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t firstSeen = 0;
        uint64_t lastUsed = 0;
        bool failed = false;
    };
    SDL_Texture* Make(const Request& request);
    void Drop(Entry& entry);

    SDL_Renderer* renderer_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    uint64_t budget_ = 0;
    uint64_t held_ = 0; ///< pixels in the kept textures
    uint64_t made_ = 0;
};

}  // namespace engine::sdl
