/*
 * Plays sounds by name: each call looks the name up in its channel's list, and an unknown name
 * changes nothing. Music restarts, effects are one-shots, and the continuous channels are started
 * only when their source is idle. SFXVolume sets the raw source volumes, and later play calls
 * bring them under their caps.
 */
#include "game/util/audio_manager.hpp"

#include <algorithm>
#include <iterator>

namespace game {

const Sound* AudioManager::Find(const std::vector<Sound>& sounds, std::string_view name) {
    auto it =
        std::find_if(sounds.begin(), sounds.end(), [&](const Sound& s) { return s.name == name; });
    return it == sounds.end() ? nullptr : &*it;
}

void AudioManager::PlayMusic(std::string_view name) {
    const Sound* found = Find(musicSounds, name);
    if (!found) return;
    for (Sound& piece : musicSounds) {
        if (&piece == found) {
            if (!piece.clip && piece.load) piece.clip = piece.load();
        } else if (piece.load) {
            // Only pieces that can be loaded again lose their clip; one without a `load` could not
            // get it back. `found` points into this same list, so it sees the clip loaded above.
            piece.clip.reset();
        }
    }
    musicSource->clip = found->clip;
    musicSource->Play();
}

void AudioManager::PlaySFX(std::string_view name) {
    if (const Sound* s = Find(sfxSounds, name)) sfxSource->PlayOneShot(s->clip);
}

void PlaySound(std::string_view name) {
    if (AudioManager::Instance) AudioManager::Instance->PlaySFX(name);
}

void AudioManager::PlayContinuous(engine::AudioSource& source, const std::vector<Sound>& sounds,
                                  std::string_view name, float volumeCap) {
    const Sound* s = Find(sounds, name);
    if (!s) return;
    // This only ever lowers the volume: with the engine cap of 0.15, 0.8 becomes 0.15 and 0.1
    // stays.
    source.volume = std::min(source.volume, volumeCap);
    source.clip = s->clip;
    if (!source.isPlaying()) source.Play();
}

void AudioManager::PlayEngineSound(std::string_view name) {
    PlayContinuous(*engineSource, engineSounds, name, kEngineVolumeCap);
}
void AudioManager::PlayNosSound(std::string_view name) {
    PlayContinuous(*nosSource, nosSounds, name, 1.0f);
}
void AudioManager::PlayBrakeSound(std::string_view name) {
    PlayContinuous(*brakeSource, brakeSounds, name, 1.0f);
}
void AudioManager::PlayAsphaltSkidSound(std::string_view name) {
    // Called every frame of a slide, so the pitch moves on only when the source is idle; the
    // eighth start is back at the first pitch.
    if (!asphaltSkidSource->isPlaying() && Find(asphaltSkidSounds, name)) {
        asphaltSkidSource->pitch = kSkidPitches[skidStarts++ % std::size(kSkidPitches)];
    }
    PlayContinuous(*asphaltSkidSource, asphaltSkidSounds, name, kSkidVolumeCap);
}

void AudioManager::PlayAmbience(std::string_view name, float level, float pitch) {
    const Sound* s = Find(ambienceSounds, name);
    if (!s) return;
    // Find returns a pointer into this list, so the subtraction gives the index of the layer's own
    // source.
    const auto index = static_cast<size_t>(s - ambienceSounds.data());
    if (index >= ambienceSources.size()) return;
    engine::AudioSource& source = *ambienceSources[index];
    if (level <= 0.0f) {
        if (source.isPlaying()) source.Stop();
        return;
    }
    // Level 0.5 with effects at 0.8 plays at 0.5 * 0.12 = 0.06. SFXVolume does not touch these
    // sources, so a change is heard at the next call.
    source.volume = std::min(level, 1.0f) * std::min(effectsVolume, kAmbienceVolumeCap);
    source.pitch = pitch;
    source.clip = s->clip;
    if (!source.isPlaying()) source.Play();
}

void AudioManager::StopAmbience() {
    for (engine::AudioSource* source : ambienceSources) source->Stop();
}

void AudioManager::MusicVolume(float volume) {
    musicSource->volume = volume;
}

void AudioManager::SFXVolume(float volume) {
    effectsVolume = volume;
    for (engine::AudioSource* s :
         {sfxSource, engineSource, nosSource, brakeSource, asphaltSkidSource}) {
        s->volume = volume;
    }
}

}  // namespace game
