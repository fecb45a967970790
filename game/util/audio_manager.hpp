#pragma once
// Every sound of the game goes through this one long-lived manager: callers
// name a sound, the manager finds it in the channel's list and plays it on the
// channel's source. It survives scene loads; a later copy removes itself.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/singleton.hpp"

namespace game {

struct Sound {
    using Load = std::function<std::shared_ptr<const engine::AudioClip>()>;

    std::string name;  // compared exactly, case included
    std::shared_ptr<const engine::AudioClip> clip;
    // A music piece with a `load` is read when it starts and let go when
    // another piece starts: only the one playing takes memory.
    Load load;
};

class AudioManager : public engine::Singleton<AudioManager, engine::SingletonLifetime::Persistent> {
  public:
    // The continuous channels are capped so the engine and tyres never drown the music.
    static constexpr float kEngineVolumeCap = 0.15f;
    static constexpr float kSkidVolumeCap = 0.25f;
    // The ambience lies under the engine: a layer at full level plays at this.
    static constexpr float kAmbienceVolumeCap = 0.12f;

    std::vector<Sound> musicSounds;
    std::vector<Sound> sfxSounds;
    std::vector<Sound> nosSounds;
    std::vector<Sound> brakeSounds;
    std::vector<Sound> engineSounds;
    std::vector<Sound> asphaltSkidSounds;

    engine::AudioSource* musicSource = nullptr;
    engine::AudioSource* sfxSource = nullptr;
    engine::AudioSource* nosSource = nullptr;
    engine::AudioSource* brakeSource = nullptr;
    engine::AudioSource* engineSource = nullptr;
    engine::AudioSource* asphaltSkidSource = nullptr;
    // The ambience channel: layers sound together, so each entry of its list
    // has a looping source of its own, at the same index.
    std::vector<Sound> ambienceSounds;
    std::vector<engine::AudioSource*> ambienceSources;

    // Restarts the piece from the beginning, even the one already playing;
    // pieces that load when they start let go of the others.
    void PlayMusic(std::string_view name);
    // One-shots overlap freely.
    void PlaySFX(std::string_view name);
    // Continuous channels: called every frame while the sound should last; a
    // clip the source already plays is not restarted.
    void PlayEngineSound(std::string_view name);
    void PlayNosSound(std::string_view name);
    void PlayBrakeSound(std::string_view name);
    void PlayAsphaltSkidSound(std::string_view name);

    // One ambience layer at `level` (0..1 of the channel's cap, which the
    // effects' volume lowers further); a level of 0 stops it.
    void PlayAmbience(std::string_view name, float level, float pitch = 1.0f);
    void StopAmbience();

    void MusicVolume(float volume);
    // Every channel but the music.
    void SFXVolume(float volume);

    // The first entry of the list with exactly this name, or null.
    static const Sound* Find(const std::vector<Sound>& sounds, std::string_view name);

  private:
    // Each slide starts the skid at the next of these pitches, so lane changes
    // do not all open on the same screech.
    static constexpr float kSkidPitches[] = {1.0f, 0.93f, 1.06f, 0.97f, 1.1f, 0.9f, 1.03f};

    static void PlayContinuous(engine::AudioSource& source, const std::vector<Sound>& sounds,
                               std::string_view name, float volumeCap);

    size_t skidStarts = 0;
    float effectsVolume = 1.0f;  // the last SFXVolume
};

// A one-shot by name. Does nothing before the boot scene has made the manager,
// so a scene built on its own stays silent.
void PlaySound(std::string_view name);

}  // namespace game
