/*
 * Owns the device output and the voice pool and passes the frame's calls on to them. EndFrame
 * advances the voices, then refills the device's stream buffers; without a device only the voices
 * run. Two pause flags meet in ApplyHold, and the listener's static functions act on the current
 * system, if there is one.
 */
#include "engine/audio/audio_system.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace engine {
namespace {
AudioSystem* current = nullptr;
}  // namespace

AudioSystem::AudioSystem(AudioSettings settings) {
    if (settings.openDevice) {
        std::string failure;
        output_ = OpenALOutput::Open(failure);
        if (output_) {
            Log::Info("audio: playing on '" + output_->deviceName() + "'");
        } else {
            Log::Warn("audio: " + failure + "; the game runs silent");
        }
    }
    voices_ = std::make_unique<VoicePool>(output_.get());
    current = this;
}

AudioSystem::~AudioSystem() {
    voices_.reset();
    output_.reset();
    // A system made later may have taken over by now; it stays current.
    if (current == this) current = nullptr;
}

AudioSystem* AudioSystem::Current() {
    return current;
}

unsigned AudioSystem::NativeSourceOf(VoiceId id) const {
    return output_ ? output_->sourceName(voices_->ChannelOf(id)) : 0;
}

void AudioSystem::Advance(double realSeconds) {
    voices_->Advance(realSeconds);
}

void AudioSystem::EndFrame() {
    Advance(Time::unscaledDeltaTime());
    if (output_) output_->FeedStreams();
}

void AudioSystem::Shutdown() {
    voices_->StopAll();
}

void AudioSystem::CoveredChanged(bool covered) {
    covered_ = covered;
    ApplyHold();
}

void AudioSystem::SetListenerPause(bool paused) {
    listenerPaused_ = paused;
    ApplyHold();
}

void AudioSystem::ApplyHold() {
    // The two holds are independent: releasing one resumes nothing while the other stands.
    voices_->SetPaused(listenerPaused_ || covered_);
}

void AudioListener::SetPause(bool paused) {
    if (current) current->SetListenerPause(paused);
}

bool AudioListener::pause() {
    return current && current->listenerPaused();
}

}  // namespace engine
