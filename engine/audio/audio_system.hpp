#pragma once
// The audio service: the output device (or none) and the voices every
// AudioSource plays on. One is current at a time; sources and the listener
// reach it through Current() (the one made last), so a source that outlives
// it simply goes quiet.
#include <memory>

#include "engine/audio/openal_output.hpp"
#include "engine/audio/voice_pool.hpp"
#include "engine/core/subsystem.hpp"

namespace engine {

struct AudioSettings {
    // False for --headless runs and tests: no device is opened, and sounds
    // still start, advance and end on time.
    bool openDevice = true;
};

class AudioSystem final : public Subsystem {
  public:
    // With openDevice and no usable device, warns once and runs silent.
    explicit AudioSystem(AudioSettings settings = {});
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem* Current();

    bool hasDevice() const { return output_ != nullptr; }
    VoicePool& voices() { return *voices_; }
    const VoicePool& voices() const { return *voices_; }
    // The OpenAL source a voice plays on (0 without one), for tests that read it back.
    unsigned NativeSourceOf(VoiceId id) const;

    // Moves every playing sound on by real seconds; EndFrame does it with the
    // frame's unscaled time, since sounds keep playing while game time stands still.
    void Advance(double realSeconds);
    void EndFrame() override;
    void Shutdown() override;
    // Everything holds while another screen covers the game, whatever the listener says.
    void CoveredChanged(bool covered) override;

    void SetListenerPause(bool paused);
    bool listenerPaused() const { return listenerPaused_; }

  private:
    void ApplyHold();

    std::unique_ptr<OpenALOutput> output_;
    std::unique_ptr<VoicePool> voices_;  // goes before the output it plays through
    bool listenerPaused_ = false;
    bool covered_ = false;
};

// The global pause of everything that plays, as a pause menu uses it.
class AudioListener {
  public:
    // Holds every sound where it is (sounds started meanwhile wait too) and
    // resumes them all when released. Without an audio system it does nothing.
    static void SetPause(bool paused);
    static bool pause();
};

}  // namespace engine
