/*
 * Plays clips through SDL_mixer, or hands every call to fallback_ when no audio device could be
 * opened. Play converts a clip to the device format once, caches the chunk, and starts it on an
 * idle channel. Callers hold voice numbers rather than channels; channelVoice_ and voiceChannel_
 * link the two, so a number whose channel has since gone to another sound no longer reaches it.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine::sdl {

namespace {

// Maps 0..1 to the mixer's 0..128, clamping what lies outside: 0.5 gives 64.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "engine: no audio (%s); sound is off\n", SDL_GetError());
        return;
    }
    // No allowed changes: SDL converts to the hardware, and chunks are always in this format.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        std::fprintf(stderr, "engine: no audio device (%s); sound is off\n", Mix_GetError());
        // The destructor returns early when open_ is not set, so the subsystem has to be released
        // here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    // The mixer marks a paused channel with the tick count of the pause, and a count of 0 reads
    // as "not paused": a pause in the first millisecond after start-up would be lost.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    Mix_AllocateChannels(kChannels);
    channelVoice_.assign(kChannels, 0);
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Channels stop before their chunks go, because the mixer reads the sample memory while
    // playing. The chunks only borrow that memory; clearing the map is what frees it.
    Mix_HaltChannel(-1);
    for (auto& [clip, converted] : chunks_) Mix_FreeChunk(converted->chunk);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Resamples to 16-bit stereo at kRate by linear interpolation. An empty result means the clip
// can't be played: neither mono nor stereo, no valid rate, or no whole frame.
std::vector<int16_t> SdlAudio::ToDeviceFormat(const PcmClip& clip) {
    if ((clip.channels != 1 && clip.channels != 2) || clip.sampleRate <= 0) return {};
    const size_t inFrames = clip.samples.size() / clip.channels;
    if (inFrames == 0) return {};
    auto at = [&](size_t frame, int channel) {
        // For a mono clip the channel index is capped at 0, so both sides get the same sample.
        return static_cast<float>(clip.samples[frame * clip.channels + std::min(channel, clip.channels - 1)]);
    };
    // At least one frame comes out, even where a very short clip at a high rate would round to
    // none.
    const size_t outFrames =
        clip.sampleRate == kRate
            ? inFrames
            : std::max<size_t>(1, static_cast<size_t>(std::llround(double(inFrames) * kRate / clip.sampleRate)));
    std::vector<int16_t> out(outFrames * 2);
    const double step = double(clip.sampleRate) / kRate;
    for (size_t i = 0; i < outFrames; ++i) {
        // A clip of 100 frames at half of kRate gives 200 frames with step 0.5. Output frame 3
        // sits at 1.5, midway between inputs 1 and 2; frame 199 sits at 99.5, where both indices
        // are capped at 99 and the last sample is held.
        const double pos = i * step;
        const size_t i0 = std::min(static_cast<size_t>(pos), inFrames - 1);
        const size_t i1 = std::min(i0 + 1, inFrames - 1);
        const float t = static_cast<float>(pos - static_cast<double>(i0));
        for (int c = 0; c < 2; ++c) {
            const float v = at(i0, c) + (at(i1, c) - at(i0, c)) * t;
            out[i * 2 + c] = static_cast<int16_t>(std::lround(std::clamp(v, -32768.0f, 32767.0f)));
        }
    }
    return out;
}

Mix_Chunk* SdlAudio::ChunkFor(const AudioClipRef& clip) {
    // Keyed by the clip's address, so samples changed after the first play aren't converted again.
    // Failures aren't cached: each new attempt converts and reports again.
    if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second->chunk;
    auto converted = std::make_unique<Converted>();
    converted->samples = ToDeviceFormat(*clip);
    if (converted->samples.empty()) {
        std::fprintf(stderr, "engine: cannot play clip \"%s\" (%d channels at %d Hz, %zu samples)\n",
                     clip->name.c_str(), clip->channels, clip->sampleRate, clip->samples.size());
        return nullptr;
    }
    converted->clip = clip;
    // The mixer doesn't copy the samples. They must stay in place as long as the chunk is in use,
    // which holds because the move into chunks_ transfers only the pointer to Converted.
    converted->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(converted->samples.data()),
                                         static_cast<Uint32>(converted->samples.size() * sizeof(int16_t)));
    if (!converted->chunk) return nullptr;
    Mix_Chunk* chunk = converted->chunk;
    chunks_[clip.get()] = std::move(converted);
    return chunk;
}

// A paused channel still counts as playing to the mixer, so a paused voice keeps its channel. With
// every channel busy the result is -1, and Play drops the new sound rather than cutting off an old
// one.
int SdlAudio::FreeChannel() const {
    for (int ch = 0; ch < kChannels; ++ch)
        if (!Mix_Playing(ch)) return ch;
    return -1;
}

// A finished voice keeps its map entry until its channel is reused, so a result of 0 or more
// doesn't mean that it is still sounding.
int SdlAudio::ChannelOf(int voice) const {
    auto it = voiceChannel_.find(voice);
    return it != voiceChannel_.end() && channelVoice_[it->second] == voice ? it->second : -1;
}

int SdlAudio::Play(const AudioClipRef& clip, float volume, bool loop) {
    if (!open_) return fallback_.Play(clip, volume, loop);
    if (!clip) return 0;
    Mix_Chunk* chunk = ChunkFor(clip);
    const int ch = chunk ? FreeChannel() : -1;
    if (ch < 0) return 0;
    // The volume goes on before the sound starts, so no sample plays at the channel's old level.
    Mix_Volume(ch, MixerVolume(volume));
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) return 0;
    // The channel's former voice is forgotten first, so the map doesn't grow with each sound
    // played.
    voiceChannel_.erase(channelVoice_[ch]);
    const int voice = nextVoice_++;
    channelVoice_[ch] = voice;
    voiceChannel_[voice] = ch;
    return voice;
}

void SdlAudio::Stop(int voice) {
    if (!open_) return fallback_.Stop(voice);
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_HaltChannel(ch);
}

void SdlAudio::Pause(int voice) {
    if (!open_) return fallback_.Pause(voice);
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_Pause(ch);
}

void SdlAudio::Resume(int voice) {
    if (!open_) return fallback_.Resume(voice);
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_Resume(ch);
}

void SdlAudio::SetVolume(int voice, float volume) {
    if (!open_) return fallback_.SetVolume(voice, volume);
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixerVolume(volume));
}

bool SdlAudio::IsPlaying(int voice) {
    if (!open_) return fallback_.IsPlaying(voice);
    const int ch = ChannelOf(voice);
    // Mix_Playing alone would also be true for a paused voice.
    return ch >= 0 && Mix_Playing(ch) && !Mix_Paused(ch);
}

// Only the fallback needs to be told of passing time; an open device plays on by itself.
void SdlAudio::AdvanceClock(double seconds) {
    if (!open_) fallback_.AdvanceClock(seconds);
}

}  // namespace engine::sdl
