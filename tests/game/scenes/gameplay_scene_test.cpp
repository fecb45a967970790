// The gameplay scene as launched: a run opens on the countdown, the car drives
// up the streamed road, and the views and panels work together.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>

#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/profile_keys.hpp"
#include "game/scenes/scene_index.hpp"
#include "game/vehicle/audio_manager.hpp"
#include "game/vehicle/camera_controller.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/world/road_spawner.hpp"
#include "support/headless_game.hpp"

namespace {

using namespace game;

TEST(GameplayScene, ARunOpensOnTheCountdownAndTheAutopilotDrivesUpTheRoad) {
    game::GameOptions options = testing_support::HeadlessGameOptions();
    options.autopilot = true;
    testing_support::HeadlessGame game(testing_support::HeadlessOptions(), options);
    GameManager& gm = *GameManager::Instance;
    game.engine.RunFrame();
    EXPECT_TRUE(gm.resumecounter->enabled());
    EXPECT_EQ(gm.resumecounterText->text, "3");

    game.engine.RunFrames(60 * 60);
    const PlayerController& car = *gm.playerController;
    EXPECT_TRUE(gm.gameStarted);
    EXPECT_TRUE(gm.gameplay->enabled());
    EXPECT_GT(car.distance, 1.0f) << "a minute at speed covers well over a kilometre";
    EXPECT_GT(car.highSpeed, 10.0f) << "the autopilot uses nitro";
    EXPECT_EQ(gm.speedText->text, FormatSpeed(car.currentSpeed));
    EXPECT_EQ(gm.cameraController->cameraMode, CameraController::CameraMode::TPS);
    EXPECT_FLOAT_EQ(engine::Camera::main()->farClipPlane, 1000.0f);

    // The road reaches past the far clip ahead of the camera.
    const double cameraZ = engine::Camera::main()->transform().position().z;
    double frontZ = 0.0;
    for (engine::GameObject* chunk : car.roadSpawner->roads) {
        frontZ = std::max(frontZ, chunk->transform().position().z + 100.0);
    }
    EXPECT_GT(frontZ - cameraZ, 1000.0);
    // The car stays between the rails whatever the autopilot does.
    EXPECT_LT(std::abs(car.transform().position().x), 9.5);
}

TEST(GameplayScene, ThreeHitsEndTheRunAndTheGameOverPanelFollows) {
    testing_support::HeadlessGame game;
    GameManager& gm = *GameManager::Instance;
    game.engine.RunFrames(6 * 60);
    for (int i = 0; i < 3; ++i) gm.UpdateHealth();
    EXPECT_EQ(gm.afterReasonText->text, "WRECKED!");
    game.engine.RunFrames(9 * 60);  // five seconds of revive offer, three of crashed panel
    EXPECT_TRUE(gm.gameover->enabled());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST(GameplayScene, PlayAgainBuildsAFreshRunAndThePersistentManagersCarryOn) {
    testing_support::HeadlessGame game;
    GameManager* first = GameManager::Instance;
    const engine::Ref<GameManager> firstRun(first);
    AudioManager* audio = AudioManager::Instance;
    game.engine.RunFrames(7 * 60);
    for (int i = 0; i < 3; ++i) first->UpdateHealth();
    game.engine.RunFrames(9 * 60);
    ASSERT_TRUE(first->gameover->enabled());
    first->_Restart();
    game.engine.RunFrames(4 * 60);  // the three-second loading count, then the new scene
    ASSERT_NE(GameManager::Instance, nullptr);
    EXPECT_FALSE(firstRun) << "the old run's manager went with its scene";
    EXPECT_EQ(AudioManager::Instance, audio);
    EXPECT_FALSE(GameManager::Instance->gameOver);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the new run starts time again";
    EXPECT_LT(GameManager::Instance->playerController->distance, 0.2f) << "a fresh run";
}

TEST(GameplayScene, TheOptionsSlidersSetAndStoreTheVolumesTheNextRunStartsWith) {
    testing_support::HeadlessGame game;
    game.engine.RunFrame();
    GameManager* gm = GameManager::Instance;
    const AudioManager& audio = *AudioManager::Instance;
    gm->_Pause();
    gm->_Options();
    gm->musicSlider->SetValue(0.3f);
    gm->sfxSlider->SetValue(0.6f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(ProfileKeys::Music), 0.3f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(ProfileKeys::SFX), 0.6f);
    EXPECT_FLOAT_EQ(audio.musicSource->volume, 0.3f);
    for (const engine::AudioSource* effects :
         {audio.sfxSource, audio.nosSource, audio.brakeSource}) {
        EXPECT_FLOAT_EQ(effects->volume, 0.6f);
    }

    game.engine.LoadScene(SceneIndex::kGameplay);
    game.engine.RunFrames(2);
    gm = GameManager::Instance;
    EXPECT_FLOAT_EQ(gm->musicSlider->value(), 0.3f);
    EXPECT_FLOAT_EQ(gm->sfxSlider->value(), 0.6f);
    EXPECT_FLOAT_EQ(audio.musicSource->volume, 0.3f);
    EXPECT_FLOAT_EQ(audio.sfxSource->volume, 0.6f);
}

// Each car has its own acceleration: the supercar's higher top speed comes
// sooner from a standstill, not later.
TEST(GameplayScene, ADearerCarReachesItsHigherTopSpeedSooner) {
    double secondsToTop[2] = {};
    const int cars[2] = {0, 9};
    for (int i = 0; i < 2; ++i) {
        game::GameOptions options = testing_support::HeadlessGameOptions();
        options.car = cars[i];
        testing_support::HeadlessGame game(testing_support::HeadlessOptions(), options);
        const PlayerController& car = *GameManager::Instance->playerController;
        int frames = 0;
        do {
            game.engine.RunFrame();
            ++frames;
        } while (car.currentSpeed < car.maxSpeed && frames < 60 * 20);
        secondsToTop[i] = frames / 60.0;
    }
    EXPECT_NEAR(secondsToTop[0], 6.7, 0.2);
    EXPECT_LT(secondsToTop[1], secondsToTop[0] - 1.0);
}

// The opening shot drifts for a second and a half before the chase view takes
// over; the car must be in frame all that time, not behind the camera.
TEST(GameplayScene, TheOpeningShotKeepsTheCarInFrame) {
    testing_support::HeadlessGame game;
    const PlayerController& car = *GameManager::Instance->playerController;
    const engine::Camera& camera = *engine::Camera::main();
    int frame = 0;
    for (game.engine.RunFrame(); engine::Time::timeSinceLevelLoad() < 1.5f; ++frame) {
        const engine::Vec3 toCar = engine::Vec3(
            car.transform().position() + engine::DVec3(0, 0.7, 0) - camera.transform().position());
        const engine::Vec3 forward = camera.transform().forward();
        const float depth = glm::dot(toCar, forward);
        const float across = glm::length(toCar - depth * forward);
        ASSERT_GT(depth, 0.0f) << "frame " << frame;
        // Half the vertical field of view is the tightest bound on a landscape screen.
        EXPECT_LT(across / depth, std::tan(glm::radians(camera.fieldOfView * 0.5f)))
            << "frame " << frame;
        game.engine.RunFrame();
    }
    EXPECT_GE(frame, 80);
}

}  // namespace
