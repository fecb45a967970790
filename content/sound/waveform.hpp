#pragma once
// A clip while it is being made: float samples, nominally -1..1, interleaved
// by channel, and the conversion to the engine's 16-bit clip.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace content {

inline constexpr int kSampleRate = 44100;

struct Waveform {
    int sampleRate = kSampleRate;
    int channels = 1;
    std::vector<float> samples{};

    static Waveform Silence(double seconds, int channels = 1, int sampleRate = kSampleRate);
    size_t frames() const { return samples.size() / channels; }
    double seconds() const { return static_cast<double>(frames()) / sampleRate; }
};

size_t FramesFor(double seconds, int sampleRate = kSampleRate);
float Peak(const std::vector<float>& samples);
// Adds `mono` into frame `startFrame` onwards of a mono buffer; what runs past
// the end comes back in at the start when `wrap` is set (for loops), else is dropped.
void AddInto(std::vector<float>& target, const std::vector<float>& mono, ptrdiff_t startFrame,
             float gain, bool wrap);
// Fades the first and last `seconds` in and out (a quarter sine each way), so
// the clip starts and ends on silence: a clip that starts or stops mid-wave clicks.
void FadeEdges(Waveform& wave, double seconds);
// A loop can start anywhere in its period; starting where it is nearly silent and
// nearly still keeps the first sample played from clicking.
Waveform StartQuietly(Waveform wave);
// Scales to the given peak and rounds to 16-bit (a silent waveform stays silent).
engine::AudioClip ToClip(std::string name, const Waveform& wave, float peak);

}  // namespace content
