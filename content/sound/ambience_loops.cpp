// The ambience under the engine: wind, rain, surf, the city's hum and tyres on
// a wet road. Long, quiet loops of filtered noise; every swell and wave
// completes whole cycles over the loop so its seam is not heard. They are made
// at half the music's rate: nothing in them lies above 11 kHz, and they stay
// loaded for the whole run.
#include <cmath>
#include <numbers>

#include "content/sound/clip_recipes.hpp"
#include "content/sound/effects.hpp"
#include "content/sound/filter.hpp"
#include "content/sound/filtered_noise.hpp"
#include "content/sound/oscillator.hpp"

namespace content {
namespace {

constexpr int kRate = kSampleRate / 2;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

template <class CutoffAt>
std::vector<float> Filtered(const std::vector<float>& loop, FilterType type, float q,
                            CutoffAt cutoffAt) {
    return SweptFilter(loop, type, q, kRate, cutoffAt);
}

std::vector<float> Filtered(const std::vector<float>& loop, FilterType type, float hz, float q) {
    return Filtered(loop, type, q, [hz](size_t) { return hz; });
}

// A sine that completes `cycles` whole turns over the loop.
float Turns(size_t i, size_t frames, int cycles, float phase = 0.0f) {
    return std::sin(kTwoPi * static_cast<float>(cycles) * static_cast<float>(i) /
                        static_cast<float>(frames) +
                    phase);
}

// --- Wind: gusts that swell and ease, brightening as they blow harder ---
Waveform WindLoop(double seconds) {
    Waveform wave = Waveform::Silence(seconds, 1, kRate);
    const size_t n = wave.samples.size();
    auto gust = [n](size_t i) {
        return 0.6f + 0.22f * Turns(i, n, 1) + 0.12f * Turns(i, n, 3, 1.0f) +
               0.06f * Turns(i, n, 7, 2.0f);
    };
    const std::vector<float> body = Filtered(NoiseLoop(n, 0x3171d), FilterType::BandPass, 1.1f,
                                             [&](size_t i) { return 300.0f + 700.0f * gust(i); });
    const std::vector<float> whistle =
        Filtered(NoiseLoop(n, 0x3171e), FilterType::BandPass, 9.0f,
                 [&](size_t i) { return 900.0f + 600.0f * gust(i); });
    for (size_t i = 0; i < n; ++i) {
        const float g = gust(i);
        wave.samples[i] = g * body[i] + 0.25f * g * g * whistle[i];
    }
    return StartQuietly(std::move(wave));
}

// --- Rain: a dense hiss, the patter on the car, and single drops ticking ---
Waveform RainLoop(double seconds) {
    Waveform wave = Waveform::Silence(seconds, 1, kRate);
    const size_t n = wave.samples.size();
    const std::vector<float> hiss =
        Filtered(NoiseLoop(n, 0x4a1), FilterType::HighPass, 2200.0f, 0.6f);
    const std::vector<float> patter =
        Filtered(NoiseLoop(n, 0x4a2), FilterType::BandPass, 900.0f, 0.8f);
    for (size_t i = 0; i < n; ++i) wave.samples[i] = 0.55f * hiss[i] + 0.35f * patter[i];
    Noise drops(0x4a3);
    const int count = static_cast<int>(seconds * 90.0);
    for (int d = 0; d < count; ++d) {
        const float hz = 1800.0f + 3000.0f * drops.Uniform();
        std::vector<float> tick(FramesFor(0.006, kRate));
        for (size_t i = 0; i < tick.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            tick[i] = std::exp(-t / 0.0012f) * std::sin(kTwoPi * hz * t);
        }
        const auto at = static_cast<ptrdiff_t>(drops.Uniform() * static_cast<float>(n));
        AddInto(wave.samples, tick, at, 0.2f + 0.5f * drops.Uniform(), true);
    }
    return StartQuietly(std::move(wave));
}

// --- Sea: waves breaking below the sea wall, each rising, crashing and washing back ---
Waveform SeaLoop(double seconds) {
    constexpr int kWaves = 2;
    Waveform wave = Waveform::Silence(seconds, 1, kRate);
    const size_t n = wave.samples.size();
    const std::vector<float> roar =
        Filtered(NoiseLoop(n, 0x5ea1), FilterType::LowPass, 900.0f, 0.707f);
    const std::vector<float> spray =
        Filtered(NoiseLoop(n, 0x5ea2), FilterType::BandPass, 2400.0f, 0.7f);
    const size_t period = n / kWaves;
    for (size_t i = 0; i < n; ++i) {
        // Where in its wave this frame is, 0..1: a swell up to the crash at 0.3, then the wash.
        const float x = static_cast<float>(i % period) / static_cast<float>(period);
        const float swell = x < 0.3f ? x / 0.3f : std::exp(-(x - 0.3f) / 0.22f);
        const float crash = x < 0.3f ? 0.0f : std::exp(-(x - 0.3f) / 0.08f);
        wave.samples[i] =
            (0.35f + 0.65f * swell) * roar[i] + (0.15f * swell + 0.6f * crash) * spray[i];
    }
    // The wash's tail runs into the next swell: smooth the wave's turn round.
    wave.samples = Filtered(wave.samples, FilterType::LowPass, 6000.0f, 0.707f);
    return StartQuietly(std::move(wave));
}

// --- City: the mains' hum under a far-off rumble of traffic ---
Waveform CityHum(double seconds) {
    constexpr float kMainsHz = 100.0f;  // whole cycles in any whole number of seconds
    Waveform wave = Waveform::Silence(seconds, 1, kRate);
    const size_t n = wave.samples.size();
    const std::vector<float> rumble =
        Filtered(NoiseLoop(n, 0xc171), FilterType::BandPass, 420.0f, 0.6f);
    const std::vector<float> far =
        Filtered(NoiseLoop(n, 0xc172), FilterType::BandPass, 1600.0f, 0.5f);
    constexpr float kHarmonics[] = {0.5f, 0.3f, 0.35f, 0.2f, 0.12f, 0.08f};
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        float hum = 0.0f;
        for (size_t h = 0; h < std::size(kHarmonics); ++h) {
            hum += kHarmonics[h] * std::sin(kTwoPi * kMainsHz * static_cast<float>(h + 1) * t);
        }
        const float traffic = 0.7f + 0.3f * Turns(i, n, 1);
        wave.samples[i] = 0.18f * hum + traffic * (0.6f * rumble[i] + 0.2f * far[i]);
    }
    return StartQuietly(std::move(wave));
}

// --- Tyres on water: the hiss of the tread parting it and the slosh thrown up ---
Waveform WetTyres(double seconds) {
    Waveform wave = Waveform::Silence(seconds, 1, kRate);
    const size_t n = wave.samples.size();
    const std::vector<float> hiss =
        Filtered(NoiseLoop(n, 0x7e71), FilterType::BandPass, 3200.0f, 0.6f);
    const std::vector<float> slosh =
        Filtered(NoiseLoop(n, 0x7e72), FilterType::BandPass, 0.9f,
                 [n](size_t i) { return 700.0f + 150.0f * Turns(i, n, 5); });
    for (size_t i = 0; i < n; ++i) {
        wave.samples[i] = 0.6f * hiss[i] + 0.5f * (1.0f + 0.3f * Turns(i, n, 11)) * slosh[i];
    }
    return StartQuietly(std::move(wave));
}

}  // namespace

std::vector<ClipRecipe> AmbienceRecipes() {
    constexpr double kSeam = 0.0003;
    auto loop = [](std::string_view name, double seconds, float peak, auto render) {
        return ClipRecipe{.name = name,
                          .loops = true,
                          .seconds = seconds,
                          .peak = peak,
                          .edgeFadeSeconds = kSeam,
                          .render = render};
    };
    return {
        loop("WindLoop", 6.0, 0.6f, WindLoop), loop("RainLoop", 3.0, 0.6f, RainLoop),
        loop("SeaLoop", 8.0, 0.6f, SeaLoop),   loop("CityHum", 4.0, 0.6f, CityHum),
        loop("WetTyres", 2.0, 0.6f, WetTyres),
    };
}

}  // namespace content
