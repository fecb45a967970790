/*
 * Builds a mono mix one interval at a time: BeginInterval appends silence, then each AddVoice call
 * resamples a clip and adds it onto that stretch. TakeMix hands over what has gathered and starts
 * an empty mix.
 */
#include "engine/audio/software_mixer.hpp"

#include <cmath>

namespace engine {
namespace {

// One frame of interleaved samples, its channels averaged, -1..1.
float FrameAt(const int16_t* samples, int channels, size_t frame) {
    float sum = 0.0f;
    for (int c = 0; c < channels; ++c) sum += samples[frame * channels + c];
    return sum / (32768.0f * static_cast<float>(channels));
}

}  // namespace

size_t SoftwareMixer::BeginInterval(double seconds) {
    const double exact = seconds * sampleRate_ + carry_;
    const auto frames = static_cast<size_t>(std::max(0.0, std::floor(exact)));
    // At 22050 Hz, 0.01 s is 220.5 frames: the first interval gives 220 and carries 0.5, the next
    // gives 221.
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
    // Clip frames per output frame: a 22050 Hz clip at pitch 2 mixed at 44100 Hz steps by 1.
    const double step = pitch * static_cast<double>(clip.sampleRate()) / sampleRate_;
    double start = startSeconds * clip.sampleRate();
    if (loop) {
        start = std::fmod(start, static_cast<double>(clipFrames));
    } else if (start >= static_cast<double>(clipFrames - 1)) {
        // Interpolation needs a following frame, so a clip that does not loop ends at its last
        // one.
        return;
    }
    // The frames this interval reads, read once (a streamed clip from its
    // file); a loop's last frame runs on into its first.
    const auto first = static_cast<size_t>(start);
    // The extra 3 cover the fraction dropped from start, the one dropped here and the right-hand
    // neighbour that interpolation reads.
    const auto span = static_cast<size_t>(step * static_cast<double>(frames)) + 3;
    window_.resize(span * static_cast<size_t>(clip.channels()));
    clip.ReadFrames(first, span, window_.data());
    double at = start - static_cast<double>(first);
    for (size_t i = 0; i < frames; ++i, at += step) {
        if (!loop && static_cast<double>(first) + at >= static_cast<double>(clipFrames - 1)) break;
        // Linear interpolation.
        const auto whole = static_cast<size_t>(at);
        const auto part = static_cast<float>(at - static_cast<double>(whole));
        const float sample = FrameAt(window_.data(), clip.channels(), whole) * (1.0f - part) +
                             FrameAt(window_.data(), clip.channels(), whole + 1) * part;
        // Using i + 1 makes the last frame land exactly on gainTo: from 0 to 1 over four frames
        // gives 0.25, 0.5, 0.75, 1.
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
