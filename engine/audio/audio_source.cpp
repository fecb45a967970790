/*
 * Keeps the ids of one main voice and a list of one-shots that play in the current AudioSystem's
 * voice pool. Play and PlayOneShot start voices, Update passes on changed settings, and Stop fades
 * everything out and forgets the ids. The system is looked up on each call, and without one
 * nothing is played.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>

#include "engine/audio/audio_system.hpp"

namespace engine {

AudioSource::~AudioSource() {
    Stop();
}

VoiceParams AudioSource::MainParams() const {
    return {.gain = volume, .pitch = pitch, .loop = loop, .muted = mute};
}

// The clip is compared as well, so after a swap the old voice no longer counts, even before Update
// fades it.
bool AudioSource::MainPlaying(const VoicePool& voices) const {
    return voices.IsPlaying(main_) && voices.ClipOf(main_) == clip.get();
}

void AudioSource::Play() {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio) return;
    // Must come before the assignment, which overwrites the only id of the old voice.
    audio->voices().FadeOut(main_, kStopFadeSeconds);
    main_ = audio->voices().Start(clip, MainParams());
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio) return;
    VoicePool& voices = audio->voices();
    // Finished voices are removed first so they don't use up the limit. New ids go to the back, so
    // the front one is the oldest and gives way.
    std::erase_if(oneShots_, [&](VoiceId id) { return !voices.IsPlaying(id); });
    if (oneShots_.size() >= kMaxOneShots) {
        voices.FadeOut(oneShots_.front(), kStopFadeSeconds);
        oneShots_.erase(oneShots_.begin());
    }
    VoiceParams params = MainParams();
    params.gain *= volumeScale;
    params.loop = false;
    const VoiceId id = voices.Start(std::move(oneShot), params);
    // A voice that did not start is not kept.
    if (voices.IsPlaying(id)) oneShots_.push_back(id);
}

void AudioSource::Stop() {
    AudioSystem* audio = AudioSystem::Current();
    if (audio) {
        audio->voices().FadeOut(main_, kStopFadeSeconds);
        for (VoiceId id : oneShots_) audio->voices().FadeOut(id, kStopFadeSeconds);
    }
    // Cleared even without an audio system, so old ids are not used with a later one.
    main_ = {};
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    const AudioSystem* audio = AudioSystem::Current();
    if (!audio) return false;
    const VoicePool& voices = audio->voices();
    return MainPlaying(voices) || std::any_of(oneShots_.begin(), oneShots_.end(),
                                              [&](VoiceId id) { return voices.IsPlaying(id); });
}

float AudioSource::time() const {
    const AudioSystem* audio = AudioSystem::Current();
    if (!audio || !MainPlaying(audio->voices())) return 0.0f;
    return static_cast<float>(audio->voices().Position(main_));
}

void AudioSource::Update() {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio) return;
    VoicePool& voices = audio->voices();
    // Only the old voice is ended here; the new clip stays silent until Play is called.
    if (voices.IsPlaying(main_) && voices.ClipOf(main_) != clip.get()) {
        voices.FadeOut(main_, kStopFadeSeconds);
        main_ = {};
    }
    voices.SetParams(main_, MainParams());
    // A one-shot keeps the volume and pitch it started with; only mute follows.
    for (VoiceId id : oneShots_) voices.SetMuted(id, mute);
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
