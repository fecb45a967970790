/*
 * Keeps a growing set of voice slots and runs each sound's life on its own clock. Start fills a
 * slot and stamps it with a fresh serial; Advance moves positions and fades on, and frees the
 * slots of sounds that ran out or faded away. Ids are checked by serial through Find, so calls
 * with a stale id do nothing. The software mix, when asked for, is made inside Advance from the
 * state before the step. The destructor still stops channels, so the output must outlive the pool.
 */
#include "engine/audio/voice_pool.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/openal_output.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {
// Shared by every pool, so an id from a pool that is gone never matches a new one.
uint64_t nextSerial = 1;
}  // namespace

VoicePool::~VoicePool() {
    StopAll();
}

VoiceParams VoicePool::Clamped(VoiceParams params) {
    params.gain = std::clamp(params.gain, 0.0f, 1.0f);
    params.pitch = std::clamp(params.pitch, kMinPitch, kMaxPitch);
    // A NaN passes through std::clamp unchanged and is caught here; infinities have already become
    // a bound.
    if (!std::isfinite(params.gain)) params.gain = 0.0f;
    if (!std::isfinite(params.pitch)) params.pitch = 1.0f;
    return params;
}

const VoicePool::Voice* VoicePool::Find(VoiceId id) const {
    // A sound that ran out keeps its serial, so its id is still found; callers that need a live
    // sound also test playing.
    if (id.slot >= voices_.size() || voices_[id.slot].serial != id.serial) return nullptr;
    return &voices_[id.slot];
}

VoicePool::Voice* VoicePool::Find(VoiceId id) {
    return const_cast<Voice*>(std::as_const(*this).Find(id));
}

size_t VoicePool::FreeSlot() {
    for (size_t i = 0; i < voices_.size(); ++i) {
        if (!voices_[i].playing) return i;
    }
    if (voices_.size() < kMaxVoices) {
        // This may move the vector's storage, so no Voice pointer or reference may be held across
        // FreeSlot.
        voices_.push_back({});
        voices_.back().channel = output_ ? output_->CreateChannel() : -1;
        return voices_.size() - 1;
    }
    size_t oldest = voices_.size();
    for (size_t i = 0; i < voices_.size(); ++i) {
        if (voices_[i].params.loop) continue;
        // Serials rise with each start, so the lowest is the oldest: with 12 looping, 15 and 14
        // not, 14 gives way. If all loop, the size is returned to mean none.
        if (oldest == voices_.size() || voices_[i].serial < voices_[oldest].serial) oldest = i;
    }
    return oldest;
}

VoiceId VoicePool::Start(std::shared_ptr<const AudioClip> clip, VoiceParams params) {
    if (!clip || clip->empty()) return {};
    const size_t slot = FreeSlot();
    if (slot == voices_.size()) {
        if (!warnedFull_)
            Log::Warn("audio: every voice holds a looping sound; a sound was dropped");
        warnedFull_ = true;
        return {};
    }
    Voice& voice = voices_[slot];
    voice.params = Clamped(params);
    voice.position = 0.0;
    voice.serial = nextSerial++;
    voice.playing = true;
    voice.fadeSeconds = voice.fadeLeft = 0.0;
    // Read after the fade is cleared, so the mix starts at the new sound's own level and does not
    // ramp from the slot's last one.
    voice.mixedGain = HeardGain(voice);
    if (output_ && voice.channel >= 0) {
        const VoiceParams& p = voice.params;
        output_->Start(voice.channel, *clip, p.muted ? 0.0f : p.gain, p.pitch, p.loop, paused_);
    }
    voice.clip = std::move(clip);  // after the channel let go of the previous clip's samples
    return {static_cast<uint32_t>(slot), voice.serial};
}

void VoicePool::Release(Voice& voice) {
    // The channel stops first, because dropping the last hold on the clip may delete the buffer it
    // plays.
    if (output_ && voice.channel >= 0) output_->Stop(voice.channel);
    voice.clip.reset();
    voice.playing = false;
    voice.serial = 0;
}

void VoicePool::Stop(VoiceId id) {
    if (Voice* voice = Find(id)) Release(*voice);
}

void VoicePool::FadeOut(VoiceId id, double seconds) {
    Voice* voice = Find(id);
    if (!voice || !voice->playing) return;
    if (!(seconds > 0.0)) return Release(*voice);
    if (voice->fadeSeconds > 0.0) return;  // already on its way out
    voice->fadeSeconds = voice->fadeLeft = seconds;
}

float VoicePool::HeardGain(const Voice& voice) {
    if (voice.params.muted) return 0.0f;
    const double fade = voice.fadeSeconds > 0.0 ? voice.fadeLeft / voice.fadeSeconds : 1.0;
    // Gain 0.8 with 0.03 s left of a 0.04 s fade is heard at 0.6.
    return voice.params.gain * static_cast<float>(std::clamp(fade, 0.0, 1.0));
}

void VoicePool::StopAll() {
    // Idle slots are released too, which drops the clips kept after a natural end.
    for (Voice& voice : voices_) Release(voice);
}

void VoicePool::SetParams(VoiceId id, VoiceParams params) {
    Voice* voice = Find(id);
    if (!voice || !voice->playing) return;
    voice->params = Clamped(params);
    if (output_ && voice->channel >= 0) {
        // Sends the faded gain, so a settings change during a fade does not bring the sound back
        // to full.
        output_->SetParams(voice->channel, HeardGain(*voice), voice->params.pitch,
                           voice->params.loop);
    }
}

void VoicePool::SetMuted(VoiceId id, bool muted) {
    if (const Voice* voice = Find(id)) {
        VoiceParams params = voice->params;
        params.muted = muted;
        SetParams(id, params);
    }
}

bool VoicePool::IsPlaying(VoiceId id) const {
    const Voice* voice = Find(id);
    return voice && voice->playing;
}

const AudioClip* VoicePool::ClipOf(VoiceId id) const {
    const Voice* voice = Find(id);
    return voice && voice->playing ? voice->clip.get() : nullptr;
}

double VoicePool::Position(VoiceId id) const {
    const Voice* voice = Find(id);
    return voice && voice->playing ? voice->position : 0.0;
}

int VoicePool::ChannelOf(VoiceId id) const {
    const Voice* voice = Find(id);
    return voice ? voice->channel : -1;
}

size_t VoicePool::playingCount() const {
    return static_cast<size_t>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.playing; }));
}

void VoicePool::Advance(double seconds) {
    if (paused_ || !(seconds > 0.0)) return;
    // Goes first, as it needs the positions and fades from the start of the interval.
    if (mixer_) Mix(seconds);
    for (Voice& voice : voices_) {
        if (!voice.playing) continue;
        const double length = voice.clip->lengthSeconds();
        voice.position += seconds * voice.params.pitch;
        if (voice.params.loop) {
            // Keeps the overshoot: 0.9 s plus 0.2 s in a 1 s loop becomes 0.1 s.
            voice.position = std::fmod(voice.position, length);
        } else if (voice.position >= length) {
            // The channel is left to finish on its own; the slot is free again.
            voice.playing = false;
            voice.position = length;
            continue;
        }
        if (voice.fadeSeconds <= 0.0) continue;
        voice.fadeLeft -= seconds;
        if (voice.fadeLeft <= 0.0) {
            Release(voice);
        } else if (output_ && voice.channel >= 0) {
            output_->SetParams(voice.channel, HeardGain(voice), voice.params.pitch,
                               voice.params.loop);
        }
    }
}

void VoicePool::MixInSoftware(int sampleRate) {
    if (!mixer_) mixer_ = std::make_unique<SoftwareMixer>(sampleRate);
}

// Each voice's gain ramps from where the last interval left it to where this
// one ends, fades included.
void VoicePool::Mix(double seconds) {
    mixer_->BeginInterval(seconds);
    for (Voice& voice : voices_) {
        if (!voice.playing) continue;
        float gainTo = HeardGain(voice);
        if (voice.fadeSeconds > 0.0) {
            // Advance lowers fadeLeft only after mixing, so the end of the step is worked out
            // here: 0.03 s left of 0.04 s, less a 0.01 s step, gives half the gain.
            const double left = std::max(0.0, voice.fadeLeft - seconds);
            gainTo = voice.params.muted
                         ? 0.0f
                         : voice.params.gain * static_cast<float>(left / voice.fadeSeconds);
        }
        mixer_->AddVoice(*voice.clip, voice.position, voice.params.pitch, voice.params.loop,
                         voice.mixedGain, gainTo);
        voice.mixedGain = gainTo;
    }
}

void VoicePool::SetPaused(bool paused) {
    if (paused == paused_) return;
    // Kept even without an output, since Advance reads it to hold the positions.
    paused_ = paused;
    if (!output_) return;
    for (const Voice& voice : voices_) {
        if (!voice.playing || voice.channel < 0) continue;
        if (paused) {
            output_->Pause(voice.channel);
        } else {
            output_->Resume(voice.channel);
        }
    }
}

}  // namespace engine
