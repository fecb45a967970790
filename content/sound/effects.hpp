#pragma once
// Effects for loops. Each treats its input as one period of an endless loop
// (it runs twice round and keeps the second lap), so echoes and reverberation
// from the end of a loop carry on at its start and the seam cannot be heard.
#include <cstddef>
#include <vector>

namespace content {

struct EchoSettings {
    double delaySeconds = 0.35;
    float feedback = 0.35f;
    float tone = 0.35f;  // 0..1: how much each repeat loses its highs
};

// A stereo echo that bounces between left and right; returns interleaved stereo.
std::vector<float> LoopedPingPong(const std::vector<float>& mono, const EchoSettings& echo,
                                  int sampleRate);

struct ReverbSettings {
    float roomSize = 0.8f;  // 0..1
    float damping = 0.5f;   // 0..1
    float width = 1.0f;     // 0..1
};

// A room made of parallel damped combs and serial all-passes (the classic
// public-domain "Freeverb" layout); returns interleaved stereo.
std::vector<float> LoopedReverb(const std::vector<float>& mono, const ReverbSettings& reverb,
                                int sampleRate);

// Runs a filter over a loop three times round so its state at the seam is the
// state it would have there in endless play; keeps the last lap.
template <class Process>
std::vector<float> LoopedFilter(const std::vector<float>& loop, Process&& process) {
    std::vector<float> out(loop.size());
    for (int lap = 0; lap < 3; ++lap) {
        for (size_t i = 0; i < loop.size(); ++i) out[i] = process(loop[i], i);
    }
    return out;
}

}  // namespace content
