#include "engine/sdl/SdlVibrator.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

namespace engine::sdl {

namespace {
// A gentle default: strong enough to feel, short of the motors' full shake.
constexpr uint16_t kDefaultStrength = 0xA000;
// SDL takes the rumble length as 32 bits of milliseconds.
constexpr int64_t kLongestRumbleMs = 60000;
}  // namespace

SdlVibrator::SdlVibrator() {
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_) std::fprintf(stderr, "tessel: no game controller support (%s); vibration is only recorded\n", SDL_GetError());
}

SdlVibrator::~SdlVibrator() {
    if (controller_) SDL_GameControllerClose(controller_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

_SDL_GameController* SdlVibrator::Controller() {
    if (!started_) return nullptr;
    if (controller_ && SDL_GameControllerGetAttached(controller_)) return controller_;
    if (controller_) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
    }
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i)
        if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
    return controller_;
}

uint16_t SdlVibrator::MotorStrength(int amplitude) {
    if (amplitude == kDefaultAmplitude) return kDefaultStrength;
    const int a = std::clamp(amplitude, 0, 255);
    return static_cast<uint16_t>(a * 0xFFFF / 255);
}

bool SdlVibrator::CollapseWaveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes,
                                   int64_t& startMs, int64_t& lengthMs, int& amplitude) {
    int64_t at = 0;
    int64_t first = -1, last = -1;
    amplitude = 0;
    for (size_t i = 0; i < timings.size(); ++i) {
        const int64_t phase = std::max<int64_t>(0, timings[i]);
        // Without amplitudes the odd phases are the on phases (the pattern starts off).
        const int a = amplitudes.empty() ? (i % 2 == 1 ? kDefaultAmplitude : 0) : (i < amplitudes.size() ? amplitudes[i] : 0);
        if (a != 0 && phase > 0) {
            if (first < 0) first = at;
            last = at + phase;
            if (first == at || MotorStrength(a) > MotorStrength(amplitude)) amplitude = a;
        }
        at += phase;
    }
    if (first < 0) return false;
    startMs = first;
    lengthMs = last - first;
    return true;
}

bool SdlVibrator::Rumble(int64_t milliseconds, int amplitude) {
    _SDL_GameController* c = Controller();
    if (!c) return false;
    const uint16_t strength = MotorStrength(amplitude);
    const auto ms = static_cast<Uint32>(std::clamp<int64_t>(milliseconds, 0, kLongestRumbleMs));
    return SDL_GameControllerRumble(c, strength, strength, ms) == 0;
}

void SdlVibrator::OneShot(int64_t milliseconds, int amplitude) {
    if (!Rumble(milliseconds, amplitude)) NullVibrator::OneShot(milliseconds, amplitude);
}

void SdlVibrator::Waveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes, int repeat) {
    int64_t start = 0, length = 0;
    int amplitude = 0;
    // The controller cannot wait or change strength on its own, so the leading pause is
    // skipped and the gaps are filled: at these lengths (tens of milliseconds) nobody feels
    // the difference. A repeating pattern plays once through.
    if (CollapseWaveform(timings, amplitudes, start, length, amplitude) && Rumble(length, amplitude)) return;
    NullVibrator::Waveform(timings, amplitudes, repeat);
}

void SdlVibrator::Cancel() {
    if (_SDL_GameController* c = Controller(); c && SDL_GameControllerRumble(c, 0, 0, 0) == 0) return;
    NullVibrator::Cancel();
}

bool SdlVibrator::HasAmplitudeControl() {
    _SDL_GameController* c = Controller();
    return c && SDL_GameControllerHasRumble(c);
}

}  // namespace engine::sdl
