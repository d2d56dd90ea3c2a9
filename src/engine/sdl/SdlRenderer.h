#pragma once
// Drawing through SDL_Renderer. Every frame is drawn off the window, into a target texture
// (in software: onto a surface of our own, at the size software frames have) which Present
// copies to the window; so the last finished frame can be read back at any time after
// EndFrame, before or after it was shown.
//
// A frame's drawing is listed as it is asked for and carried out at EndFrame, where the
// renderer sees it whole: nothing under the last layer that replaces every pixel (an opaque
// image at full alpha over the window) is drawn, and images whose texels are all one colour
// are drawn as fills of that colour. In SDL's software renderer, where every pixel costs,
// two more savings draw the very same pixels: scaled images are copied from kept stretches,
// and the run of layers a frame starts with, when the last frame started the same way, is
// copied from a kept layer instead of being drawn again.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Backends.h"
#include "engine/sdl/SdlDrawList.h"
#include "engine/sdl/SdlFontMetrics.h"
#include "engine/sdl/SdlStretchCache.h"
#include "engine/sdl/SdlTextCache.h"
#include "engine/sdl/SdlTextureCache.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Color;
struct SDL_Surface;

namespace engine::sdl {

/// Shows a finished software frame itself: `rgba` holds width x height pixels, four bytes
/// each in the order red, green, blue, alpha, rows top to bottom with no gaps.
using SoftwareFrameSink = std::function<void(const uint8_t* rgba, int width, int height)>;

struct SdlRendererOptions {
    bool software = false; ///< the software renderer (offscreen windows, screenshots)
    bool vsync = true;     ///< wait for the display's refresh in Present (accelerated only)
    SdlFontFiles fonts;
    /// Where software frames go instead of the window's own surface, which SDL makes at the
    /// window's logical size: on a high-density screen that is a fraction of its pixels. With a
    /// sink the frames are drawn at the window's size in pixels.
    SoftwareFrameSink softwareFrames;
    /// Accelerated frames of the window's own size are drawn straight into the window, not
    /// into a frame texture copied there: a WebGL canvas makes the page wait for the last
    /// frame's drawing at each switch to a texture (the browser build).
    bool directFrames = false;
};

class SdlRenderer : public IRenderer {
public:
    /// A renderer for `window`; null with `error` set when it or its fonts cannot be made.
    static std::unique_ptr<SdlRenderer> Create(SDL_Window* window, const SdlRendererOptions& options,
                                               std::string& error);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    /// Starts drawing into the frame target (window output size when width or height is 0).
    void BeginFrame(int width, int height, Color clear) override;
    /// Triangles with straight-alpha blending (upright rectangles as copies or fills);
    /// `texture` null draws vertex colours.
    void DrawTriangles(const Pixmap* texture, const Vertex* vertices, int count) override;
    /// Draws a cached white line texture on the run's frame, tinted by the run's colour.
    void DrawText(const TextRunDraw& run) override;
    /// Draws the frame asked for; it can now be presented and read.
    void EndFrame() override;
    /// Copies the last finished frame (ARGB); false before the first one or mid-frame.
    bool ReadPixels(Pixmap& out) override;
    /// The SDL_ttf metrics DrawText draws with.
    IFontMetrics& Fonts() override { return *fonts_; }

    /// Shows the last finished frame on the window.
    void Present();
    /// Size of the window's drawable area in pixels.
    void OutputSize(int& width, int& height) const;
    /// The frame target's contents were lost (SDL_RENDER_TARGETS_RESET).
    void TargetsLost();
    /// Every texture was lost (SDL_RENDER_DEVICE_RESET).
    void DeviceLost();
    /// The Pixmap texture cache, for tests and statistics.
    const SdlTextureCache& Textures() const { return *textures_; }
    /// The text line cache, for tests and statistics.
    const SdlTextCache& TextLines() const { return *texts_; }
    /// True when SDL draws in software (no accelerated renderer could be made).
    bool IsSoftware() const { return software_; }
    /// True when finished frames go to the software frame sink, not to the window's surface:
    /// they are then drawn at the window's size in pixels.
    bool ShowsFramesItself() const { return software_ && softwareFrames_ != nullptr; }
    /// The kept stretches of scaled images (software renderer only), for tests and statistics.
    const SdlStretchCache& Stretches() const { return *stretches_; }
    /// Images drawn as fills because the texels they show are all one colour, for tests and statistics.
    uint64_t UniformFills() const { return uniformFills_; }
    /// Half-transparent fills blended on the software frame's own pixels, for tests and statistics.
    uint64_t BlendedFills() const { return blendedFills_; }
    /// Frames that started from the kept layer (software renderer only), for tests and statistics.
    uint64_t FramesFromKeptLayer() const { return keptUses_; }
    /// Name of the SDL render driver in use.
    std::string DriverName() const;

private:
    SdlRenderer() = default;
    bool EnsureTarget(int width, int height);
    /// Where the frame is drawn: the own surface or the window (null target), or the frame target.
    SDL_Texture* FrameTarget() const { return direct_ ? nullptr : target_; }
    /// Copies the software frame onto the window's surface and shows it.
    void PresentOwnSurface();
    /// Adds the triangles in scratch_ to the frame.
    void Submit(SDL_Texture* texture, uint64_t identity);
    /// Draws six vertices as a rectangle copy or fill when they are two triangles making an
    /// upright rectangle of one colour with upright, whole-texel texture coordinates (nearly
    /// every image); false leaves them to the triangle path.
    bool DrawAsRectangle(SDL_Texture* texture, const Pixmap* pixmap, const SdlTextureCache::Facts& facts,
                         const Vertex* six);
    /// A one-colour rectangle, blended unless it replaces what is under it.
    void FillRectangle(const SDL_FRect& dst, const SDL_Color& color, bool replace);
    /// The kept stretch of `src` at the size the software renderer would copy `dst`, or null
    /// when the copy is not scaled or no stretch is kept for it (yet).
    SDL_Texture* KeptStretch(const Pixmap& pixmap, const SdlTextureCache::Facts& facts, const SDL_Rect& src,
                             const SDL_FRect& dst);
    /// Draws a line texture on an upright (possibly scaled) frame as a rectangle copy.
    void CopyLine(const SdlTextCache::Line& line, const TextRunDraw& run, const SDL_FRect& box, float top);
    /// Draws a line texture on a rotated or skewed frame as two textured triangles.
    void WarpLine(const SdlTextCache::Line& line, const TextRunDraw& run, const SDL_FRect& box, float top);
    /// Carries out the fill at `index` of `list`, leaving out what a later layer before `to` replaces.
    void FillAround(const SdlDrawList& list, size_t index, size_t to);
    /// Carries out commands [from, to) of `list` on the current target.
    void Run(const SdlDrawList& list, size_t from, size_t to);
    /// Draws what the frame has asked for so far.
    void Flush();
    /// A cached texture is about to change or go.
    void TextureRetiring(SDL_Texture* texture);
    /// Makes the kept layer's texture at the frame's size.
    bool EnsureKept();
    /// Draws the frame's commands from `start` that the kept layer holds (making it when the
    /// frame starts as the last one did); returns the first command still to draw.
    size_t DrawKeptPart(size_t start);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;
    bool directWindow_ = false;  ///< SdlRendererOptions::directFrames, accelerated only
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    bool software_ = false; ///< pixels are drawn by SDL's software renderer
    SoftwareFrameSink softwareFrames_;
    SDL_Window* window_ = nullptr;
    /// Software only: the surface the renderer draws on, at the size software frames have.
    SDL_Surface* ownSurface_ = nullptr;
    bool direct_ = false;  ///< this frame is drawn on ownSurface_ or into the window, not on target_
    uint64_t blendedFills_ = 0;
    std::vector<uint32_t> shown_; ///< the frame handed to softwareFrames_, kept for the next one
    bool inFrame_ = false;
    bool haveFrame_ = false;
    uint64_t frame_ = 0;
    std::unique_ptr<SdlFontMetrics> fonts_;
    std::unique_ptr<SdlTextureCache> textures_;
    std::unique_ptr<SdlTextCache> texts_;
    std::unique_ptr<SdlStretchCache> stretches_;
    std::vector<SDL_Vertex> scratch_;
    SdlDrawList list_;          ///< this frame, drawn when it ends
    bool flushed_ = false;      ///< part of this frame was drawn before its end
    // Software only: the last frame, and a kept layer with the commands it holds.
    SdlDrawList previous_;
    size_t previousStart_ = 0;
    SdlDrawList keptList_;
    SDL_Texture* kept_ = nullptr;
    int keptWidth_ = 0;
    int keptHeight_ = 0;
    uint64_t keptUses_ = 0;
    uint64_t uniformFills_ = 0;
    /// The run's layers that replace what is under them, big enough to spare drawing under.
    std::vector<size_t> covers_;
    static constexpr int64_t kMinCover = 4096;
};

}  // namespace engine::sdl
