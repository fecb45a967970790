#pragma once
// The sum of everything that plays, made in software: the sound a device would
// put out, for runs without one (tests, --headless) to listen to. Each voice's
// gain moves in a straight line across a mixing interval, as a device ramps a
// gain change rather than jumping.
#include <cstddef>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace engine {

class SoftwareMixer {
  public:
    explicit SoftwareMixer(int sampleRate) : sampleRate_(sampleRate) {}

    int sampleRate() const { return sampleRate_; }
    // Starts an interval of `seconds`; returns its length in output frames
    // (fractions carry over to the next interval, so no time is lost).
    size_t BeginInterval(double seconds);
    // Adds one voice across the current interval: from `startSeconds` into the
    // clip, at `pitch`, its gain going from `gainFrom` to `gainTo`. A voice that
    // does not loop falls silent at its clip's end.
    void AddVoice(const AudioClip& clip, double startSeconds, float pitch, bool loop,
                  float gainFrom, float gainTo);

    // The mono mix so far, nominally -1..1, and handing it over.
    const std::vector<float>& mix() const { return mix_; }
    std::vector<float> TakeMix();

  private:
    int sampleRate_;
    double carry_ = 0.0;
    size_t intervalStart_ = 0;
    std::vector<float> mix_;
    std::vector<int16_t> window_;  // the frames one voice reads in an interval
};

}  // namespace engine
