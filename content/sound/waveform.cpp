/*
 * Makes, mixes and finishes float sample buffers before they become 16-bit clips. Notes are added
 * into a silent buffer of a set length, and its edges or its starting point can then be treated
 * against clicks. The conversion to a clip scales by the measured peak, so sums above 1 do no harm
 * before that.
 */
#include "content/sound/waveform.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace content {

Waveform Waveform::Silence(double seconds, int channels, int sampleRate) {
    Waveform wave;
    wave.sampleRate = sampleRate;
    wave.channels = channels;
    wave.samples.assign(FramesFor(seconds, sampleRate) * channels, 0.0f);
    return wave;
}

size_t FramesFor(double seconds, int sampleRate) {
    return static_cast<size_t>(std::llround(std::max(0.0, seconds) * sampleRate));
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

void AddInto(std::vector<float>& target, const std::vector<float>& mono, ptrdiff_t startFrame,
             float gain, bool wrap) {
    const auto size = static_cast<ptrdiff_t>(target.size());
    if (size == 0) return;
    for (size_t i = 0; i < mono.size(); ++i) {
        ptrdiff_t at = startFrame + static_cast<ptrdiff_t>(i);
        if (wrap) {
            // The remainder of a negative position is negative in C++, so size is added and the
            // remainder taken again: in 10 samples, -3 becomes 7 and 12 becomes 2.
            at = ((at % size) + size) % size;
        } else if (at < 0 || at >= size) {
            continue;
        }
        target[at] += mono[i] * gain;
    }
}

void FadeEdges(Waveform& wave, double seconds) {
    const size_t frames = wave.frames();
    // Half the frames at most, so the two fades do not overlap in a short clip. With a ramp of 0
    // the loop and its division are skipped.
    const size_t ramp = std::min(FramesFor(seconds, wave.sampleRate), frames / 2);
    for (size_t i = 0; i < ramp; ++i) {
        const float gain = std::sin(1.5707964f * static_cast<float>(i) / static_cast<float>(ramp));
        for (int c = 0; c < wave.channels; ++c) {
            wave.samples[i * wave.channels + c] *= gain;
            wave.samples[(frames - 1 - i) * wave.channels + c] *= gain;
        }
    }
}

Waveform StartQuietly(Waveform wave) {
    std::vector<float>& s = wave.samples;
    size_t best = 0;
    float bestScore = std::numeric_limits<float>::max();
    for (size_t i = 0; i < s.size(); ++i) {
        // Level plus the step from the sample before; for the first sample that is the last one,
        // since the loop comes round.
        const float score = std::fabs(s[i]) + std::fabs(s[i] - s[(i + s.size() - 1) % s.size()]);
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    std::rotate(s.begin(), s.begin() + static_cast<ptrdiff_t>(best), s.end());
    return wave;
}

engine::AudioClip ToClip(std::string name, const Waveform& wave, float peak) {
    const float current = Peak(wave.samples);
    const float scale = current > 0.0f ? peak / current : 0.0f;
    std::vector<int16_t> pcm(wave.samples.size());
    for (size_t i = 0; i < pcm.size(); ++i) {
        const float v = std::clamp(wave.samples[i] * scale, -1.0f, 1.0f);
        pcm[i] = static_cast<int16_t>(std::lround(v * 32767.0f));
    }
    return engine::AudioClip(std::move(name), wave.sampleRate, wave.channels, std::move(pcm));
}

}  // namespace content
