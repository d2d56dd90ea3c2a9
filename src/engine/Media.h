#pragma once
// Raw media the art generator produces and the backends consume: pixel images and PCM sound.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

/// A straight-alpha RGBA8 image, rows top to bottom. Pixels are 0xAARRGGBB.
struct Pixmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    /// Bumped whenever the pixels change, so backends know to re-upload a cached texture.
    uint64_t version = 0;

    Pixmap() = default;
    Pixmap(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool empty() const { return width <= 0 || height <= 0; }
};

/// A sprite: a rectangle of a shared texture, with a name and a pivot.
/// Cutting a sprite from a texture rectangle shares the pixels.
struct Sprite {
    std::string name;
    std::shared_ptr<Pixmap> texture;
    Rect rect;                    ///< in texture pixels, y from the top
    Vector2 pivot{0.5f, 0.5f};    ///< normalised within rect
    float pixelsPerUnit = 100.0f; ///< for world-space sprite renderers
    /// 9-slice borders in pixels (left, bottom, right, top); zero means no slicing.
    float border[4] = {0, 0, 0, 0};

    static std::shared_ptr<Sprite> FromPixmap(std::string name, std::shared_ptr<Pixmap> tex) {
        auto s = std::make_shared<Sprite>();
        s->name = std::move(name);
        s->rect = {0, 0, static_cast<float>(tex->width), static_cast<float>(tex->height)};
        s->texture = std::move(tex);
        return s;
    }
    /// A new sprite over a sub-rectangle of this sprite's texture (pixels, y from the top).
    std::shared_ptr<Sprite> Cut(std::string childName, Rect sub) const {
        auto s = std::make_shared<Sprite>();
        s->name = std::move(childName);
        s->texture = texture;
        s->rect = {rect.x + sub.x, rect.y + sub.y, sub.width, sub.height};
        s->pixelsPerUnit = pixelsPerUnit;
        return s;
    }
};
using SpriteRef = std::shared_ptr<Sprite>;

/// Mono or stereo 16-bit PCM at `sampleRate`, interleaved.
struct PcmClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;
    float Length() const {
        return channels > 0 && sampleRate > 0 ? static_cast<float>(samples.size()) / channels / sampleRate : 0.0f;
    }
};
using AudioClipRef = std::shared_ptr<PcmClip>;

}  // namespace engine
