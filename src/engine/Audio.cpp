/*
 * Each source tracks one voice on the runtime's device, with 0 for none, and calls do nothing to
 * the device when no runtime exists.
 */
#include "engine/Audio.h"

#include "engine/Runtime.h"

namespace engine {

namespace {
IAudioDevice* Device() { return Runtime::Current() ? &Runtime::Current()->audio() : nullptr; }
}  // namespace

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::SetVolume(float v) {
    volume_ = v < 0 ? 0 : (v > 1 ? 1 : v);
    // A muted voice gets 0 while volume_ keeps the wanted level, so SetMute(false) can restore it
    // by calling this again.
    if (IAudioDevice* d = Device(); d && voice_) d->SetVolume(voice_, mute_ ? 0 : volume_);
}

void AudioSource::SetMute(bool m) {
    mute_ = m;
    SetVolume(volume_);
}

void AudioSource::Play() {
    IAudioDevice* d = Device();
    if (!d || !clip) return;
    if (voice_) d->Stop(voice_);
    voice_ = d->Play(clip, mute_ ? 0 : volume_, loop);
}

void AudioSource::Stop() {
    if (IAudioDevice* d = Device(); d && voice_) d->Stop(voice_);
    voice_ = 0;
}

void AudioSource::Pause() {
    if (IAudioDevice* d = Device(); d && voice_) d->Pause(voice_);
}

void AudioSource::UnPause() {
    if (IAudioDevice* d = Device(); d && voice_) d->Resume(voice_);
}

bool AudioSource::isPlaying() const {
    IAudioDevice* d = Device();
    return d && voice_ && d->IsPlaying(voice_);
}

void AudioSource::PlayOneShot(const AudioClipRef& c, float volumeScale) {
    IAudioDevice* d = Device();
    if (!d || !c || mute_) return;
    // The voice id is dropped, so Stop, Pause and later volume changes on this source do not reach
    // the one-shot.
    d->Play(c, volume_ * volumeScale, false);
}

}  // namespace engine
