// The car's continuous sounds in the whole game, heard through the device-free
// mix: releasing the brake, the steering and the nitro, and the run's end,
// fade their loops out with no step in the output. Each loop's clip is a low
// tone here, so a loop cut off mid-wave would leave a step far larger than any
// the tones make between two samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/audio_system.hpp"
#include "game/run/game_manager.hpp"
#include "game/util/audio_manager.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/vehicle/player_input.hpp"
#include "game/world/pickup_pooling.hpp"
#include "game/world/traffic_pooling.hpp"
#include "support/game/game_driver.hpp"
#include "support/headless_game.hpp"

namespace {

using namespace game;

constexpr int kRate = 44100;

std::shared_ptr<const engine::AudioClip> Tone(double hz) {
    std::vector<int16_t> samples(kRate);  // one second: whole cycles, so it loops cleanly
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(
            30000.0 * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / kRate));
    return std::make_shared<const engine::AudioClip>("tone", kRate, 1, std::move(samples));
}

TEST(LoopFades, EveryLoopStopsWithoutAStepInTheMix) {
    engine::LaunchOptions options = testing_support::HeadlessOptions();
    options.device.platform = engine::RuntimePlatform::Android;  // the buttons steer
    testing_support::HeadlessGame game(options);
    game.engine.FindObjectOfType<TrafficPooling>()->SetEnabled(false);  // an empty road
    game.engine.FindObjectOfType<PickupPooling>()->SetEnabled(false);
    engine::VoicePool& voices = engine::AudioSystem::Current()->voices();
    voices.MixInSoftware(kRate);
    AudioManager& audio = *AudioManager::Instance;
    audio.MusicVolume(0.0f);
    audio.sfxSounds.clear();       // one-shots have edges of their own
    audio.ambienceSounds.clear();  // the wind and rain go on over the game-over card
    // Whole cycles a second but not a frame, so no stop falls on a zero crossing.
    audio.engineSounds[0].clip = Tone(43.0);
    audio.nosSounds[0].clip = Tone(61.0);
    audio.brakeSounds[0].clip = Tone(71.0);
    audio.asphaltSkidSounds[0].clip = Tone(83.0);
    GameManager& gm = *GameManager::Instance;
    PlayerController& car = *gm.playerController;
    PlayerInput& input = *car.playerInput;

    // Where in the mix each loop stopped: the start of the frame it went quiet in.
    std::vector<size_t> stops;
    auto untilQuiet = [&](const engine::AudioSource& source) {
        ASSERT_TRUE(source.isPlaying());
        for (int frame = 0; source.isPlaying() && frame < 60 * 20; ++frame) game.engine.RunFrame();
        ASSERT_FALSE(source.isPlaying()) << source.clip->name();
        stops.push_back(voices.mixer()->mix().size() - kRate / 60);
        game.engine.RunFrames(30);
    };
    auto hold = [&](UIController* button, double seconds, const engine::AudioSource& source) {
        button->OnPointerDown();
        game.engine.RunFrames(static_cast<int>(seconds * 60));
        button->OnPointerUp();
        untilQuiet(source);
    };
    game.engine.RunFrame();
    audio.SFXVolume(0.5f);  // the default a first launch stores
    while (car.currentSpeed < car.minSpeed + 4.0f) game.engine.RunFrame();
    const size_t steadyFrom = voices.mixer()->mix().size();
    hold(input.brake, 0.35, *audio.brakeSource);
    hold(input.right, 0.4, *audio.asphaltSkidSource);
    car.RefillNOS();  // nitro, once lit, burns until the tank runs dry
    hold(input.nos, 0.2, *audio.nosSource);
    testing_support::Wreck(gm);  // the engine falls silent with the run
    stops.push_back(voices.mixer()->mix().size());
    game.engine.RunFrames(30);

    const std::vector<float> mix = voices.mixer()->TakeMix();
    auto largestStep = [&](size_t from, size_t to) {
        float largest = 0.0f;
        for (size_t i = from; i < to; ++i)
            largest = std::max(largest, std::fabs(mix[i] - mix[i - 1]));
        return largest;
    };
    // Engine, brake and skid all play while braking: the most the tones ever move.
    const float normal = largestStep(steadyFrom + 1, stops[0]);
    ASSERT_GT(normal, 0.0f);
    for (size_t stop : stops) {
        EXPECT_LE(largestStep(stop, stop + kRate / 10), 1.2f * normal)
            << "at " << static_cast<double>(stop) / kRate << " s";
    }
    EXPECT_LT(std::fabs(mix.back()), 1e-6f) << "nothing plays after the run's end";
}

}  // namespace
