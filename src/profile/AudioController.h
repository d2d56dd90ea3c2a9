#pragma once
// Short sound effects: button presses, shapes picked, placed and sent back, lines breaking,
// gems and score chords. Nothing plays while the sound switch is off.
#include "engine/Audio.h"
#include "engine/Media.h"
#include "engine/Object.h"
#include "utils/Singleton.h"

namespace Tessel {

class ProfileManager;

class AudioController : public Singleton<AudioController> {
public:
    /// The effects channel (full volume).
    /// The player's profile, whose sound switch silences every effect; handed by its builder.
    engine::Ref<ProfileManager> profile;
    engine::Ref<engine::AudioSource> audioSource;
    /// The quiet channel whose volume each call sets.
    engine::Ref<engine::AudioSource> lowSoundSource;
    float lowAudioDefaultVolume = 0.1f;

    engine::AudioClipRef btnPressSound;
    engine::AudioClipRef addGemsSound;
    engine::AudioClipRef addScoreSoundChord;
    engine::AudioClipRef addGemsSoundChord;
    engine::AudioClipRef blockPickSound;
    engine::AudioClipRef blockPlaceSound;
    engine::AudioClipRef blockResetSound;
    engine::AudioClipRef lineBreakSound1;
    engine::AudioClipRef lineBreakSound2;
    engine::AudioClipRef lineBreakSound3;
    engine::AudioClipRef lineBreakSound4;

    /// Takes the two channels of its object (adding them when missing) and the game's sounds
    /// for every clip the scene left empty.
    void Awake() override;

    /// Plays `clip` once on the effects channel.
    void PlayClip(const engine::AudioClipRef& clip);
    /// Plays `clip` once on the quiet channel at lowAudioDefaultVolume.
    void PlayClipLow(const engine::AudioClipRef& clip);
    /// Plays `clip` once on the quiet channel at `volume`.
    void PlayClipLow(const engine::AudioClipRef& clip, float volume);
    void PlayButtonClickSound();
    void PlayBlockShapePickSound();
    void PlayBlockShapePlaceSound();
    void PlayBlockShapeResetSound();
    /// The line-break sound for 1, 2 or 3 lines; the fourth for 4 and for any other count.
    void PlayLineBreakSound(int lines);

    /// Whether sound effects may play now (the profile's sound switch).
    bool SoundEnabled() const;

private:
    void FillMissingClips();
};

}  // namespace Tessel
