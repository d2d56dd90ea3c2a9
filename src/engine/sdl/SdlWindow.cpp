/*
 * Opens an SDL window with its renderer and turns SDL's event queue into the engine's InputEvents.
 * Creation brings up video, then the window, then the renderer, and destruction goes the other
 * way. Polling drains the queue through one translator, which passes window and finger events to
 * helpers of their own. Those helpers share the output size, the mouse scale, the finger table and
 * the background flag, so events are translated in the order SDL queued them: a resize changes how
 * every later position is scaled.
 */
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <cstdio>

namespace engine::sdl {

namespace {

using Type = InputEvent::Type;

InputEvent Pointer(Type type, int id, float x, float y) {
    InputEvent e;
    e.type = type;
    e.pointerId = id;
    e.x = x;
    e.y = y;
    return e;
}

InputEvent Plain(Type type) {
    InputEvent e;
    e.type = type;
    return e;
}

bool StartVideo(bool offscreen, std::string& error) {
    // Touches are read as touches; mouse events that SDL makes up from them are dropped below.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Makes Android's back button arrive as an SDLK_AC_BACK key press, which Translate turns into
    // BackKey.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Override priority lets the request win over an SDL_VIDEODRIVER set in the environment. SDL
    // reads the hint while video starts, so it has to be set before the init and can be reset
    // straight after.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const int rc = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (rc != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    return true;
}

/// True when SDL runs without a display (asked for, or chosen by SDL_VIDEODRIVER).
bool Headless() {
    // Null until video has started, so the answer means something only after StartVideo.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}

void SetIcon(SDL_Window* window, const Pixmap& icon) {
    // SDL will read width * height pixels through a bare pointer, so a buffer shorter than that is
    // refused. The cast makes the product a size_t, which large dimensions do not overflow as they
    // would an int.
    if (icon.empty() || icon.pixels.size() < static_cast<size_t>(icon.width) * icon.height) return;
    // The surface borrows the Pixmap's memory, with rows of width * 4 bytes. SDL keeps its own
    // copy of the icon, so the surface can be freed at once, and freeing it leaves the pixels
    // alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(icon.pixels.data()), icon.width,
                                                        icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    SDL_SetWindowIcon(window, s);
    SDL_FreeSurface(s);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const SdlWindowOptions& options, std::string& error) {
    // Held by the unique_ptr from the start, so each early return below runs the destructor, which
    // undoes just the steps that succeeded.
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    if (!StartVideo(options.offscreen, error)) return nullptr;
    w->videoStarted_ = true;
    w->windowVisibility_ = options.windowVisibility;
    const bool headless = options.offscreen || Headless();
    w->displayless_ = headless;
    // Without a display the window's pixels stay in memory; left to itself SDL would push them
    // through an OpenGL texture, loading a GL driver for nothing.
    if (headless) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (!w->window_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    if (options.iconPixmap) SetIcon(w->window_, *options.iconPixmap);
    SdlRendererOptions ro;
    ro.software = headless;
    ro.vsync = options.vsync;
    ro.fonts = options.fonts;
    ro.softwareFrames = options.softwareFrames;
    ro.directFrames = options.directFrames;
    w->renderer_ = SdlRenderer::Create(w->window_, ro, error);
    if (!w->renderer_) return nullptr;
    // Needs both the window and the renderer, so it comes after the two are made.
    w->UpdateSizes();
    w->startCounter_ = SDL_GetPerformanceCounter();
    return w;
}

SdlWindow::~SdlWindow() {
    // The renderer draws into the window, so it must go while the window still exists; the
    // member's own destruction would come too late.
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::UpdateSizes() {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // SDL's software renderer draws on a surface of the window's logical size, however many
    // pixels the window has; frames shown by the renderer itself fill those pixels.
    if (renderer_->ShowsFramesItself()) SDL_GetWindowSizeInPixels(window_, &pixelWidth_, &pixelHeight_);
    else renderer_->OutputSize(pixelWidth_, pixelHeight_);
    if (pixelWidth_ <= 0 || pixelHeight_ <= 0) {
        pixelWidth_ = ww;
        pixelHeight_ = wh;
    }
    // SDL gives mouse positions in window units. With a 540-unit window and 1080 output pixels the
    // scale is 2, so a click at x = 100 is reported at 200. A zero window size falls back to 1
    // rather than dividing by zero.
    mouseScaleX_ = ww > 0 ? static_cast<float>(pixelWidth_) / ww : 1.0f;
    mouseScaleY_ = wh > 0 ? static_cast<float>(pixelHeight_) / wh : 1.0f;
}

double SdlWindow::Now() {
    // The counters are subtracted as integers, before the conversion to double, so a large
    // starting count costs no precision.
    return static_cast<double>(SDL_GetPerformanceCounter() - startCounter_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlWindow::Present() { renderer_->Present(); }

void SdlWindow::Minimize() { SDL_MinimizeWindow(window_); }

void SdlWindow::PollEvents(std::vector<InputEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(e, out);
}

void SdlWindow::SetBackground(bool background, std::vector<InputEvent>& out) {
    // The app-level background and foreground events come through here as well, so this switch
    // silences them along with the window's own.
    if (!windowVisibility_) return;
    // Hidden and minimised (or shown and restored) come in pairs: report each change once.
    if (background == background_) return;
    background_ = background;
    out.push_back(Plain(background ? Type::WentToBackground : Type::CameToForeground));
}

// Gives a known finger its number and a landing one the lowest free number from 1 up. With fingers
// on 1 and 2, lifting the first lets the next to land take 1 while the other keeps 2. The 0
// returned for an unknown finger cannot be mistaken for a touch, since 0 belongs to the mouse.
int SdlWindow::FingerPointer(int64_t fingerId, bool landing) {
    if (auto it = fingers_.find(fingerId); it != fingers_.end()) return it->second;
    if (!landing) return 0;
    auto taken = [this](int id) {
        for (const auto& [finger, pointer] : fingers_)
            if (pointer == id) return true;
        return false;
    };
    int id = 1;
    while (taken(id)) ++id;
    fingers_[fingerId] = id;
    return id;
}

void SdlWindow::TranslateFinger(const SDL_Event& e, std::vector<InputEvent>& out) {
    const SDL_TouchFingerEvent& f = e.tfinger;
    const int id = FingerPointer(f.fingerId, e.type == SDL_FINGERDOWN);
    if (id == 0) return; // a finger we never saw land (it was down before the window opened)
    // SDL reports touches as fractions of the window, so they scale by the output size and not by
    // the mouse scale: 0.5 across 1080 pixels is 540.
    const float x = f.x * static_cast<float>(pixelWidth_);
    const float y = f.y * static_cast<float>(pixelHeight_);
    const Type type = e.type == SDL_FINGERDOWN ? Type::PointerDown
                      : e.type == SDL_FINGERUP ? Type::PointerUp
                                               : Type::PointerMove;
    out.push_back(Pointer(type, id, x, y));
    // Frees the number only once the lift has been reported under it.
    if (type == Type::PointerUp) fingers_.erase(f.fingerId);
}

void SdlWindow::TranslateWindowEvent(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: out.push_back(Plain(Type::Quit)); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            // Refreshed first, so that the event carries the new size and later mouse positions
            // use the new scale.
            UpdateSizes();
            InputEvent r = Plain(Type::Resized);
            r.x = static_cast<float>(pixelWidth_);
            r.y = static_cast<float>(pixelHeight_);
            out.push_back(r);
            break;
        }
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: SetBackground(true, out); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: SetBackground(false, out); break;
        default: break;
    }
}

void SdlWindow::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.type) {
        case SDL_QUIT:
            // Closing the last window sends both a close and a quit: one Quit is enough.
            if (out.empty() || out.back().type != Type::Quit) out.push_back(Plain(Type::Quit));
            break;
        case SDL_WINDOWEVENT:
            if (e.window.windowID == SDL_GetWindowID(window_)) TranslateWindowEvent(e, out);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse events made up from a touch are skipped, or one tap would arrive twice, as
            // pointer 0 and as a finger.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            out.push_back(Pointer(e.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp, 0,
                                  e.button.x * mouseScaleX_, e.button.y * mouseScaleY_));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            out.push_back(Pointer(Type::PointerMove, 0, e.motion.x * mouseScaleX_, e.motion.y * mouseScaleY_));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: TranslateFinger(e, out); break;
        case SDL_KEYDOWN:
            // Key repeats are ignored, so holding the key gives a single BackKey.
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                out.push_back(Plain(Type::BackKey));
            break;
        case SDL_APP_WILLENTERBACKGROUND: SetBackground(true, out); break;
        case SDL_APP_DIDENTERFOREGROUND: SetBackground(false, out); break;
        // The two resets differ in what is gone: here the contents of render targets, below every
        // texture. Both go to the renderer alone and add no InputEvent.
        case SDL_RENDER_TARGETS_RESET: renderer_->TargetsLost(); break;
        case SDL_RENDER_DEVICE_RESET: renderer_->DeviceLost(); break;
        default: break;
    }
}

}  // namespace engine::sdl
