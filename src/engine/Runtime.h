#pragma once
// The main loop. One Runtime runs one scene at a time; creating a Runtime resets every
// static of the game, so each run (and each test) starts from nothing.
//
// Order of one frame: clock → input and pointer dispatch → Start/Update → timed sequences
// and delayed calls → tweens → LateUpdate → layout → drawing → end-of-frame sequences →
// destructions → a pending scene change.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Backends.h"
#include "engine/Scene.h"
#include "engine/Vibrator.h"

namespace engine {

/// A part of the engine that takes its turn in every frame (tweens, pointer dispatch, layout).
class Subsystem {
public:
    virtual ~Subsystem() = default;
    /// After input is read, before Update (pointer dispatch).
    virtual void PreUpdate() {}
    /// After timed sequences, before LateUpdate (tweens).
    virtual void PostUpdate() {}
    /// After LateUpdate, before drawing (layout).
    virtual void PostLateUpdate() {}
    /// When the scene is replaced.
    virtual void OnSceneUnloaded() {}
};

class Runtime {
public:
    struct Options {
        /// Seed of the run's random numbers; 0 picks one from the clock.
        uint64_t seed = 0;
        /// Where frames go and input comes from; null for headless runs.
        IWindow* window = nullptr;
        IAudioDevice* audio = nullptr;
        IPlatform* platform = nullptr;
        /// Text measurements when there is no window (tests); null uses approximate metrics.
        IFontMetrics* fonts = nullptr;
        /// The vibration motor; null records the calls instead (headless runs, tests).
        IVibrator* vibrator = nullptr;
        std::string sceneName = "Main";
    };

    explicit Runtime(Options options);
    Runtime() : Runtime(Options{}) {}
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The running runtime, or null.
    static Runtime* Current();

    Scene& scene() { return *scene_; }
    /// Runs one frame of `dt` seconds.
    void Frame(double dt);
    /// The manual clock: steps frames of 1/60 s until `seconds` have passed (at least one frame).
    void Advance(double seconds);
    /// Runs `frames` frames of 1/60 s.
    void Step(int frames);
    static constexpr double kFrameTime = 1.0 / 60.0;

    /// Queues an input event for the next frame.
    void PushInput(const InputEvent& e) { pendingInput_.push_back(e); }
    /// Input events of the frame being run.
    const std::vector<InputEvent>& frameInput() const { return frameInput_; }

    /// Registers how to build a scene by name (scenes are designer data written as code).
    void RegisterScene(const std::string& name, std::function<void(Scene&)> builder);
    /// Replaces the running scene with a freshly built one at the end of the frame.
    void LoadScene(const std::string& name);
    /// Builds and enters a registered scene at once (start-up and tests).
    bool LoadSceneNow(const std::string& name);

    IWindow* window() const { return options_.window; }
    IRenderer* renderer() const { return options_.window ? &options_.window->Renderer() : nullptr; }
    IFontMetrics& fonts();
    IAudioDevice& audio();
    IPlatform& platform();
    /// The vibration motor given in the options (or later), else a recording NullVibrator.
    IVibrator& vibrator();
    /// Hands the runtime a motor after construction (a host that builds the runtime itself);
    /// null goes back to the recording one. The motor must outlive the runtime.
    void SetVibrator(IVibrator* v) { options_.vibrator = v; }
    /// Width and height of the screen in pixels.
    int screenWidth() const;
    int screenHeight() const;
    /// Overrides the screen size when there is no window (tests of layouts).
    void SetScreenSize(int w, int h) { screenW_ = w; screenH_ = h; }

    /// A subsystem, created on first use; subsystems run in order of creation.
    template <class T>
    T& Get() {
        auto it = subsystemIndex_.find(std::type_index(typeid(T)));
        if (it != subsystemIndex_.end()) return static_cast<T&>(*it->second);
        auto s = std::make_unique<T>();
        T& ref = *s;
        subsystemIndex_[std::type_index(typeid(T))] = s.get();
        subsystems_.push_back(std::move(s));
        return ref;
    }

    /// Set when the window asked to close or the game quit.
    bool quitRequested = false;
    /// Called once per frame to draw (the renderer walk); set by the drawing module.
    std::function<void(IRenderer&)> drawHook;
    /// True while the app is in the background.
    bool inBackground = false;

private:
    Options options_;
    std::unique_ptr<Scene> scene_;
    std::map<std::string, std::function<void(Scene&)>> sceneBuilders_;
    std::string pendingScene_;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    std::map<std::type_index, Subsystem*> subsystemIndex_;
    std::vector<InputEvent> pendingInput_;
    std::vector<InputEvent> frameInput_;
    std::unique_ptr<IFontMetrics> ownFonts_;
    std::unique_ptr<IAudioDevice> ownAudio_;
    std::unique_ptr<IPlatform> ownPlatform_;
    std::unique_ptr<IVibrator> ownVibrator_;
    int screenW_ = 1080;
    int screenH_ = 1920;
};

}  // namespace engine
