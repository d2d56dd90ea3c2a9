#pragma once
// The desktop window: an SDL window with its renderer, turning SDL's events into the
// engine's InputEvents. Everything is in the renderer's output pixels, which on a high-DPI
// screen are more than the window's logical size; mouse positions are scaled to match.
//
// Pointers: the left mouse button is pointer 0 (mouse motion is always reported as pointer 0
// moving); touches are pointers 1, 2, ... in the order fingers land, a number being reused
// once its finger lifts. A Resized event carries the new width in x and height in y.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Backends.h"
#include "engine/sdl/SdlRenderer.h"

struct SDL_Window;
union SDL_Event;

namespace engine::sdl {

struct SdlWindowOptions {
    std::string title = "Tessel";
    int width = 540; ///< logical window size; portrait
    int height = 960;
    bool resizable = true;
    /// SDL's "offscreen" video driver and software drawing: needs no display. (A window on a
    /// headless driver picked by SDL_VIDEODRIVER draws in software too.)
    bool offscreen = false;
    bool vsync = true;
    std::optional<Pixmap> iconPixmap;
    SdlFontFiles fonts;
    /// Where frames drawn in software are shown (SdlRendererOptions::softwareFrames).
    SoftwareFrameSink softwareFrames;
    /// Accelerated frames drawn straight into the window (SdlRendererOptions::directFrames).
    bool directFrames = false;
    /// False where the platform reports hiding and showing itself (the browser page): SDL's
    /// own hidden, shown, minimised and restored events are then left out, so that a window
    /// being laid out is not taken for a game sent to the background.
    bool windowVisibility = true;
};

class SdlWindow : public IWindow {
public:
    /// Opens the window and its renderer; null with `error` set when anything is missing.
    static std::unique_ptr<SdlWindow> Create(const SdlWindowOptions& options, std::string& error);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Appends the events SDL has queued since the last call, as InputEvents.
    void PollEvents(std::vector<InputEvent>& out) override;
    /// Renderer output width in pixels.
    int Width() const override { return pixelWidth_; }
    /// Renderer output height in pixels.
    int Height() const override { return pixelHeight_; }
    /// The SDL renderer behind the engine interface.
    IRenderer& Renderer() override { return *renderer_; }
    /// The renderer with its SDL-specific calls.
    SdlRenderer& Sdl() { return *renderer_; }
    /// Shows the last finished frame (waits for vsync when asked for).
    void Present() override;
    /// Seconds since the window opened, from the performance counter.
    double Now() override;

    /// True when the window has no display under it (SDL's offscreen or dummy driver, asked
    /// for or fallen back on): nobody can see it.
    bool Displayless() const { return displayless_; }
    /// Minimises the window.
    void Minimize();
    /// The SDL window, for the platform services.
    SDL_Window* Handle() const { return window_; }

private:
    SdlWindow() = default;
    void Translate(const SDL_Event& e, std::vector<InputEvent>& out);
    void TranslateWindowEvent(const SDL_Event& e, std::vector<InputEvent>& out);
    void TranslateFinger(const SDL_Event& e, std::vector<InputEvent>& out);
    void SetBackground(bool background, std::vector<InputEvent>& out);
    void UpdateSizes();
    int FingerPointer(int64_t fingerId, bool landing);

    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    bool videoStarted_ = false;
    bool displayless_ = false;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    float mouseScaleX_ = 1; ///< output pixels per window unit
    float mouseScaleY_ = 1;
    std::map<int64_t, int> fingers_; ///< SDL finger id -> pointer id
    bool background_ = false;
    bool windowVisibility_ = true;
    uint64_t startCounter_ = 0;
};

}  // namespace engine::sdl
