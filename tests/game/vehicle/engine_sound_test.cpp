// The car's engine sound in the whole game: its pitch follows the revs through
// every gear, and it stays silent once the run is over.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "game/run/game_manager.hpp"
#include "game/util/audio_manager.hpp"
#include "game/vehicle/audio.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/world/pickup_pooling.hpp"
#include "game/world/traffic_pooling.hpp"
#include "support/game/game_driver.hpp"
#include "support/headless_game.hpp"

namespace {

using namespace game;

struct Tuning {
    float pitchMultiplier, lowPitchMin, lowPitchMax, highPitchMultiplier;
    float (*pitch)(float revs);
};

const Tuning kTunings[] = {
    {1.0f, 1.0f, 6.0f, 0.25f, [](float revs) { return 0.25f + 1.25f * revs; }},  // the defaults
    {2.0f, 2.0f, 4.0f, 0.5f, [](float revs) { return 2.0f + 2.0f * revs; }},
    {1.0f, 8.0f, 6.0f, 0.25f, [](float) { return 1.5f; }},  // held at the upper bound
};

TEST(EngineSound, ThePitchFollowsTheRevsAndTheEngineFallsSilentWhenTheRunEnds) {
    testing_support::HeadlessGame game;
    game.engine.FindObjectOfType<TrafficPooling>()->SetEnabled(false);  // nothing to hit
    game.engine.FindObjectOfType<PickupPooling>()->SetEnabled(false);
    GameManager& gm = *GameManager::Instance;
    const PlayerController& car = *gm.playerController;
    Audio& sound = *car.GetComponent<Audio>();
    const engine::AudioSource& engine = *AudioManager::Instance->engineSource;

    // From a standstill to top speed, each tuning in turn, frame by frame.
    float lowest = 1.0f, highest = 0.0f;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        const Tuning& t = kTunings[frame % std::size(kTunings)];
        sound.pitchMultiplier = t.pitchMultiplier;
        sound.lowPitchMin = t.lowPitchMin;
        sound.lowPitchMax = t.lowPitchMax;
        sound.highPitchMultiplier = t.highPitchMultiplier;
        game.engine.RunFrame();
        lowest = std::min(lowest, car.Revs());
        highest = std::max(highest, car.Revs());
        ASSERT_NEAR(engine.pitch, t.pitch(car.Revs()), 1e-5f) << "frame " << frame;
    }
    EXPECT_LT(lowest, 0.05f) << "the drive covers the whole range of revs";
    EXPECT_GT(highest, 0.95f);
    EXPECT_TRUE(engine.isPlaying());
    EXPECT_EQ(engine.clip,
              AudioManager::Find(AudioManager::Instance->engineSounds, "Exhaust")->clip);

    ASSERT_TRUE(gm.gameStarted);
    testing_support::Wreck(gm);
    ASSERT_TRUE(gm.gameOver);
    for (int frame = 0; frame < 60 * 3; ++frame) {
        game.engine.RunFrame();
        ASSERT_EQ(engine.clip, nullptr) << "frame " << frame;
        ASSERT_FALSE(engine.isPlaying()) << "frame " << frame;
    }
}

}  // namespace
