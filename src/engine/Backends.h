#pragma once
// The seams between the engine core and a platform. The core speaks only these plain
// interfaces; src/engine/sdl implements them for the desktop, and the null versions in
// src/engine/NullBackends.h serve headless runs and tests.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Media.h"

namespace engine {

// ---------------------------------------------------------------- input

/// One platform input event, already turned into a plain record.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, BackKey, Quit, Resized, WentToBackground, CameToForeground };
    Type type = Type::PointerMove;
    int pointerId = 0;  ///< mouse = 0, touches count from 1
    float x = 0, y = 0; ///< window pixels, origin top-left
};

// ---------------------------------------------------------------- drawing

/// A vertex in window pixels (origin top-left) with texture coordinates in [0, 1].
struct Vertex {
    float x, y;
    float u, v;
    uint32_t argb;
};

/// Font measurements, shared by layout (engine) and drawing (backend), so that what the
/// engine lays out is exactly what gets drawn.
class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;
    /// Width in pixels of one line of UTF-8 text at `pixelSize`.
    virtual float MeasureWidth(const std::string& utf8, float pixelSize, bool bold) = 0;
    /// Distance between baselines of consecutive lines at `pixelSize`.
    virtual float LineHeight(float pixelSize, bool bold) = 0;
};

/// One laid-out line of text, placed by an affine frame in window pixels:
/// a point at (u, v) in the line's own pixel space lands at origin + u * axisX + v * axisY,
/// where v = 0 is the top of the line box and v = LineHeight its bottom.
struct TextRunDraw {
    std::string utf8;
    float pixelSize = 16;
    bool bold = false;
    uint32_t argb = 0xFFFFFFFF;
    Vector2 origin;
    Vector2 axisX{1, 0};
    Vector2 axisY{0, 1};
};

class IRenderer {
public:
    virtual ~IRenderer() = default;
    /// Starts a frame of `width` x `height` pixels cleared to `clear`.
    virtual void BeginFrame(int width, int height, Color clear) = 0;
    /// Triangles (count a multiple of 3) textured with `texture` (none: solid vertex colours).
    virtual void DrawTriangles(const Pixmap* texture, const Vertex* vertices, int count) = 0;
    virtual void DrawText(const TextRunDraw& run) = 0;
    virtual void EndFrame() = 0;
    /// Copies the last finished frame; false when the backend keeps no pixels.
    virtual bool ReadPixels(Pixmap& out) = 0;
    virtual IFontMetrics& Fonts() = 0;
};

// ---------------------------------------------------------------- sound

/// Plays PCM clips on voices. Voice ids are positive; 0 means "not playing".
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    virtual int Play(const AudioClipRef& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) = 0;
    /// Called with every frame's real (unscaled) time. A sound card keeps its own time and
    /// ignores it; a silent device has no other clock by which its one-shots could end.
    virtual void AdvanceClock(double seconds) {}
};

// ---------------------------------------------------------------- platform services

class IPlatform {
public:
    virtual ~IPlatform() = default;
    /// Hands an address to the system's handler.
    virtual void OpenURL(const std::string& url) = 0;
    /// The app leaves the screen (Android: the activity moves to the back; desktop: minimise).
    virtual void MoveToBackground() = 0;
    /// Preferred language as an IETF tag such as "de-DE" or "pt_BR"; "" when unknown.
    virtual std::string SystemLanguage() = 0;
    /// Free text describing the operating system (Android carries "API-NN" in it).
    virtual std::string OperatingSystem() = 0;
    /// Safe area in window pixels (origin top-left).
    virtual Rect SafeArea(int windowWidth, int windowHeight) { return {0, 0, float(windowWidth), float(windowHeight)}; }
};

/// A window (or its headless stand-in): delivers input and shows frames.
class IWindow {
public:
    virtual ~IWindow() = default;
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual IRenderer& Renderer() = 0;
    /// Shows the finished frame (and waits for vsync where the backend does).
    virtual void Present() = 0;
    /// Seconds from an arbitrary start, monotonic.
    virtual double Now() = 0;
};

}  // namespace engine
