// The device side, on OpenAL Soft's null output (the tests run with
// ALSOFT_DRIVERS=null): settings reach the OpenAL sources, and the listener
// pause pauses them.
#include "engine/audio/openal_output.hpp"

#include <AL/al.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "support/test_engine.hpp"
#include "wav_file.hpp"

using engine::AudioSource;

namespace {

// Five seconds or so of a constant level outlast the checks, so a stopped state there comes from
// the code under test and not from the clip running out.
std::shared_ptr<const engine::AudioClip> Clip(double seconds) {
    return std::make_shared<const engine::AudioClip>(
        "clip", 22050, 1, std::vector<int16_t>(static_cast<size_t>(22050 * seconds), 3000));
}

// Asks OpenAL itself rather than the engine's own record. A gain is never negative, so -1 shows a
// failed query, where 0 could pass for a muted source.
float Gain(unsigned source) {
    float value = -1.0f;
    alGetSourcef(source, AL_GAIN, &value);
    return value;
}

// A pitch is above zero, so -1 again marks a failed query.
float Pitch(unsigned source) {
    float value = -1.0f;
    alGetSourcef(source, AL_PITCH, &value);
    return value;
}

// No OpenAL source state has the value 0, so a failed query matches none of the expected ones.
int State(unsigned source) {
    int value = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &value);
    return value;
}

class OpenALOutputTest : public ::testing::Test {
  protected:
    // A method rather than a constructor, because the fatal ASSERT below has to return from a void
    // function and then skips the test. The final 0 in setenv keeps a driver already chosen in the
    // environment.
    void SetUp() override {
        // Never the real sound card; set before OpenAL first reads its settings.
        setenv("ALSOFT_DRIVERS", "null", 0);
        audio = &engine->AddService(std::make_unique<engine::AudioSystem>());
        ASSERT_TRUE(audio->hasDevice()) << "OpenAL Soft's null output always opens";
        source = &engine->CreateObject("speaker").AddComponent<AudioSource>();
        source->clip = Clip(5.0);
        source->loop = true;
    }

    // The OpenAL source behind a voice; 0 is no source.
    unsigned Native(engine::VoiceId id) const { return audio->NativeSourceOf(id); }

    testing_support::TestEngine engine;
    engine::AudioSystem* audio = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(OpenALOutputTest, VolumeAndPitchReachTheSourceByTheEndOfTheFrame) {
    source->volume = 0.4f;
    source->pitch = 1.25f;
    source->Play();
    const unsigned native = Native(source->mainVoice());
    ASSERT_NE(native, 0u);
    // Play hands over the settings at once, before any frame. Changes made later arrive with the
    // next frame, as the second half shows.
    EXPECT_FLOAT_EQ(Gain(native), 0.4f);
    EXPECT_FLOAT_EQ(Pitch(native), 1.25f);
    EXPECT_EQ(State(native), AL_PLAYING);

    source->volume = 0.15f;
    source->pitch = 0.25f;
    engine->RunFrame();
    EXPECT_FLOAT_EQ(Gain(native), 0.15f);
    EXPECT_FLOAT_EQ(Pitch(native), 0.25f);

    source->mute = true;
    engine->RunFrame();
    EXPECT_FLOAT_EQ(Gain(native), 0.0f);
}

TEST_F(OpenALOutputTest, AOneShotKeepsTheVolumeOfItsStart) {
    source->volume = 0.5f;
    // The one-shot's own scale multiplies the source's volume at its start: 0.5 * 0.5 = 0.25.
    // Following the later volume of 1 would give 0.5.
    source->PlayOneShot(Clip(2.0), 0.5f);
    source->volume = 1.0f;
    engine->RunFrame();
    EXPECT_FLOAT_EQ(Gain(Native(source->oneShotVoices().at(0))), 0.25f);
}

TEST_F(OpenALOutputTest, TheListenerPausePausesAndResumesTheSources) {
    source->Play();
    const unsigned native = Native(source->mainVoice());
    engine::AudioListener::SetPause(true);
    source->PlayOneShot(Clip(2.0));
    const unsigned oneShot = Native(source->oneShotVoices().at(0));
    EXPECT_EQ(State(native), AL_PAUSED);
    // Not playing is all that is asked, since a source that has never started may be in its
    // initial state rather than paused.
    EXPECT_NE(State(oneShot), AL_PLAYING) << "a sound started during the pause waits";
    engine::AudioListener::SetPause(false);
    // The states change inside SetPause, with no frame in between.
    EXPECT_EQ(State(native), AL_PLAYING);
    EXPECT_EQ(State(oneShot), AL_PLAYING);
}

// A stop turns the device's gain down over a few frames, then stops it there.
TEST_F(OpenALOutputTest, StopAndDestructionFadeTheSourcesOutThenStopThem) {
    source->volume = 0.4f;
    source->Play();
    const unsigned native = Native(source->mainVoice());
    source->Stop();
    EXPECT_EQ(State(native), AL_PLAYING);
    // One frame at 60 per second is shorter than the fade, so the gain is caught on its way down
    // from 0.4.
    engine->RunFrame(1.0 / 60.0);
    EXPECT_GT(Gain(native), 0.0f);
    EXPECT_LT(Gain(native), 0.4f);
    engine->RunFrame(engine::AudioSource::kStopFadeSeconds);
    EXPECT_EQ(State(native), AL_STOPPED);
    source->Play();
    // Fetched anew, as the second Play need not get the same OpenAL source, and before Destroy,
    // after which `source` must not be used.
    const unsigned again = Native(source->mainVoice());
    engine::Destroy(source->gameObject());
    engine->RunFrame(engine::AudioSource::kStopFadeSeconds + 0.01);
    EXPECT_EQ(State(again), AL_STOPPED);
}

// Runs frames against the wall clock: the null output plays in real time.
void PlayFor(testing_support::TestEngine& engine, double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    auto last = Clock::now();
    while (Clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const auto now = Clock::now();
        // Passes the time really measured, because a sleep can last longer than asked and engine
        // time would fall behind the device.
        engine->RunFrame(std::chrono::duration<double>(now - last).count());
        last = now;
    }
}

// A streamed clip queues about a second; the frames top it up, so it plays on
// long past that, round its loop, and still ends where it should.
TEST_F(OpenALOutputTest, AStreamedClipPlaysOnPastItsQueueAndRoundItsLoop) {
    testing_support::TempDir dir;
    const std::string path = dir.File("Music.wav");
    audio_test::WriteWav(
        path, engine::AudioClip("Music", 22050, 1, std::vector<int16_t>(22050 * 3 / 2, 3000)));
    const auto clip = std::make_shared<const engine::AudioClip>(engine::AudioClip::Load(path, 1.0));
    // 33075 frames at 22050 last 1.5 s, over the limit of 1. Without streaming, the rest would
    // test nothing.
    ASSERT_TRUE(clip->streamed());
    source->clip = clip;
    source->Play();
    const unsigned native = Native(source->mainVoice());
    PlayFor(engine, 2.5);
    EXPECT_EQ(State(native), AL_PLAYING) << "1.5 s of loop, played 2.5 s";
    ALint queued = 0;
    alGetSourcei(native, AL_BUFFERS_QUEUED, &queued);
    // After 2.5 s the queue is still full, so the frames have replaced each buffer the device used
    // up.
    EXPECT_EQ(queued, engine::OpenALOutput::kStreamBuffers);

    source->loop = false;
    // Two seconds are more than the clip's whole 1.5 s, so the current round has time to finish
    // wherever it stands.
    PlayFor(engine, 2.0);
    EXPECT_EQ(State(native), AL_STOPPED) << "without the loop it ends within its length";
}

}  // namespace
