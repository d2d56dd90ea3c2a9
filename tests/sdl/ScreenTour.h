#pragma once
// A walk through every screen of the real Main scene in an offscreen window, for the look
// tests: each screen is opened the way the game opens it, left to settle, handed to a visitor,
// and closed back to the home screen. Frames are only drawn when a visitor asks for one
// (software drawing is slow, and a tour runs for hundreds of frames).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Host.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/NullBackends.h"
#include "engine/Media.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Graphic.h"

namespace tessel::looks {

/// One run of the game in an offscreen window of `width` × `height`.
class LookHost {
public:
    LookHost(int width, int height, bool tutorialShown = true);
    ~LookHost();
    LookHost(const LookHost&) = delete;
    LookHost& operator=(const LookHost&) = delete;

    /// False (with error()) when the window or the game could not start.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    engine::Runtime& runtime() { return host_->runtime(); }
    engine::sdl::SdlWindow& window() { return *window_; }

    /// Runs `seconds` of frames without drawing any.
    void Settle(double seconds);
    /// Draws one frame and reads it back.
    bool Draw(engine::Pixmap& frame);

private:
    engine::NullAudio audio_;
    engine::RecordingPlatform platform_;
    std::unique_ptr<engine::sdl::SdlWindow> window_;
    std::unique_ptr<tessel::app::Host> host_;
    std::function<void(engine::IRenderer&)> draw_;
    std::string error_;
};

/// `rt`'s box in the units of its root canvas (y up, as the canvas lays out).
engine::Rect CanvasRect(const engine::RectTransform* rt);
/// `rt`'s box in the window's pixels, rows counted from the top as a read-back frame has them.
engine::Rect PixelRect(const engine::RectTransform* rt, int windowHeight);

/// One element a frame draws, in drawing order: its graphic, its box in canvas units and the
/// opacity it is drawn with (its colour's, times every group above it).
struct Drawn {
    engine::Graphic* graphic = nullptr;
    engine::Rect box;
    float alpha = 0;
};
/// Every image with a picture and every text with words that the next frame draws.
std::vector<Drawn> DrawnElements(engine::Scene& scene);

/// Where what is on top starts in `drawn`: after the last pop-up dim layer or the last opaque
/// backdrop over the whole window, which hides what was drawn before it.
size_t FirstOnTop(const std::vector<Drawn>& drawn);
/// Whether an element is a backdrop over the whole window (or the whole design column) rather
/// than an element of a screen.
bool IsBackdrop(const Drawn& d);
bool IsDimmer(const Drawn& d);

/// Called with each open screen and its name (the screen object's name, or a name for a state
/// of a screen such as "GamePlay-Tip").
using Visit = std::function<void(engine::GameObject* screen, const std::string& name)>;

/// Opens every screen in turn on `host`, which must be at the home screen, and calls `visit`
/// on each once it has settled; ends back at the home screen. With `tutorial`, ends with the
/// tutorial's game and its closing pop-up (which leaves the tutorial seen).
void TourEveryScreen(LookHost& host, const Visit& visit, bool tutorial);

/// The start-up pop-ups (daily reward, review prompt) put away.
void ClosePopups(LookHost& host);

}  // namespace tessel::looks
