#pragma once
// The voices that sounds play on. Each voice keeps its own playback position,
// advanced by the audio system every frame, so whether a sound still plays is
// known the same way with a sound card and without one (headless runs, tests).
// With an output, each voice also drives one device channel.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/software_mixer.hpp"

namespace engine {

class OpenALOutput;

// Names one start of one voice; it goes stale when the voice stops or is taken
// over, so a source never controls a sound that is no longer its own.
struct VoiceId {
    uint32_t slot = UINT32_MAX;
    uint64_t serial = 0;
};

struct VoiceParams {
    float gain = 1.0f;   // 0..1
    float pitch = 1.0f;  // playback rate: 2 is an octave up and twice as fast
    bool loop = false;
    bool muted = false;  // silent, but the position still moves on
};

class VoicePool {
  public:
    static constexpr size_t kMaxVoices = 64;
    static constexpr float kMinPitch = 1.0f / 64.0f;
    static constexpr float kMaxPitch = 8.0f;

    explicit VoicePool(OpenALOutput* output) : output_(output) {}
    ~VoicePool();
    VoicePool(const VoicePool&) = delete;
    VoicePool& operator=(const VoicePool&) = delete;

    // Plays the clip from its start. With every voice busy, the oldest sound that
    // does not loop is cut off; when all loop, nothing plays and the id is stale.
    VoiceId Start(std::shared_ptr<const AudioClip> clip, VoiceParams params);
    void Stop(VoiceId id);
    // Lets the voice play on while its gain falls to nothing over real seconds,
    // then stops it: a sound cut off mid-wave clicks. Its id stays valid meanwhile.
    void FadeOut(VoiceId id, double seconds);
    void StopAll();
    void SetParams(VoiceId id, VoiceParams params);
    void SetMuted(VoiceId id, bool muted);

    bool IsPlaying(VoiceId id) const;
    const AudioClip* ClipOf(VoiceId id) const;
    // Seconds into the clip; 0 for a stale id.
    double Position(VoiceId id) const;
    // The device channel of a voice, or -1 (no device, or none left).
    int ChannelOf(VoiceId id) const;
    size_t playingCount() const;

    // Moves every playing voice on by real seconds times its pitch; none while paused.
    void Advance(double seconds);
    // Holds every voice, including ones started while held, until released.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }

    // From now on, also mixes everything that plays in software at this rate
    // (whether or not a device plays it too); null until then.
    void MixInSoftware(int sampleRate);
    SoftwareMixer* mixer() { return mixer_.get(); }

  private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;  // kept after a natural end: the device may lag
        VoiceParams params;
        double position = 0.0;
        uint64_t serial = 0;
        int channel = -1;
        bool playing = false;
        double fadeSeconds = 0.0;  // > 0 while fading out: the fade's whole length
        double fadeLeft = 0.0;
        float mixedGain = 0.0f;  // the gain the software mix last reached
    };

    const Voice* Find(VoiceId id) const;
    Voice* Find(VoiceId id);
    size_t FreeSlot();
    void Release(Voice& voice);
    static VoiceParams Clamped(VoiceParams params);
    static float HeardGain(const Voice& voice);
    void Mix(double seconds);

    OpenALOutput* output_;
    std::vector<Voice> voices_;
    bool paused_ = false;
    bool warnedFull_ = false;
    std::unique_ptr<SoftwareMixer> mixer_;
};

}  // namespace engine
