#pragma once
// Rendered lines of text, kept as white textures and tinted when drawn. Keyed by the text,
// the pixel size snapped to half pixels, and boldness; the least recently drawn line goes
// first once kCapacity lines are held.
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class SdlFontMetrics;

class SdlTextCache {
public:
    static constexpr size_t kCapacity = 384;

    /// A line's texture and its size in the font's (whole-size) pixels.
    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        float scale = 1; ///< from texture pixels to the run's pixels
        uint64_t serial = 0; ///< this rendering's number, never reused
    };

    /// A cache drawing with `fonts` into textures of `renderer`.
    SdlTextCache(SDL_Renderer* renderer, SdlFontMetrics& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    /// The texture of a line, rendered now if not cached; texture null for nothing to draw.
    Line Get(const std::string& utf8, float pixelSize, bool bold);
    /// Called with a texture just before it is destroyed.
    void OnRetire(std::function<void(SDL_Texture*)> hook) { retire_ = std::move(hook); }
    /// Drops every texture (the renderer lost them).
    void Clear();
    /// Lines rendered so far (cache misses).
    uint64_t Renders() const { return renders_; }
    /// Lines held.
    size_t Size() const { return lines_.size(); }

private:
    struct Key {
        std::string text;
        int halfPixels;
        bool bold;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Line line;
        std::list<Key>::iterator age;
    };
    Line Render(const std::string& utf8, float pixelSize, bool bold);
    void DropOldest();

    void Retire(SDL_Texture* texture) {
        if (texture && retire_) retire_(texture);
    }

    SDL_Renderer* renderer_;
    SdlFontMetrics& fonts_;
    std::function<void(SDL_Texture*)> retire_;
    std::unordered_map<Key, Entry, KeyHash> lines_;
    std::list<Key> recent_; ///< most recently drawn first
    uint64_t renders_ = 0;
};

}  // namespace engine::sdl
