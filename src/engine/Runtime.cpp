/*
 * Drives the game: Frame advances the clock, passes input on, runs the scene's callbacks and
 * scheduler, draws, and clears away destroyed objects. The current scene and scheduler are global
 * pointers, which the constructor, Frame and LoadSceneNow point at the scene they work on.
 * LoadScene only notes a name, which Frame picks up as its last act. Backends given in the options
 * are borrowed; a missing one is replaced by an owned substitute, made on first request and kept.
 */
#include "engine/Runtime.h"

#include <chrono>
#include <cstdio>

#include "engine/Input.h"
#include "engine/NullBackends.h"
#include "engine/NullVibrator.h"
#include "engine/Random.h"
#include "engine/Statics.h"
#include "engine/Time.h"

namespace engine {

namespace {
Runtime* gRuntime = nullptr;
}

Runtime::Runtime(Options options) : options_(std::move(options)) {
    if (gRuntime) std::fprintf(stderr, "engine: a second Runtime replaces the running one\n");
    gRuntime = this;
    Statics::ResetAll();
    Time::Reset();
    Input::Reset();
    uint64_t seed = options_.seed;
    // The low bit is forced on because 0 means "no seed given"; a clock reading of 0 becomes 1.
    if (seed == 0) seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) | 1u;
    Random::InitState(seed);
    scene_ = std::make_unique<Scene>(options_.sceneName);
    Scene::SetCurrent(scene_.get());
    CurrentScheduler() = &scene_->scheduler();
}

Runtime::~Runtime() {
    // Teardown callbacks must find this scene as the current one. The scene goes before the
    // subsystems, so its OnDisable and OnDestroy callbacks can still reach them.
    Scene::SetCurrent(scene_.get());
    for (auto& s : subsystems_) s->OnSceneUnloaded();
    scene_.reset();
    subsystems_.clear();
    CurrentScheduler() = nullptr;
    Scene::SetCurrent(nullptr);
    if (gRuntime == this) gRuntime = nullptr;
}

Runtime* Runtime::Current() { return gRuntime; }

IFontMetrics& Runtime::fonts() {
    // A window's renderer wins even over fonts set in the options, so measurements come from the
    // renderer that draws.
    if (options_.window) return options_.window->Renderer().Fonts();
    if (options_.fonts) return *options_.fonts;
    if (!ownFonts_) ownFonts_ = std::make_unique<ApproxFontMetrics>();
    return *ownFonts_;
}

IAudioDevice& Runtime::audio() {
    if (options_.audio) return *options_.audio;
    if (!ownAudio_) ownAudio_ = std::make_unique<NullAudio>();
    return *ownAudio_;
}

IPlatform& Runtime::platform() {
    if (options_.platform) return *options_.platform;
    if (!ownPlatform_) ownPlatform_ = std::make_unique<RecordingPlatform>();
    return *ownPlatform_;
}

IVibrator& Runtime::vibrator() {
    if (options_.vibrator) return *options_.vibrator;
    if (!ownVibrator_) ownVibrator_ = std::make_unique<NullVibrator>();
    return *ownVibrator_;
}

int Runtime::screenWidth() const { return options_.window ? options_.window->Width() : screenW_; }
int Runtime::screenHeight() const { return options_.window ? options_.window->Height() : screenH_; }

void Runtime::Frame(double dt) {
    gRuntime = this;
    Scene::SetCurrent(scene_.get());
    Scheduler& sched = scene_->scheduler();
    CurrentScheduler() = &sched;

    // Clock.
    Time::frameCount += 1;
    Time::unscaledDeltaTime = static_cast<float>(dt);
    Time::deltaTime = static_cast<float>(dt * Time::timeScale);
    // Totals add up in double and are then narrowed, so a long run doesn't gather float rounding.
    // With dt 0.5 and timeScale 0.5 the scaled clock gains 0.25; with timeScale 0 it stands still
    // while the unscaled one goes on.
    Time::unscaledTimeAsDouble += dt;
    Time::timeAsDouble += dt * Time::timeScale;
    Time::unscaledTime = static_cast<float>(Time::unscaledTimeAsDouble);
    Time::time = static_cast<float>(Time::timeAsDouble);
    sched.frame = Time::frameCount;
    sched.scaledNow = Time::timeAsDouble;
    sched.realNow = Time::unscaledTimeAsDouble;
    // Sound runs in real time, also under a paused game. Without this a headless run never
    // lets a one-shot end, and every click of a long session stays held as a voice.
    if (IAudioDevice* a = options_.audio ? options_.audio : ownAudio_.get()) a->AdvanceClock(dt);

    // Input.
    frameInput_.clear();
    if (options_.window) options_.window->PollEvents(pendingInput_);
    // Leaves the emptied vector as the queue: input pushed during this frame waits for the next.
    frameInput_.swap(pendingInput_);
    for (const InputEvent& e : frameInput_) {
        if (e.type == InputEvent::Type::Quit) quitRequested = true;
        if (e.type == InputEvent::Type::WentToBackground) inBackground = true;
        if (e.type == InputEvent::Type::CameToForeground) inBackground = false;
    }
    Input::BeginFrame(frameInput_, screenHeight());
    // Indexed because a subsystem may call Get and grow the vector, which would invalidate
    // iterators.
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->PreUpdate();

    scene_->RunUpdate();
    sched.RunFrameWaits();
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->PostUpdate();
    scene_->RunLateUpdate();
    for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->PostLateUpdate();

    if (IRenderer* r = renderer(); r && drawHook) drawHook(*r);
    sched.RunEndOfFrame();
    scene_->FlushDestroyed();

    if (!pendingScene_.empty()) {
        // The request is cleared before loading, so a LoadScene call made by the builder survives
        // until the next frame.
        std::string next = std::move(pendingScene_);
        pendingScene_.clear();
        LoadSceneNow(next);
    }
}

void Runtime::Advance(double seconds) {
    // Rounds to the nearest frame: 0.03 s is 1.8 frames and runs 2, while 0 s still runs 1.
    int frames = static_cast<int>(seconds / kFrameTime + 0.5);
    Step(frames < 1 ? 1 : frames);
}

void Runtime::Step(int frames) {
    for (int i = 0; i < frames; ++i) Frame(kFrameTime);
}

void Runtime::RegisterScene(const std::string& name, std::function<void(Scene&)> builder) {
    sceneBuilders_[name] = std::move(builder);
}

void Runtime::LoadScene(const std::string& name) { pendingScene_ = name; }

bool Runtime::LoadSceneNow(const std::string& name) {
    auto it = sceneBuilders_.find(name);
    if (it == sceneBuilders_.end()) {
        std::fprintf(stderr, "engine: no scene named \"%s\"\n", name.c_str());
        return false;
    }
    // An unknown name has already returned, leaving the running scene untouched. From here the old
    // scene is torn down completely before the new one exists.
    for (auto& s : subsystems_) s->OnSceneUnloaded();
    scene_.reset();
    scene_ = std::make_unique<Scene>(name);
    Scene::SetCurrent(scene_.get());
    CurrentScheduler() = &scene_->scheduler();
    {
        BuildScope scope(*scene_);
        it->second(*scene_);
    }
    return true;
}

}  // namespace engine
