#pragma once
// Sound through SDL_mixer: 44100 Hz, signed 16-bit, stereo, kChannels voices at once.
// Each PcmClip is converted to the device format once and kept (with the clip itself, so its
// address cannot be reused) for as long as the device lives; clips are treated as immutable.
//
// A voice id names one Play; once its mixer channel is taken by a later Play the old id
// simply stops answering. A paused voice reports not playing until resumed.
// When no audio device can be opened, every call goes to a NullAudio instead.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Backends.h"
#include "engine/NullBackends.h"

struct Mix_Chunk;

namespace engine::sdl {

class SdlAudio : public IAudioDevice {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 32;

    /// Opens the default audio device, or falls back to silence with one line on stderr.
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    /// Starts the clip on a free channel; 0 when the clip is unusable or every channel is busy.
    int Play(const AudioClipRef& clip, float volume, bool loop) override;
    /// Halts the voice; ids of finished or replaced voices are ignored.
    void Stop(int voice) override;
    /// Holds the voice where it is.
    void Pause(int voice) override;
    /// Continues a paused voice.
    void Resume(int voice) override;
    /// Volume in [0, 1].
    void SetVolume(int voice, float volume) override;
    /// True while the voice is sounding (not paused, not finished, channel not reused).
    bool IsPlaying(int voice) override;
    /// The mixer keeps its own time; only the silent fallback is moved.
    void AdvanceClock(double seconds) override;

    /// True when a real device is open (false: the silent fallback is in use).
    bool IsOpen() const { return open_; }
    /// Interleaved stereo samples at kRate, resampled linearly; empty for a clip that is not
    /// mono or stereo or has no valid rate.
    static std::vector<int16_t> ToDeviceFormat(const PcmClip& clip);

private:
    struct Converted {
        AudioClipRef clip; ///< held so the address stays this clip's
        std::vector<int16_t> samples;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const AudioClipRef& clip);
    int ChannelOf(int voice) const;
    int FreeChannel() const;

    bool open_ = false;
    NullAudio fallback_;
    std::unordered_map<const PcmClip*, std::unique_ptr<Converted>> chunks_;
    std::vector<int> channelVoice_; ///< voice id last started on each channel
    std::unordered_map<int, int> voiceChannel_;
    int nextVoice_ = 1;
};

}  // namespace engine::sdl
