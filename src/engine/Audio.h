#pragma once
// Sound sources: a clip played on the runtime's audio device.
#include "engine/Component.h"
#include "engine/Media.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioClipRef clip;
    bool loop = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void SetVolume(float v);
    bool mute() const { return mute_; }
    void SetMute(bool m);

    /// Plays `clip` from the start on this source (stopping what it played before).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    /// Fires `c` once over whatever the source plays, at volume × scale.
    void PlayOneShot(const AudioClipRef& c, float volumeScale = 1.0f);

    void Awake() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    float volume_ = 1;
    bool mute_ = false;
    int voice_ = 0;
};

}  // namespace engine
