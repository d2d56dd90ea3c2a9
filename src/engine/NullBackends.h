#pragma once
// Headless stand-ins for the platform: they draw nothing and play nothing, but record what
// the game asked of them so tests can check it. Nothing here touches SDL.
//
// These small classes live together in one header because they are only ever used as a set
// (a headless run or a test fixture wants all of them at once).
#include <map>
#include <string>
#include <vector>

#include "engine/Backends.h"

namespace engine {

/// Deterministic text measurements without a font file: every code point advances by a fixed
/// fraction of the pixel size (0.55 for Latin and everything else, 0.6 for Cyrillic), bold
/// runs are 5 % wider, and lines are 1.17 x the pixel size apart.
class ApproxFontMetrics : public IFontMetrics {
public:
    static constexpr float kLatinAdvance = 0.55f;
    static constexpr float kCyrillicAdvance = 0.6f;
    static constexpr float kBoldFactor = 1.05f;
    static constexpr float kLineFactor = 1.17f;

    /// Sum of the per-code-point advances (invalid UTF-8 bytes count as one character each).
    float MeasureWidth(const std::string& utf8, float pixelSize, bool bold) override;
    /// 1.17 x the pixel size, bold or not.
    float LineHeight(float pixelSize, bool bold) override;
};

/// A renderer that keeps no pixels, only counts of what each frame drew.
class NullRenderer : public IRenderer {
public:
    /// What one frame drew.
    struct FrameStats {
        int triangles = 0;
        int textRuns = 0;
        std::vector<std::string> texts; ///< the text of every run, in drawing order
    };

    /// Starts counting a new frame.
    void BeginFrame(int width, int height, Color clear) override;
    /// Counts count / 3 triangles.
    void DrawTriangles(const Pixmap* texture, const Vertex* vertices, int count) override;
    /// Counts one text run and keeps its text.
    void DrawText(const TextRunDraw& run) override;
    /// Moves the frame's counts to LastFrame().
    void EndFrame() override;
    /// Always false: there are no pixels to read.
    bool ReadPixels(Pixmap& out) override;
    /// Approximate metrics.
    IFontMetrics& Fonts() override { return fonts_; }

    /// Counts of the frame being drawn (since the last BeginFrame).
    const FrameStats& CurrentFrame() const { return current_; }
    /// Counts of the last frame that was ended.
    const FrameStats& LastFrame() const { return last_; }
    /// Frames ended so far.
    int FramesEnded() const { return framesEnded_; }
    /// Width passed to the last BeginFrame.
    int FrameWidth() const { return width_; }
    /// Height passed to the last BeginFrame.
    int FrameHeight() const { return height_; }

private:
    ApproxFontMetrics fonts_;
    FrameStats current_;
    FrameStats last_;
    int framesEnded_ = 0;
    int width_ = 0;
    int height_ = 0;
};

/// An audio device that plays nothing but records every Play call.
///
/// Voices run on the device's own clock, which moves when AdvanceClock is called (by the
/// runtime, once a frame, with the frame's real time): a
/// voice is playing from Play until its clip's length has passed on that clock (a looped
/// voice until it is stopped). Time spent paused does not count. A paused voice reports
/// not playing until it is resumed, as with the SDL device.
class NullAudio : public IAudioDevice {
public:
    /// One call of Play.
    struct PlayRecord {
        std::string clip;
        float volume = 1;
        bool loop = false;
        int voice = 0; ///< the id returned, 0 when nothing could play
    };

    /// Records the call; returns a new voice id, or 0 for a missing or empty clip.
    int Play(const AudioClipRef& clip, float volume, bool loop) override;
    /// Ends the voice; unknown ids are ignored.
    void Stop(int voice) override;
    /// Holds the voice's clock until Resume.
    void Pause(int voice) override;
    /// Lets a paused voice's clock run again.
    void Resume(int voice) override;
    /// Changes the voice's volume (kept for VolumeOf).
    void SetVolume(int voice, float volume) override;
    /// True while the voice sounds: not stopped, not paused, clip not yet over.
    bool IsPlaying(int voice) override;

    /// Moves the device clock forward (the runtime calls it every frame).
    void AdvanceClock(double seconds) override;
    /// A headless run of many games plays millions of sounds: only the latest are kept (at
    /// least this many, oldest dropped in blocks).
    static constexpr size_t kKeptPlays = 4096;
    /// The Play calls since the last ClearPlays, oldest first (at least the latest kKeptPlays).
    const std::vector<PlayRecord>& Plays() const { return plays_; }
    /// Forgets the recorded Play calls (voices keep running).
    void ClearPlays() { plays_.clear(); }
    /// Current volume of a voice; 0 for an unknown one.
    float VolumeOf(int voice) const;
    /// Voices held now: the ones sounding, paused or looping.
    size_t Voices() const { return voices_.size(); }

private:
    struct Voice {
        double played = 0; ///< seconds of the clip heard so far
        double length = 0;
        float volume = 1;
        bool loop = false;
        bool paused = false;
    };
    std::vector<PlayRecord> plays_;
    std::map<int, Voice> voices_;
    int nextVoice_ = 1;
};

/// Platform services that only take notes; language and OS text are plain settable fields.
class RecordingPlatform : public IPlatform {
public:
    /// Records the address; nothing is opened.
    void OpenURL(const std::string& url) override { openedUrls.push_back(url); }
    /// Counts the call.
    void MoveToBackground() override { ++backgroundCalls; }
    /// The `language` field.
    std::string SystemLanguage() override { return language; }
    /// The `operatingSystem` field.
    std::string OperatingSystem() override { return operatingSystem; }

    std::vector<std::string> openedUrls;
    int backgroundCalls = 0;
    std::string language;                    ///< "" = unknown, as on a system that reports none
    std::string operatingSystem = "Headless";
};

/// A window without a screen: a fixed size, events pushed by code, a clock set by code and a
/// NullRenderer.
class HeadlessWindow : public IWindow {
public:
    /// A window of `width` x `height` pixels (a 1080 x 1920 phone by default).
    explicit HeadlessWindow(int width = 1080, int height = 1920) : width_(width), height_(height) {}

    /// Queues an event for the next PollEvents.
    void Push(const InputEvent& event) { pending_.push_back(event); }
    /// Appends the queued events to `out` and empties the queue.
    void PollEvents(std::vector<InputEvent>& out) override;
    /// Fixed width in pixels.
    int Width() const override { return width_; }
    /// Fixed height in pixels.
    int Height() const override { return height_; }
    /// The NullRenderer that counts what was drawn.
    IRenderer& Renderer() override { return renderer_; }
    /// The same renderer with its counting API.
    NullRenderer& Null() { return renderer_; }
    /// Counts the call.
    void Present() override { ++presents_; }
    /// The value last given to SetNow (0 at first).
    double Now() override { return now_; }

    /// Sets what Now() returns.
    void SetNow(double seconds) { now_ = seconds; }
    /// Present calls so far.
    int Presents() const { return presents_; }

private:
    int width_;
    int height_;
    NullRenderer renderer_;
    std::vector<InputEvent> pending_;
    double now_ = 0;
    int presents_ = 0;
};

}  // namespace engine
