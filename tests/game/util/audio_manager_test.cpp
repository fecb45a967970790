// Sound look-ups by name, the continuous channels and the volume caps.
#include "game/util/audio_manager.hpp"

#include <gtest/gtest.h>

#include <set>

#include "engine/audio/audio_system.hpp"
#include "support/test_engine.hpp"

using namespace game;

namespace {

// An AudioManager runs on an audio system without an output device, and the tests check which
// source plays which clip, from what position and at what volume and pitch. SetUp registers two
// scenes that each build a manager and loads the first, so manager is ready when a test begins,
// while second stays null until scene 1 loads. Build fills the sound tables with clips from Tone,
// which makes a mono clip of constant level: 2 seconds at 8000 samples a second give 16000
// samples. Tests run frames to let playback advance.
std::shared_ptr<const engine::AudioClip> Tone(const std::string& name, float seconds = 2.0f) {
    const int rate = 8000;
    std::vector<int16_t> samples(static_cast<size_t>(rate * seconds), 1000);
    return std::make_shared<engine::AudioClip>(name, rate, 1, std::move(samples));
}

class AudioManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        audio = &engine->AddService(
            std::make_unique<engine::AudioSystem>(engine::AudioSettings{.openDevice = false}));
        // The audio system is added before any scene loads, as loading scene 0 already builds a
        // manager with its sources.
        engine->RegisterScene(0, [this] { manager = &Build("AudioManager"); });
        engine->RegisterScene(1, [this] { second = &Build("AnotherAudioManager"); });
        engine->LoadSceneNow(0);
    }

    AudioManager& Build(const std::string& name) {
        engine::GameObject& o = engine::CreateObject(name);
        auto& m = o.AddComponent<AudioManager>();
        // Two entries share one name but hold different clips, so a look-up that took the last
        // match would show.
        m.musicSounds = {{"Gameplay", gameplay}, {"Gameplay", Tone("second copy")}};
        m.sfxSounds = {{"Hit0", Tone("Hit0", 0.5f)}, {"Gear", Tone("Gear", 0.5f)}};
        m.engineSounds = {{"Exhaust", Tone("Exhaust")}};
        m.asphaltSkidSounds = {{"AsphaltSkid", Tone("AsphaltSkid")}};
        m.nosSounds = {{"NitroLoop", Tone("NitroLoop")}};
        m.brakeSounds = {{"Brake", Tone("Brake")}};
        // The loop runs over the addresses of the manager's pointers so that it can fill them in,
        // giving each channel a source of its own.
        for (engine::AudioSource** s : {&m.musicSource, &m.sfxSource, &m.nosSource, &m.brakeSource,
                                        &m.engineSource, &m.asphaltSkidSource}) {
            *s = &o.AddComponent<engine::AudioSource>();
        }
        // One looping source is added per ambience sound, in the same order, which is why a test
        // can read source 0 as the rain and source 1 as the sea.
        m.ambienceSounds = {{"RainLoop", Tone("RainLoop")}, {"SeaLoop", Tone("SeaLoop")}};
        for (size_t i = 0; i < m.ambienceSounds.size(); ++i) {
            m.ambienceSources.push_back(&o.AddComponent<engine::AudioSource>());
            m.ambienceSources.back()->loop = true;
        }
        return m;
    }

    testing_support::TestEngine engine;
    engine::AudioSystem* audio = nullptr;
    AudioManager* manager = nullptr;
    AudioManager* second = nullptr;
    // Sixty seconds is longer than any test here plays music, so the piece cannot end by itself.
    // As a member initialiser it is ready before SetUp calls Build.
    std::shared_ptr<const engine::AudioClip> gameplay = Tone("Gameplay", 60.0f);
};

TEST_F(AudioManagerTest, NamesAreExactAndTheFirstEntryWins) {
    // Two spellings differ from Hit0 in case alone and the third name is unknown. The source
    // staying silent shows that all three were ignored.
    manager->PlaySFX("hit0");
    manager->PlaySFX("HIT0");
    manager->PlaySFX("Nope");
    EXPECT_FALSE(manager->sfxSource->isPlaying());
    manager->PlayMusic("Gameplay");
    EXPECT_EQ(manager->musicSource->clip, gameplay);
}

TEST_F(AudioManagerTest, PlayMusicRestartsTheSamePiece) {
    manager->PlayMusic("Gameplay");
    engine.RunSeconds(1.0);
    EXPECT_GT(manager->musicSource->time(), 0.9f);
    manager->PlayMusic("Gameplay");
    // The limit is shorter than one frame at 60 a second, so the position must be back at the
    // start, not merely lower.
    EXPECT_LT(manager->musicSource->time(), 0.01f);
}

TEST_F(AudioManagerTest, MusicThatLoadsOnPlayHoldsOnlyThePiecePlaying) {
    int loads = 0;
    // Makes one loader per piece. The name is copied into the loader, as it is called later, while
    // loads is held by reference so that both loaders add to one count.
    const auto loader = [&loads](const std::string& name) {
        return [&loads, name] {
            ++loads;
            return Tone(name);
        };
    };
    // The clips start out null; the function in the third place supplies one when the piece is
    // first played.
    manager->musicSounds = {{"MainMenu", nullptr, loader("MainMenu")},
                            {"Gameplay", nullptr, loader("Gameplay")}};
    std::vector<Sound>& music = manager->musicSounds;
    EXPECT_EQ(loads, 0);
    manager->PlayMusic("MainMenu");
    manager->PlayMusic("MainMenu");  // restarts the piece it already holds
    EXPECT_EQ(loads, 1);
    ASSERT_TRUE(music[0].clip);
    EXPECT_EQ(manager->musicSource->clip, music[0].clip);
    EXPECT_TRUE(manager->musicSource->isPlaying());

    // A weak pointer watches the clip without keeping it alive, so expiry proves that the last
    // owner let go.
    const std::weak_ptr<const engine::AudioClip> menuPiece = music[0].clip;
    manager->PlayMusic("Gameplay");
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(manager->musicSource->clip->name(), "Gameplay");
    EXPECT_FALSE(music[0].clip);
    engine.RunSeconds(0.1);            // the stopped piece's fade-out
    EXPECT_TRUE(menuPiece.expired());  // nothing else holds it
}

TEST_F(AudioManagerTest, TwoOneShotsInOneFrameBothSound) {
    manager->PlaySFX("Hit0");
    manager->PlaySFX("Gear");
    // Both effects go through the same channel, so a count of two shows that the second did not
    // cut off the first.
    EXPECT_EQ(audio->voices().playingCount(), 2u);
}

TEST_F(AudioManagerTest, PlaySoundGoesThroughTheManagerAndIsSilentWithoutOne) {
    PlaySound("Gear");
    EXPECT_EQ(audio->voices().playingCount(), 1u);
    engine::Destroy(manager->gameObject());
    // The frame lets the destruction be carried out, and the manager clear Instance, before the
    // check.
    engine->RunFrame();
    ASSERT_EQ(AudioManager::Instance, nullptr);
    PlaySound("Gear");  // a scene built without the boot scene's manager
}

TEST_F(AudioManagerTest, ContinuousChannelsDoNotRestartWhenCalledEveryFrame) {
    for (int frame = 0; frame < 60; ++frame) {
        manager->PlayEngineSound("Exhaust");
        manager->PlayNosSound("NitroLoop");
        engine->RunFrame();
    }
    // Sixty frames make one second. A restart on each call would leave the position near zero, and
    // the 2 second clips are too short of their end to have wrapped.
    EXPECT_NEAR(manager->engineSource->time(), 1.0f, 0.05f);
    EXPECT_NEAR(manager->nosSource->time(), 1.0f, 0.05f);
}

TEST_F(AudioManagerTest, EachSkidStartsAtAnotherPitchAndKeepsItWhileItLasts) {
    // A set drops equal values, so three entries at the end mean three different pitches.
    std::set<float> pitches;
    for (int slide = 0; slide < 3; ++slide) {
        manager->PlayAsphaltSkidSound("AsphaltSkid");
        const float pitch = manager->asphaltSkidSource->pitch;
        pitches.insert(pitch);
        for (int frame = 0; frame < 10; ++frame) {
            manager->PlayAsphaltSkidSound("AsphaltSkid");
            engine->RunFrame();
        }
        EXPECT_FLOAT_EQ(manager->asphaltSkidSource->pitch, pitch) << "a slide keeps its pitch";
        // Stopping the source ends the slide; the next call then starts a new one and picks a new
        // pitch.
        manager->asphaltSkidSource->Stop();
    }
    EXPECT_EQ(pitches.size(), 3u);
}

TEST_F(AudioManagerTest, EngineAndSkidVolumesAreCapped) {
    // Each row gives the effects volume and the results, which are the smaller of that volume and
    // the channel's cap, 0.15 for the engine and 0.25 for the skid. At 0.2 the engine stays at
    // 0.15 while the skid follows to 0.2; at 0.1 neither cap matters.
    const struct {
        float sfxVolume;
        float engine;
        float skid;
    } cases[] = {{1.0f, 0.15f, 0.25f}, {0.2f, 0.15f, 0.2f}, {0.1f, 0.1f, 0.1f}};
    for (const auto& c : cases) {
        manager->SFXVolume(c.sfxVolume);
        manager->PlayEngineSound("Exhaust");
        manager->PlayAsphaltSkidSound("AsphaltSkid");
        EXPECT_FLOAT_EQ(manager->engineSource->volume, c.engine) << c.sfxVolume;
        EXPECT_FLOAT_EQ(manager->asphaltSkidSource->volume, c.skid) << c.sfxVolume;
        // The brake channel has no cap and takes the volume from SFXVolume without being played.
        EXPECT_FLOAT_EQ(manager->brakeSource->volume, c.sfxVolume);
    }
    manager->MusicVolume(0.3f);
    EXPECT_FLOAT_EQ(manager->musicSource->volume, 0.3f);
}

TEST_F(AudioManagerTest, SecondManagerInTheNextSceneRemovesItselfAndTheFirstPlaysOn) {
    manager->PlayMusic("Gameplay");
    engine->LoadScene(1);
    engine.RunSeconds(0.5);
    EXPECT_EQ(AudioManager::Instance, manager);
    // The copy is looked up by name and not through second, whose object is gone by now.
    EXPECT_EQ(engine->Find("AnotherAudioManager"), nullptr) << "the copy removed its own object";
    EXPECT_TRUE(manager->musicSource->isPlaying());
}

}  // namespace

TEST_F(AudioManagerTest, AmbienceLayersSoundTogetherUnderTheEngineAndStopAtNoLevel) {
    manager->SFXVolume(1.0f);
    for (int frame = 0; frame < 60; ++frame) {
        manager->PlayAmbience("RainLoop", 1.0f);
        manager->PlayAmbience("SeaLoop", 0.5f, 0.9f);
        manager->PlayAmbience("Nope", 1.0f);
        engine->RunFrame();
    }
    engine::AudioSource& rain = *manager->ambienceSources[0];
    engine::AudioSource& sea = *manager->ambienceSources[1];
    EXPECT_NEAR(rain.time(), 1.0f, 0.05f);  // not restarted by each frame's call
    EXPECT_TRUE(sea.isPlaying());
    EXPECT_FLOAT_EQ(rain.volume, AudioManager::kAmbienceVolumeCap);
    EXPECT_LT(rain.volume, AudioManager::kEngineVolumeCap);
    // A layer's level scales the cap, so half level gives half the cap.
    EXPECT_FLOAT_EQ(sea.volume, 0.5f * AudioManager::kAmbienceVolumeCap);
    EXPECT_FLOAT_EQ(sea.pitch, 0.9f);
    manager->SFXVolume(0.04f);  // below the cap the effects' volume rules
    manager->PlayAmbience("SeaLoop", 0.5f);
    // The level now scales the effects volume: 0.5 times 0.04 is 0.02.
    EXPECT_FLOAT_EQ(sea.volume, 0.02f);
    // Level zero stops this one layer and leaves the sea playing.
    manager->PlayAmbience("RainLoop", 0.0f);
    EXPECT_FALSE(rain.isPlaying());
    EXPECT_TRUE(sea.isPlaying());
    manager->StopAmbience();
    EXPECT_FALSE(sea.isPlaying());
}
