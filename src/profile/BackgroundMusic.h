#pragma once
// The looping music track: starts a second after the game does when music is on, pauses
// when the music switch goes off and resumes where it was when it comes back on.
#include "engine/Audio.h"
#include "engine/Event.h"
#include "engine/Media.h"
#include "engine/Object.h"
#include "utils/Singleton.h"

namespace Tessel {

class ProfileManager;

class BackgroundMusic : public Singleton<BackgroundMusic> {
public:
    /// Seconds between the start and the music.
    static constexpr float kStartDelay = 1.0f;

    engine::AudioClipRef BGMusicMain;
    /// The music channel on this object.
    engine::Ref<engine::AudioSource> CurrentAudioSource;
    /// The player's profile, whose music switch it follows; handed by its builder.
    engine::Ref<ProfileManager> profile;

    BackgroundMusic() = default;
    /// Copies the track only; the copy takes its own channel and subscribes when enabled.
    BackgroundMusic(const BackgroundMusic& o) : Singleton<BackgroundMusic>(o), BGMusicMain(o.BGMusicMain), profile(o.profile) {}

    /// Takes the music channel of its object (adding one when missing).
    void Awake() override;
    /// Follows the music switch.
    void OnEnable() override;
    void OnDisable() override;
    /// Starts the track 1 s later when music is on.
    void Start() override;

    /// Pauses the track if it is playing.
    void PauseBGMusic();
    /// Plays (or resumes) the track if it is not playing and music is on.
    void ResumeBGMusic();
    /// Whether the track is sounding.
    bool IsPlaying() const;

private:
    void StartMusic();
    bool MusicEnabled() const;
    void OnMusicStatusChanged(bool on);

    engine::Connections connections_;
    bool paused_ = false;
};

}  // namespace Tessel
