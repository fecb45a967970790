#pragma once
// A component that plays clips: one main sound (Play, Stop, loop) and any
// number of overlapping one-shots. Settings are plain fields, as a scene sets
// them; changes reach the playing sound by the end of the frame's Update.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/voice_pool.hpp"
#include "engine/core/component.hpp"

namespace engine {

class AudioSource : public Component {
  public:
    // At most this many of one source's one-shots sound at once; the oldest gives way.
    static constexpr size_t kMaxOneShots = 8;
    // A sound that is stopped or replaced fades out over this long rather than
    // being cut mid-wave, which clicks. The source counts it stopped at once.
    static constexpr double kStopFadeSeconds = 0.04;

    // Assigning a different clip stops the main sound; assigning the one it
    // already holds changes nothing, so a caller may assign it every frame.
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback rate: 0.5 is an octave down and half as fast
    bool loop = false;
    bool mute = false;  // silences the source without stopping it

    ~AudioSource() override;

    // Plays `clip` from its start; a main sound already playing fades out.
    void Play();
    // Plays a clip once over whatever the source plays already, at the source's
    // volume and pitch of this moment times volumeScale.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);
    // Stops the main sound and every one-shot (they fade out).
    void Stop();
    // The main sound or any one-shot is still playing (a held listener pause counts).
    bool isPlaying() const;
    // Seconds into the main sound.
    float time() const;

    // Pushes volume, pitch, loop, mute and a clip change to what plays.
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The voices of the main sound and the one-shots, for tests of the device side.
    VoiceId mainVoice() const { return main_; }
    const std::vector<VoiceId>& oneShotVoices() const { return oneShots_; }

  private:
    VoiceParams MainParams() const;
    bool MainPlaying(const VoicePool& voices) const;

    VoiceId main_;
    std::vector<VoiceId> oneShots_;
};

}  // namespace engine
