/*
 * Drives one audio source from two sides: a delayed first start and the profile's music switch,
 * whose changes arrive as events while the component is enabled. The paused_ flag links pausing
 * and resuming, telling a held track from one that is not running.
 */
#include "profile/BackgroundMusic.h"

#include "engine/GameObject.h"
#include "profile/ProfileManager.h"

namespace Tessel {

void BackgroundMusic::Awake() {
    if (!CurrentAudioSource) CurrentAudioSource = GetComponent<engine::AudioSource>();
    if (!CurrentAudioSource) CurrentAudioSource = gameObject()->AddComponent<engine::AudioSource>();
}

void BackgroundMusic::OnEnable() {
    connections_ += ProfileManager::OnMusicStatusChangedEvent.Subscribe([this](bool on) { OnMusicStatusChanged(on); });
}

// The handler captures this object, and enabling subscribes again, so the old connection has to go
// here.
void BackgroundMusic::OnDisable() { connections_.Clear(); }

void BackgroundMusic::Start() {
    Invoke("StartMusic", kStartDelay, [this] { StartMusic(); });
}

// The switch is checked when the delay ends, not when it begins, so music turned off during that
// second stays silent.
void BackgroundMusic::StartMusic() {
    if (!CurrentAudioSource || !MusicEnabled() || CurrentAudioSource->isPlaying()) return;
    CurrentAudioSource->clip = BGMusicMain;
    CurrentAudioSource->loop = true;
    CurrentAudioSource->Play();
    paused_ = false;
}

void BackgroundMusic::OnMusicStatusChanged(bool on) {
    if (on)
        ResumeBGMusic();
    else
        PauseBGMusic();
}

void BackgroundMusic::PauseBGMusic() {
    if (!CurrentAudioSource || !CurrentAudioSource->isPlaying()) return;
    CurrentAudioSource->Pause();
    // Reached only if the track was playing, so a resume continues from a real pause; a second
    // pause leaves the flag set.
    paused_ = true;
}

void BackgroundMusic::ResumeBGMusic() {
    // A resume from elsewhere (coming back from the background, an advert closing) must not
    // start music the player switched off.
    if (!CurrentAudioSource || !MusicEnabled() || CurrentAudioSource->isPlaying()) return;
    if (paused_)
        CurrentAudioSource->UnPause();
    else
        CurrentAudioSource->Play();  // the channel's own clip: the track when the scene set one
    paused_ = false;
}

bool BackgroundMusic::MusicEnabled() const { return profile && profile->IsMusicEnabled(); }

bool BackgroundMusic::IsPlaying() const { return CurrentAudioSource && CurrentAudioSource->isPlaying(); }

}  // namespace Tessel
