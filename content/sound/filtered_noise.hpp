#pragma once
// Noise loops and filters swept round them: the raw stuff of the engine's and
// the places' loops.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "content/sound/effects.hpp"
#include "content/sound/filter.hpp"
#include "content/sound/oscillator.hpp"

namespace content {

inline std::vector<float> NoiseLoop(size_t frames, uint32_t seed) {
    Noise noise(seed);
    std::vector<float> out(frames);
    for (float& v : out) v = noise.Next();
    return out;
}

// A filter swept by a function of the frame, run round the loop.
template <class CutoffAt>
std::vector<float> SweptFilter(const std::vector<float>& loop, FilterType type, float q,
                               int sampleRate, CutoffAt cutoffAt) {
    Biquad filter;
    return LoopedFilter(loop, [&](float x, size_t i) {
        if (i % 16 == 0) filter.Set(type, cutoffAt(i), q, sampleRate);
        return filter.Process(x);
    });
}

}  // namespace content
