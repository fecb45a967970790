/*
 * Turns one mono loop into interleaved stereo holding only the effect; the dry input is not mixed
 * in. The echo finds its delayed samples by wrapped index, while the reverb feeds each sample to
 * one ReverbChannel per side, whose combs are summed and then passed through the all-passes in
 * turn. Both effects keep their state between two laps: the first fills the delays, the second
 * overwrites its output.
 */
#include "content/sound/effects.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace content {
namespace {

class Comb {
  public:
    explicit Comb(size_t length) : buffer_(length, 0.0f) {}
    float Process(float input, float feedback, float damping) {
        const float output = buffer_[index_];
        // A one-pole low-pass in the feedback path makes highs die sooner than lows. Its gain at
        // steady input is 1, so feedback must stay below 1 for the ringing to decay.
        store_ = output * (1.0f - damping) + store_ * damping;
        buffer_[index_] = input + store_ * feedback;
        index_ = (index_ + 1) % buffer_.size();
        return output;
    }

  private:
    std::vector<float> buffer_;
    size_t index_ = 0;
    float store_ = 0.0f;
};

class AllPass {
  public:
    explicit AllPass(size_t length) : buffer_(length, 0.0f) {}
    float Process(float input) {
        const float delayed = buffer_[index_];
        buffer_[index_] = input + delayed * 0.5f;
        index_ = (index_ + 1) % buffer_.size();
        return delayed - input;
    }

  private:
    std::vector<float> buffer_;
    size_t index_ = 0;
};

// Delay lengths in samples at 44.1 kHz; the right channel's are a little longer.
constexpr std::array<size_t, 8> kCombLengths{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<size_t, 4> kAllPassLengths{556, 441, 341, 225};
constexpr size_t kStereoSpread = 23;
constexpr float kInputGain = 0.015f;

struct ReverbChannel {
    std::vector<Comb> combs;
    std::vector<AllPass> allPasses;

    // The spread is added before scaling: at 48 kHz the first comb is 1215 samples on the left and
    // 1240 on the right.
    ReverbChannel(size_t spread, double scale) {
        for (size_t n : kCombLengths) combs.emplace_back(std::lround((n + spread) * scale));
        for (size_t n : kAllPassLengths) allPasses.emplace_back(std::lround((n + spread) * scale));
    }
    float Process(float input, float feedback, float damping) {
        float sum = 0.0f;
        for (Comb& comb : combs) sum += comb.Process(input, feedback, damping);
        for (AllPass& allPass : allPasses) sum = allPass.Process(sum);
        return sum;
    }
};

}  // namespace

std::vector<float> LoopedPingPong(const std::vector<float>& mono, const EchoSettings& echo,
                                  int sampleRate) {
    const size_t n = mono.size();
    std::vector<float> out(n * 2, 0.0f);
    const auto delay = static_cast<size_t>(std::lround(echo.delaySeconds * sampleRate));
    if (n == 0 || delay == 0 || delay >= n) return out;
    // Each echo of the left side returns on the right, and the other way round.
    std::vector<float> left(n, 0.0f), right(n, 0.0f);
    float toneL = 0.0f, toneR = 0.0f;
    for (int lap = 0; lap < 2; ++lap) {
        for (size_t i = 0; i < n; ++i) {
            // Adding n first keeps the unsigned subtraction from wrapping: with n = 10 and delay =
            // 3, i = 1 reads sample 8, near the loop's end.
            const size_t from = (i + n - delay) % n;
            // Only the left side hears the input directly; the right is fed by the left's echoes.
            // A tone of 0 leaves repeats unfiltered.
            toneL += (1.0f - echo.tone) * (mono[from] + echo.feedback * right[from] - toneL);
            toneR += (1.0f - echo.tone) * (echo.feedback * left[from] - toneR);
            left[i] = toneL;
            right[i] = toneR;
        }
    }
    for (size_t i = 0; i < n; ++i) {
        out[2 * i] = left[i];
        out[2 * i + 1] = right[i];
    }
    return out;
}

std::vector<float> LoopedReverb(const std::vector<float>& mono, const ReverbSettings& reverb,
                                int sampleRate) {
    const size_t n = mono.size();
    std::vector<float> out(n * 2, 0.0f);
    const double scale = sampleRate / 44100.0;
    ReverbChannel left(0, scale), right(kStereoSpread, scale);
    // Maps roomSize 0..1 to feedback 0.70..0.98, still below 1; the default 0.8 gives 0.924.
    const float feedback = reverb.roomSize * 0.28f + 0.7f;
    const float damping = reverb.damping * 0.4f;
    // Width 1 gives weights 1 and 0, keeping the channels apart; width 0 gives 0.5 and 0.5, the
    // same signal on both sides.
    const float wet1 = 0.5f * (1.0f + reverb.width);
    const float wet2 = 0.5f * (1.0f - reverb.width);
    for (int lap = 0; lap < 2; ++lap) {
        for (size_t i = 0; i < n; ++i) {
            const float input = mono[i] * kInputGain;
            const float l = left.Process(input, feedback, damping);
            const float r = right.Process(input, feedback, damping);
            out[2 * i] = l * wet1 + r * wet2;
            out[2 * i + 1] = r * wet1 + l * wet2;
        }
    }
    return out;
}

}  // namespace content
