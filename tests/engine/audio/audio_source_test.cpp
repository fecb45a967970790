// What AudioSource promises, on the device-free voices: sounds start, advance
// and end on engine time, one-shots overlap, the listener pause holds everything.
#include "engine/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio_system.hpp"
#include "support/test_engine.hpp"

using engine::AudioClip;
using engine::AudioListener;
using engine::AudioSource;

namespace {

// Every call makes a new object, so two calls with the same arguments give two different clips.
// Tests that need the same clip twice must keep the pointer. The samples are a constant level, as
// these tests look only at time and at which voices play.
std::shared_ptr<const AudioClip> Clip(double seconds, const std::string& name = "clip") {
    const int rate = 8000;
    return std::make_shared<const AudioClip>(
        name, rate, 1, std::vector<int16_t>(static_cast<size_t>(rate * seconds), 1000));
}

// A source on an engine whose audio system opens no device. Sound then moves only when a test runs
// frames or advances the audio itself, so positions can be checked without waiting.
class AudioSourceTest : public ::testing::Test {
  protected:
    AudioSourceTest() {
        audio = &engine->AddService(
            std::make_unique<engine::AudioSystem>(engine::AudioSettings{.openDevice = false}));
        object = &engine->CreateObject("speaker");
        source = &object->AddComponent<AudioSource>();
    }

    // One frame is 0.01 s: fifty of them move a sound by 0.5 s. The tolerances of 0.02 below are
    // thus two frames. Declared first, the engine outlives the pointers beneath it.
    testing_support::TestEngine engine{0.01};
    // These three are borrowed from the engine. Once a test destroys `object`, `source` must not
    // be used either.
    engine::AudioSystem* audio = nullptr;
    engine::GameObject* object = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, ANonLoopingClipPlaysForItsLengthTimesThePitch) {
    struct Case {
        float pitch;
        double playing, ended;
    };
    // Playing time is the clip's length divided by the pitch: 1 s at pitch 2 takes 0.5 s, at 0.5
    // it takes 2 s. Each case checks shortly before and shortly after that moment.
    for (const Case& c : {Case{1.0f, 0.95, 1.05}, Case{2.0f, 0.45, 0.55}, Case{0.5f, 1.9, 2.1}}) {
        SCOPED_TRACE(c.pitch);
        source->clip = Clip(1.0);
        source->pitch = c.pitch;
        source->Play();
        engine.RunSeconds(c.playing);
        EXPECT_TRUE(source->isPlaying());
        // Only the difference is run, since the engine's time carries on from the first check.
        engine.RunSeconds(c.ended - c.playing);
        EXPECT_FALSE(source->isPlaying());
    }
}

TEST_F(AudioSourceTest, ALoopingClipWrapsRoundAndKeepsPlaying) {
    source->clip = Clip(1.0);
    source->loop = true;
    source->Play();
    engine.RunSeconds(2.5);
    EXPECT_TRUE(source->isPlaying());
    // 2.5 s through a 1 s clip is two full rounds and half of a third.
    EXPECT_NEAR(source->time(), 0.5, 0.02);
}

TEST_F(AudioSourceTest, PlayRestartsFromTheStart) {
    source->clip = Clip(2.0);
    source->Play();
    engine.RunSeconds(1.2);
    source->Play();
    // The position is back at the start at once, before another frame runs.
    EXPECT_NEAR(source->time(), 0.0, 1e-6);
    // Together 2.7 s have passed, more than the clip's 2 s, so it can still be playing only if the
    // second Play really began anew.
    engine.RunSeconds(1.5);
    EXPECT_TRUE(source->isPlaying()) << "the restarted clip runs its full length";
}

TEST_F(AudioSourceTest, AssigningTheClipItHoldsDoesNotInterrupt) {
    const auto clip = Clip(2.0);
    source->clip = clip;
    source->Play();
    for (int frame = 0; frame < 50; ++frame) {
        // Game code may assign the clip every frame. The same pointer must change nothing, or the
        // sound would stop or start over each time.
        source->clip = clip;
        engine->RunFrame();
    }
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5, 0.02);
}

TEST_F(AudioSourceTest, AssigningAnotherClipOrNoneStopsTheSound) {
    for (auto replacement : {Clip(2.0, "other"), std::shared_ptr<const AudioClip>()}) {
        source->clip = Clip(2.0);
        source->Play();
        engine.RunSeconds(0.1);
        source->clip = replacement;
        // The source counts as silent as soon as the clip is replaced, while its old voice lives
        // on for the fade checked below.
        EXPECT_FALSE(source->isPlaying());
        engine->RunFrame();
        EXPECT_EQ(audio->voices().playingCount(), 1u) << "the old sound fades out";
        // One frame of the fade has already run, so a whole fade time more takes it past its end.
        engine.RunSeconds(AudioSource::kStopFadeSeconds);
        EXPECT_EQ(audio->voices().playingCount(), 0u);
    }
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheMainSound) {
    source->clip = Clip(3.0);
    source->Play();
    const auto hit = Clip(0.5);
    source->PlayOneShot(hit);
    engine.RunSeconds(0.2);
    source->PlayOneShot(hit);
    source->PlayOneShot(hit);
    // The main sound and three one-shots, two of which use the same clip at the same moment.
    EXPECT_EQ(audio->voices().playingCount(), 4u);
    // The first one-shot is now 0.6 s old and past its 0.5 s; the other two are at 0.4 s and end
    // during the next run.
    engine.RunSeconds(0.4);
    EXPECT_EQ(audio->voices().playingCount(), 3u) << "the first one-shot ended on its own";
    engine.RunSeconds(0.2);
    EXPECT_EQ(audio->voices().playingCount(), 1u);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsAloneCountAsPlayingAndPlayLeavesThemAlone) {
    source->PlayOneShot(Clip(0.5));
    EXPECT_TRUE(source->isPlaying());
    source->clip = Clip(0.1);
    // Play replaces the main sound only. At 0.3 s that 0.1 s clip is over and the 0.5 s one-shot
    // still counts; at 0.6 s both are done.
    source->Play();
    engine.RunSeconds(0.3);
    EXPECT_TRUE(source->isPlaying()) << "the one-shot outlasts the short main sound";
    engine.RunSeconds(0.3);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, TheOldestOneShotGivesWayWhenTheSourceHasTooMany) {
    const auto hit = Clip(1.0);
    source->PlayOneShot(hit);
    const engine::VoiceId first = source->oneShotVoices().front();
    // Counting from 1 up to and including the limit starts as many again as the source may hold,
    // one too many with the first.
    for (size_t i = 1; i <= AudioSource::kMaxOneShots; ++i) source->PlayOneShot(hit);
    EXPECT_EQ(source->oneShotVoices().size(), AudioSource::kMaxOneShots);
    // The serial tells one voice from another, so this shows that the front entry is now a later
    // one-shot.
    EXPECT_NE(source->oneShotVoices().front().serial, first.serial);
    engine.RunSeconds(AudioSource::kStopFadeSeconds + 0.02);
    EXPECT_FALSE(audio->voices().IsPlaying(first)) << "it fades out";
    // The fading voice has gone, and the others, each 1 s long, are still in play.
    EXPECT_EQ(audio->voices().playingCount(), AudioSource::kMaxOneShots);
}

TEST_F(AudioSourceTest, StopEndsTheMainSoundAndEveryOneShot) {
    source->clip = Clip(2.0);
    // A looping sound does not end by itself, so its silence below can come only from Stop.
    source->loop = true;
    source->Play();
    source->PlayOneShot(Clip(1.0));
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio->voices().playingCount(), 2u) << "both fade out rather than click";
    engine.RunSeconds(AudioSource::kStopFadeSeconds + 0.02);
    EXPECT_EQ(audio->voices().playingCount(), 0u);
}

TEST_F(AudioSourceTest, TheListenerPauseHoldsEverythingAndResumeCarriesOn) {
    source->clip = Clip(2.0);
    source->Play();
    engine.RunSeconds(0.5);
    AudioListener::SetPause(true);
    source->PlayOneShot(Clip(0.3));  // started while held: waits too
    engine.RunSeconds(3.0);
    EXPECT_TRUE(AudioListener::pause());
    // A held sound still counts as playing, so code that waits for a sound to finish keeps waiting
    // through the pause.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5, 0.02);
    AudioListener::SetPause(false);
    // The 0.3 s one-shot has now played 0.25 s. Had the 3 s of pause counted, it would be long
    // over; 0.1 s later it is.
    engine.RunSeconds(0.25);
    EXPECT_NEAR(source->time(), 0.75, 0.02);
    EXPECT_EQ(audio->voices().playingCount(), 2u) << "the held one-shot has not ended yet";
    engine.RunSeconds(0.1);
    EXPECT_EQ(audio->voices().playingCount(), 1u);
}

// A screen over the game holds its sound apart from the game's own pause: the
// two neither release nor report each other.
TEST_F(AudioSourceTest, ACoveredGameHoldsItsSoundWhateverTheListenerPause) {
    source->clip = Clip(5.0);
    source->Play();
    engine.RunSeconds(0.5);
    // The first round leaves the game running when the cover lifts, the second leaves it paused.
    for (const bool pausedByTheGame : {false, true}) {
        SCOPED_TRACE(pausedByTheGame);
        engine->SetCovered(true);
        AudioListener::SetPause(pausedByTheGame);
        AudioListener::SetPause(false);  // the game resumes behind the cover
        const double held = source->time();
        EXPECT_FALSE(AudioListener::pause()) << "the cover is not the game's pause";
        // Moves the voices directly by a given time, without an engine frame, so the positions can
        // be compared exactly.
        audio->Advance(1.0);
        EXPECT_DOUBLE_EQ(source->time(), held);
        // Set before the cover lifts: in the second round the game's pause alone must then go on
        // holding the sound.
        AudioListener::SetPause(pausedByTheGame);
        engine->SetCovered(false);
        audio->Advance(0.25);
        EXPECT_DOUBLE_EQ(source->time(), pausedByTheGame ? held : held + 0.25);
        // Releases the pause so that the next round starts from a running sound.
        AudioListener::SetPause(false);
    }
}

// Mute silences the sound without stopping or holding it, so unmuting comes in where the clip
// would have been.
TEST_F(AudioSourceTest, AMutedSourceKeepsTime) {
    source->clip = Clip(1.0);
    source->mute = true;
    source->Play();
    engine.RunSeconds(0.5);
    EXPECT_NEAR(source->time(), 0.5, 0.02);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheSourceReleasesItsVoices) {
    source->clip = Clip(2.0);
    source->Play();
    source->PlayOneShot(Clip(2.0));
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    engine.RunSeconds(AudioSource::kStopFadeSeconds + 0.02);
    EXPECT_EQ(audio->voices().playingCount(), 0u);

    // Enabled again, the source must play as before; then destroying its object has to let go of
    // the main sound and the one-shot just as disabling did. After that only the audio system is
    // asked, since the source is gone.
    source->SetEnabled(true);
    source->Play();
    source->PlayOneShot(Clip(2.0));
    engine::Destroy(*object);
    engine.RunSeconds(AudioSource::kStopFadeSeconds + 0.02);
    EXPECT_EQ(audio->voices().playingCount(), 0u);
}

// Covers both ways of having nothing, a null clip and an empty one, for the main sound and for
// one-shots. None may take up a voice.
TEST_F(AudioSourceTest, NothingToPlayPlaysNothing) {
    source->Play();  // no clip
    source->clip = std::make_shared<const AudioClip>();
    source->Play();
    source->PlayOneShot(nullptr);
    source->PlayOneShot(std::make_shared<const AudioClip>());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio->voices().playingCount(), 0u);
}

// This engine has no audio system. Every call must still be harmless, and the pause has nothing to
// hold, so it reads false even right after being set.
TEST(AudioSourceWithoutAudio, IsSilentAndHarmless) {
    testing_support::TestEngine engine;
    auto& source = engine->CreateObject("speaker").AddComponent<AudioSource>();
    source.clip = Clip(1.0);
    source.Play();
    source.PlayOneShot(Clip(1.0));
    AudioListener::SetPause(true);
    engine.RunSeconds(0.1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(AudioListener::pause());
}

}  // namespace
