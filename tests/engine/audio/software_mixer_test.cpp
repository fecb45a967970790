// The device-free mix: what plays adds up at its gain and pitch, and a stopped
// or replaced sound fades out instead of leaving a step in the output.
#include "engine/audio/software_mixer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "support/test_engine.hpp"
#include "wav_file.hpp"

namespace {

using engine::AudioClip;
using engine::AudioSource;

constexpr int kRate = 44100;

std::shared_ptr<const AudioClip> Constant(double seconds, int16_t value) {
    return std::make_shared<const AudioClip>(
        "constant", kRate, 1, std::vector<int16_t>(static_cast<size_t>(kRate * seconds), value));
}

// A low tone at nearly full scale: stopping it mid-wave leaves a step far
// larger than any step between two of its samples.
std::shared_ptr<const AudioClip> Hum(double hz) {
    std::vector<int16_t> samples(kRate);  // one second: a whole number of cycles
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(
            30000.0 * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / kRate));
    return std::make_shared<const AudioClip>("hum", kRate, 1, std::move(samples));
}

float LargestStep(const std::vector<float>& mix, size_t from, size_t to) {
    float largest = 0.0f;
    for (size_t i = std::max<size_t>(from, 1); i < std::min(to, mix.size()); ++i)
        largest = std::max(largest, std::fabs(mix[i] - mix[i - 1]));
    return largest;
}

class SoftwareMixerTest : public ::testing::Test {
  protected:
    SoftwareMixerTest() {
        audio = &engine->AddService(
            std::make_unique<engine::AudioSystem>(engine::AudioSettings{.openDevice = false}));
        audio->voices().MixInSoftware(kRate);
        source = &engine->CreateObject("speaker").AddComponent<AudioSource>();
    }
    std::vector<float> Mix() { return audio->voices().mixer()->TakeMix(); }

    testing_support::TestEngine engine{1.0 / 60.0};
    engine::AudioSystem* audio = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(SoftwareMixerTest, SoundsAddUpAtTheirGainAndEndAfterTheirLengthOverThePitch) {
    source->clip = Constant(0.5, 16384);  // 0.5 of full scale
    source->volume = 0.5f;
    source->pitch = 2.0f;
    source->Play();
    source->PlayOneShot(Constant(1.0, 8192), 2.0f);  // 0.25 at the source's 0.5 x 2
    engine.RunSeconds(1.0);
    const std::vector<float> mix = Mix();
    ASSERT_NEAR(static_cast<double>(mix.size()), kRate, kRate / 60.0);
    EXPECT_NEAR(mix[kRate / 10], 0.25f + 0.25f, 1e-3f) << "both play";
    EXPECT_NEAR(mix[kRate * 3 / 10], 0.25f, 1e-3f) << "the main sound, twice as fast, is over";
    EXPECT_NEAR(mix[kRate * 6 / 10], 0.0f, 1e-3f) << "the one-shot, at the same pitch, too";
}

TEST_F(SoftwareMixerTest, AStoppedOrReplacedLoopFadesOutWithoutAStep) {
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replaced" : "stopped");
        source->clip = Hum(50.0);
        source->loop = true;
        source->Play();
        engine.RunSeconds(0.513);  // mid-wave
        const size_t stoppedAt = audio->voices().mixer()->mix().size();
        if (replace) {
            source->clip = nullptr;
        } else {
            source->Stop();
        }
        engine.RunSeconds(0.2);
        const std::vector<float> mix = Mix();
        const float normal = LargestStep(mix, 0, stoppedAt);
        EXPECT_LE(LargestStep(mix, stoppedAt, mix.size()), 1.1f * normal);
        EXPECT_EQ(mix.back(), 0.0f) << "silent once the fade is over";
        EXPECT_GT(std::fabs(mix[stoppedAt + 100]), 0.05f) << "still fading 2 ms after the stop";
    }
}

// The check above can fail: cutting the voice off at once leaves the step.
TEST_F(SoftwareMixerTest, CuttingAVoiceOffAtOnceLeavesAStep) {
    source->clip = Hum(50.0);
    source->loop = true;
    source->Play();
    engine.RunSeconds(0.513);
    const size_t stoppedAt = audio->voices().mixer()->mix().size();
    audio->voices().Stop(source->mainVoice());
    engine.RunSeconds(0.1);
    const std::vector<float> mix = Mix();
    EXPECT_GT(LargestStep(mix, stoppedAt - 1, stoppedAt + 1),
              10.0f * LargestStep(mix, 0, stoppedAt));
}

// The music streams from its file: it mixes the same as held whole, round
// its loop and at another pitch.
TEST_F(SoftwareMixerTest, AStreamedClipMixesAsItWouldHeldWhole) {
    testing_support::TempDir dir;
    const std::string path = dir.File("Hum.wav");
    audio_test::WriteWav(path, *Hum(50.0));
    const auto streamed = std::make_shared<const AudioClip>(AudioClip::Load(path, 0.5));
    ASSERT_TRUE(streamed->streamed());
    std::vector<float> mixes[2];
    for (int i = 0; i < 2; ++i) {
        source->clip = i == 0 ? Hum(50.0) : streamed;
        source->loop = true;
        source->pitch = 1.5f;
        source->Play();
        engine.RunSeconds(1.6);
        source->Stop();
        engine.RunSeconds(0.1);
        mixes[i] = Mix();
    }
    ASSERT_EQ(mixes[0].size(), mixes[1].size());
    float largest = 0.0f;
    for (size_t i = 0; i < mixes[0].size(); ++i) {
        largest = std::max(largest, std::fabs(mixes[0][i] - mixes[1][i]));
    }
    EXPECT_LT(largest, 1e-4f);
    EXPECT_GT(LargestStep(mixes[1], kRate, kRate * 2), 0.001f) << "it is sound, not silence";
}

}  // namespace
