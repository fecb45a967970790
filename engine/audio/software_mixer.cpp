/*
 * Renders clips into one growing mono track. BeginInterval appends a stretch of silence, AddVoice
 * then adds one voice at a time onto that same stretch, and TakeMix hands the track over and
 * starts an empty one. A voice added before any interval, or right after TakeMix, leaves no sound.
 */
#include "engine/audio/software_mixer.hpp"

#include <cmath>

namespace engine {
namespace {

// One frame of a clip, its channels averaged, -1..1.
float FrameAt(const AudioClip& clip, size_t frame) {
    const int channels = clip.channels();
    float sum = 0.0f;
    for (int c = 0; c < channels; ++c) sum += clip.samples()[frame * channels + c];
    return sum / (32768.0f * static_cast<float>(channels));
}

}  // namespace

size_t SoftwareMixer::BeginInterval(double seconds) {
    const double exact = seconds * sampleRate_ + carry_;
    // Example at 48000 Hz: 0.0101 s is 484.8 frames, so 484 come out and 0.8 carries over; the
    // next 0.0101 s makes 485.6 and yields 485.
    const auto frames = static_cast<size_t>(std::max(0.0, std::floor(exact)));
    carry_ = exact - static_cast<double>(frames);
    intervalStart_ = mix_.size();
    mix_.resize(mix_.size() + frames, 0.0f);
    return frames;
}

void SoftwareMixer::AddVoice(const AudioClip& clip, double startSeconds, float pitch, bool loop,
                             float gainFrom, float gainTo) {
    const size_t frames = mix_.size() - intervalStart_;
    const size_t clipFrames = clip.frames();
    if (frames == 0 || clipFrames == 0) return;
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 in a 44100 Hz mix moves on by 0.5.
    const double step = pitch * static_cast<double>(clip.sampleRate()) / sampleRate_;
    double at = startSeconds * clip.sampleRate();
    for (size_t i = 0; i < frames; ++i, at += step) {
        if (loop) {
            at = std::fmod(at, static_cast<double>(clipFrames));
        } else if (at >= static_cast<double>(clipFrames - 1)) {
            break;
        }
        // Linear interpolation; a loop's last frame runs on into its first.
        const auto whole = static_cast<size_t>(at);
        const auto part = static_cast<float>(at - static_cast<double>(whole));
        const size_t next = whole + 1 < clipFrames ? whole + 1 : 0;
        const float sample = FrameAt(clip, whole) * (1.0f - part) + FrameAt(clip, next) * part;
        // Counting from i + 1 lands the last frame on gainTo, where the next interval's ramp picks
        // up.
        const float gain =
            gainFrom + (gainTo - gainFrom) * static_cast<float>(i + 1) / static_cast<float>(frames);
        mix_[intervalStart_ + i] += gain * sample;
    }
}

std::vector<float> SoftwareMixer::TakeMix() {
    std::vector<float> out;
    out.swap(mix_);
    intervalStart_ = 0;
    return out;
}

}  // namespace engine
