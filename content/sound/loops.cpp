// The continuous sounds the car drives every frame: the engine (pitched by the
// revs), nitro, brake and tyre skid. Each is exactly periodic over its length:
// every modulation completes whole cycles, noise is filtered round the loop,
// and engine pulses that ring past the end come back in at the start.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/sound/clip_recipes.hpp"
#include "content/sound/effects.hpp"
#include "content/sound/filter.hpp"
#include "content/sound/filtered_noise.hpp"
#include "content/sound/oscillator.hpp"

namespace content {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

float Seconds(size_t frame) {
    return static_cast<float>(frame) / kSampleRate;
}

template <class CutoffAt>
std::vector<float> Filtered(const std::vector<float>& loop, FilterType type, float q,
                            CutoffAt cutoffAt) {
    return SweptFilter(loop, type, q, kSampleRate, cutoffAt);
}

std::vector<float> Filtered(const std::vector<float>& loop, FilterType type, float hz, float q) {
    return Filtered(loop, type, q, [hz](size_t) { return hz; });
}

// --- Exhaust: a four-cylinder engine's firing pulses, 110 a second at pitch 1 ---
constexpr double kFiringHz = 110.0;
constexpr float kCylinderLevels[4] = {1.0f, 0.82f, 0.93f, 0.77f};

struct Resonance {
    float hz, decaySeconds, level;
};
// The exhaust pipe's ringing after each firing: a low body and brighter modes.
// A phone's speaker gives nothing below about 300 Hz, and at idle the clip
// plays two octaves down, so the modes above 1 kHz carry the engine there.
constexpr Resonance kPipe[] = {{160.0f, 0.004f, 0.45f},
                               {520.0f, 0.005f, 0.8f},
                               {1300.0f, 0.006f, 1.0f},
                               {2600.0f, 0.004f, 0.9f},
                               {4100.0f, 0.0025f, 0.6f}};

std::vector<float> FiringPulse(Noise& noise) {
    std::vector<float> pulse(FramesFor(0.03));
    for (size_t i = 0; i < pulse.size(); ++i) {
        const float t = Seconds(i);
        // The rasp of the gas: noise that dies away more slowly than the click.
        float v = 0.35f * noise.Next() * std::exp(-t / 0.0008f) +
                  0.25f * noise.Next() * std::exp(-t / 0.004f);
        for (const Resonance& r : kPipe)
            v += r.level * std::exp(-t / r.decaySeconds) * std::sin(kTwoPi * r.hz * t);
        pulse[i] = v * std::min(t / 0.0003f, 1.0f);
    }
    return pulse;
}

Waveform Exhaust(double seconds) {
    Waveform wave = Waveform::Silence(seconds);
    Noise noise(0xe0915e);
    const int pulses = static_cast<int>(std::lround(seconds * kFiringHz));
    const double period = seconds / pulses;
    for (int p = 0; p < pulses; ++p) {
        // Cylinders differ a little and no firing is exactly on time: that unevenness is
        // what makes a pulse train sound like an engine rather than a buzzer.
        const double at = (p + 0.015 * noise.Next()) * period;
        const float level = kCylinderLevels[p % 4] * (1.0f + 0.08f * noise.Next());
        AddInto(wave.samples, FiringPulse(noise), std::lround(at * kSampleRate), level, true);
    }
    // A rumble at the crankshaft's half-order; then the pipe is driven hard, which
    // rounds the firing peaks and keeps the sound dense between them.
    const float drive = 2.5f / Peak(wave.samples);
    for (size_t i = 0; i < wave.samples.size(); ++i) {
        wave.samples[i] += 0.1f * std::sin(kTwoPi * static_cast<float>(kFiringHz / 2) * Seconds(i));
        wave.samples[i] = std::tanh(drive * wave.samples[i]);
    }
    wave.samples = Filtered(wave.samples, FilterType::HighPass, 25.0f, 0.707f);
    wave.samples = Filtered(wave.samples, FilterType::LowPass, 8000.0f, 0.707f);
    return StartQuietly(std::move(wave));
}

// --- Nitro: a roaring, hissing jet with a faint turbine whine ---
Waveform NitroLoop(double seconds) {
    Waveform wave = Waveform::Silence(seconds);
    const size_t n = wave.samples.size();
    const std::vector<float> roar =
        Filtered(NoiseLoop(n, 0x4e05), FilterType::LowPass, 500.0f, 0.707f);
    const std::vector<float> hiss = Filtered(
        NoiseLoop(n, 0x4e06), FilterType::BandPass, 0.7f,
        [](size_t i) { return 2500.0f * std::exp2(0.5f * std::sin(kTwoPi * 1.0f * Seconds(i))); });
    Oscillator whine(Wave::Sine);
    Noise unused;
    for (size_t i = 0; i < n; ++i) {
        const float t = Seconds(i);
        const float flutter = 1.0f + 0.15f * std::sin(kTwoPi * 6.0f * t);
        const float hz = 1320.0f + 12.0f * std::sin(kTwoPi * 3.0f * t);
        wave.samples[i] = flutter * (0.6f * roar[i] + 0.5f * hiss[i]) +
                          0.05f * whine.Next(hz, kSampleRate, unused);
    }
    return StartQuietly(std::move(wave));
}

// --- Brake: pads scrubbing the discs, with a thin squeal on top ---
Waveform Brake(double seconds) {
    Waveform wave = Waveform::Silence(seconds);
    const size_t n = wave.samples.size();
    const std::vector<float> hiss =
        Filtered(NoiseLoop(n, 0xb4a1), FilterType::BandPass, 1800.0f, 0.8f);
    const std::vector<float> scrub =
        Filtered(NoiseLoop(n, 0xb4a2), FilterType::LowPass, 300.0f, 0.707f);
    Oscillator squeal(Wave::Sine);
    Noise unused;
    for (size_t i = 0; i < n; ++i) {
        const float t = Seconds(i);
        const float judder = 1.0f + 0.2f * std::sin(kTwoPi * 8.0f * t);
        const float hz = 2200.0f + 15.0f * std::sin(kTwoPi * 4.0f * t);
        wave.samples[i] = 0.5f * hiss[i] + 0.4f * judder * scrub[i] +
                          0.08f * squeal.Next(hz, kSampleRate, unused);
    }
    return StartQuietly(std::move(wave));
}

// --- Skid: the screech of a tyre sliding on asphalt ---
Waveform AsphaltSkid(double seconds) {
    Waveform wave = Waveform::Silence(seconds);
    const size_t n = wave.samples.size();
    const std::vector<float> grit =
        Filtered(NoiseLoop(n, 0x5c1d), FilterType::BandPass, 2500.0f, 1.0f);
    Oscillator screech(Wave::Triangle);
    Oscillator overtone(Wave::Sine);
    Noise unused;
    for (size_t i = 0; i < n; ++i) {
        const float t = Seconds(i);
        const float wobble = 0.025f * std::sin(kTwoPi * 3.0f * t) +
                             0.015f * std::sin(kTwoPi * 7.5f * t + 1.0f) +
                             0.01f * std::sin(kTwoPi * 13.0f * t + 2.0f);
        const float hz = 960.0f * (1.0f + wobble);
        const float chatter =
            1.0f + 0.25f * std::sin(kTwoPi * 17.0f * t) + 0.1f * std::sin(kTwoPi * 23.0f * t);
        wave.samples[i] = chatter * (0.5f * screech.Next(hz, kSampleRate, unused) +
                                     0.15f * overtone.Next(2.0f * hz, kSampleRate, unused)) +
                          0.35f * grit[i];
    }
    wave.samples = Filtered(wave.samples, FilterType::LowPass, 6000.0f, 0.707f);
    return StartQuietly(std::move(wave));
}

}  // namespace

std::vector<ClipRecipe> LoopRecipes() {
    constexpr double kSeam = 0.0003;  // 13 samples where the loop starts, already quiet
    return {
        {.name = "Exhaust",
         .loops = true,
         .seconds = 2.0,
         .peak = 0.85f,
         .edgeFadeSeconds = kSeam,
         .render = Exhaust},
        {.name = "NitroLoop",
         .loops = true,
         .seconds = 2.0,
         .peak = 0.8f,
         .edgeFadeSeconds = kSeam,
         .render = NitroLoop},
        {.name = "Brake",
         .loops = true,
         .seconds = 1.5,
         .peak = 0.7f,
         .edgeFadeSeconds = kSeam,
         .render = Brake},
        // Heard at every lane change: kept under the engine, not over it.
        {.name = "AsphaltSkid",
         .loops = true,
         .seconds = 2.0,
         .peak = 0.26f,
         .edgeFadeSeconds = kSeam,
         .render = AsphaltSkid},
    };
}

}  // namespace content
