#pragma once
// Drawing through SDL_Renderer. Every frame is drawn into an off-screen target texture
// which Present copies to the window; so the last finished frame can be read back at any
// time after EndFrame, before or after it was shown.
#include <memory>
#include <string>
#include <vector>

#include "engine/Backends.h"
#include "engine/sdl/SdlFontMetrics.h"
#include "engine/sdl/SdlTextCache.h"
#include "engine/sdl/SdlTextureCache.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_FRect;

namespace engine::sdl {

struct SdlRendererOptions {
    bool software = false; ///< the software renderer (offscreen windows, screenshots)
    bool vsync = true;     ///< wait for the display's refresh in Present (accelerated only)
    SdlFontFiles fonts;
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
    /// SDL_RenderGeometry with straight-alpha blending; `texture` null draws vertex colours.
    void DrawTriangles(const Pixmap* texture, const Vertex* vertices, int count) override;
    /// Draws a cached white line texture on the run's frame, tinted by the run's colour.
    void DrawText(const TextRunDraw& run) override;
    /// Finishes the frame; it can now be presented and read.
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
    /// Name of the SDL render driver in use.
    std::string DriverName() const;

private:
    SdlRenderer() = default;
    bool EnsureTarget(int width, int height);
    void Submit(SDL_Texture* texture, const int* indices, int indexCount);
    /// Draws six vertices as a rectangle copy or fill when they are two triangles making an
    /// upright rectangle of one colour with upright, whole-texel texture coordinates (nearly
    /// every image); false leaves them to the triangle path.
    bool DrawAsRectangle(SDL_Texture* texture, const Pixmap* pixmap, const Vertex* six);
    /// Draws a line texture on an upright (possibly scaled) frame as a rectangle copy.
    void CopyLine(SDL_Texture* texture, const TextRunDraw& run, const SDL_FRect& box, float top);
    /// Draws a line texture on a rotated or skewed frame as two textured triangles.
    void WarpLine(SDL_Texture* texture, const TextRunDraw& run, const SDL_FRect& box, float top);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    bool inFrame_ = false;
    bool haveFrame_ = false;
    uint64_t frame_ = 0;
    std::unique_ptr<SdlFontMetrics> fonts_;
    std::unique_ptr<SdlTextureCache> textures_;
    std::unique_ptr<SdlTextCache> texts_;
    std::vector<SDL_Vertex> scratch_;
};

}  // namespace engine::sdl
