// A scripted sequence played through OpenAL Soft's wave writer, which mixes in
// real time into a WAV file: what comes out is sound, and it rises in pitch
// when the source's pitch rises. Its own program, because OpenAL Soft reads its
// configuration once per process.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <thread>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "support/test_engine.hpp"

namespace {

constexpr int kRate = 44100;

// A 440 Hz sine, two seconds long: a whole number of cycles, so it loops cleanly.
std::shared_ptr<const engine::AudioClip> Sine() {
    std::vector<int16_t> samples(2 * kRate);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<int16_t>(
            12000 * std::sin(2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) / kRate));
    }
    return std::make_shared<const engine::AudioClip>("sine", kRate, 1, std::move(samples));
}

// Runs engine frames against the wall clock, as the game does on a device.
void PlayFor(testing_support::TestEngine& engine, double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    auto last = Clock::now();
    while (Clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const auto now = Clock::now();
        engine->RunFrame(std::chrono::duration<double>(now - last).count());
        last = now;
    }
}

struct Window {
    double rms;
    double crossingsPerSecond;
};

Window Measure(const std::vector<int16_t>& s, size_t from, size_t to) {
    double sum = 0.0;
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i) {
        sum += static_cast<double>(s[i]) * s[i];
        crossings += (s[i - 1] < 0) != (s[i] < 0);
    }
    const double n = static_cast<double>(to - from);
    return {std::sqrt(sum / n) / 32768.0, crossings * kRate / n};
}

TEST(WaveWriter, ASourcePlaysAudiblyAndRisesInPitchWithItsPitch) {
    testing_support::TempDir dir;
    const std::string output = dir.File("mix.wav");
    const std::string config = dir.File("alsoft.conf");
    std::ofstream(config) << "[general]\nchannels = mono\nsample-type = int16\nfrequency = "
                          << kRate << "\n[wave]\nfile = " << output << "\n";
    setenv("ALSOFT_CONF", config.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    {
        testing_support::TestEngine engine;
        auto& audio = engine->AddService(std::make_unique<engine::AudioSystem>());
        ASSERT_TRUE(audio.hasDevice());
        auto& source = engine->CreateObject("speaker").AddComponent<engine::AudioSource>();
        source.clip = Sine();
        source.loop = true;
        source.Play();
        PlayFor(engine, 0.6);
        source.pitch = 2.0f;
        PlayFor(engine, 0.6);
        source.Stop();
        PlayFor(engine, 0.1);
    }  // closing the device finishes the file

    const engine::AudioClip mix = engine::AudioClip::LoadWav(output);
    ASSERT_FALSE(mix.empty());
    const std::vector<int16_t>& s = mix.samples();
    size_t first = 0, last = s.size();
    while (first < s.size() && std::abs(s[first]) < 1000) ++first;
    while (last > first && std::abs(s[last - 1]) < 1000) --last;
    const size_t span = last - first;
    ASSERT_GT(span, static_cast<size_t>(kRate)) << "about 1.2 s of sound expected";
    // The middle of each half, away from the change of pitch.
    const Window low = Measure(s, first + span / 10, first + span * 4 / 10);
    const Window high = Measure(s, first + span * 6 / 10, first + span * 9 / 10);
    EXPECT_GT(low.rms, 0.1);
    EXPECT_GT(high.rms, 0.1);
    EXPECT_NEAR(low.crossingsPerSecond, 880.0, 60.0);
    EXPECT_NEAR(high.crossingsPerSecond / low.crossingsPerSecond, 2.0, 0.2);
}

}  // namespace
