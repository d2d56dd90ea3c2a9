/*
 * Routes each effect to one of two audio sources, after checking the profile's sound switch, the
 * source and the clip; if one of them is missing or off, the call does nothing. Awake prepares the
 * sources and clips, and the named play methods only choose a clip for PlayClip.
 */
#include "profile/AudioController.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "profile/ProfileManager.h"

namespace Tessel {

namespace {
// A clip that is already set wins; the named sound is looked up only for an empty one.
void Fill(engine::AudioClipRef& clip, const char* name) {
    if (!clip) clip = engine::Assets::Sound(name);
}
}  // namespace

void AudioController::Awake() {
    // Padding the list to two makes indexes 0 and 1 below valid: an object with one source gets
    // one more.
    std::vector<engine::AudioSource*> sources = gameObject()->GetComponents<engine::AudioSource>();
    while (sources.size() < 2) sources.push_back(gameObject()->AddComponent<engine::AudioSource>());
    if (!audioSource) audioSource = sources[0];
    if (!lowSoundSource) lowSoundSource = sources[1];
    FillMissingClips();
}

// A clip left empty here would be skipped silently by the play methods.
void AudioController::FillMissingClips() {
    Fill(btnPressSound, "sfx-button");
    Fill(addGemsSound, "sfx-gem");
    Fill(addScoreSoundChord, "sfx-score-chord");
    Fill(addGemsSoundChord, "sfx-gem-chord");
    Fill(blockPickSound, "sfx-pick");
    Fill(blockPlaceSound, "sfx-place");
    Fill(blockResetSound, "sfx-reset");
    Fill(lineBreakSound1, "sfx-line-1");
    Fill(lineBreakSound2, "sfx-line-2");
    Fill(lineBreakSound3, "sfx-line-3");
    Fill(lineBreakSound4, "sfx-line-4");
}

// No profile counts as sound off.
bool AudioController::SoundEnabled() const {
    return profile && profile->IsSoundEnabled();
}

void AudioController::PlayClip(const engine::AudioClipRef& clip) {
    if (!SoundEnabled() || !audioSource || !clip) return;
    audioSource->PlayOneShot(clip);
}

void AudioController::PlayClipLow(const engine::AudioClipRef& clip) { PlayClipLow(clip, lowAudioDefaultVolume); }

void AudioController::PlayClipLow(const engine::AudioClipRef& clip, float volume) {
    if (!SoundEnabled() || !lowSoundSource || !clip) return;
    // The volume belongs to the source, not the clip, so it must be set before each play.
    lowSoundSource->SetVolume(volume);
    lowSoundSource->PlayOneShot(clip);
}

void AudioController::PlayButtonClickSound() { PlayClip(btnPressSound); }
void AudioController::PlayBlockShapePickSound() { PlayClip(blockPickSound); }
void AudioController::PlayBlockShapePlaceSound() { PlayClip(blockPlaceSound); }
void AudioController::PlayBlockShapeResetSound() { PlayClip(blockResetSound); }

void AudioController::PlayLineBreakSound(int lines) {
    switch (lines) {
        case 1: PlayClip(lineBreakSound1); break;
        case 2: PlayClip(lineBreakSound2); break;
        case 3: PlayClip(lineBreakSound3); break;
        default: PlayClip(lineBreakSound4); break;
    }
}

}  // namespace Tessel
