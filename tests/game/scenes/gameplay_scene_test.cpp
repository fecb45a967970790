// The gameplay scene as launched: a run opens on the countdown, the car drives
// up the streamed road, and the views and panels work together.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "content/road/road_layout.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/base/label_formats.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/scene_index.hpp"
#include "game/run/game_manager.hpp"
#include "game/util/audio_manager.hpp"
#include "game/util/destroy_after_time.hpp"
#include "game/vehicle/camera_controller.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/vehicle/player_fx.hpp"
#include "game/vehicle/player_input.hpp"
#include "game/world/pickup.hpp"
#include "game/world/pickup_pooling.hpp"
#include "game/world/road_spawner.hpp"
#include "game/world/traffic_car.hpp"
#include "game/world/traffic_pooling.hpp"
#include "support/game/game_driver.hpp"
#include "support/headless_game.hpp"

namespace {

using namespace game;

TEST(GameplayScene, ARunOpensOnTheCountdownAndTheAutopilotDrivesUpTheRoad) {
    testing_support::HeadlessGame game(testing_support::HeadlessOptions(),
                                       testing_support::AutopilotGameOptions());
    GameManager& gm = *GameManager::Instance;
    // One frame lets the scene put up its first countdown number, before any of the count has run
    // down.
    game.engine.RunFrame();
    EXPECT_TRUE(gm.resumecounter->enabled());
    EXPECT_EQ(gm.resumecounterText->text, "3");

    // 3600 frames, a minute of simulated time that includes the countdown.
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
    for (engine::GameObject* chunk : game.engine.FindObjectOfType<RoadSpawner>()->roads) {
        // Takes the far end of the chunk furthest ahead, its position plus 100. With the camera at
        // 500, that end has to lie beyond 1500 to cover the far clip distance of 1000.
        frontZ = std::max(frontZ, chunk->transform().position().z + 100.0);
    }
    // Kept strictly above the clip distance, so the end of the road is never in view at the moment
    // checked.
    EXPECT_GT(frontZ - cameraZ, 1000.0);
    // The car stays between the rails whatever the autopilot does.
    EXPECT_LT(std::abs(car.transform().position().x), 9.5);
}

TEST(GameplayScene, ThreeHitsEndTheRunAndTheGameOverPanelFollows) {
    testing_support::GameDriver game({.scene = SceneIndex::kGameplay});
    GameManager& gm = game.run();
    game.Run(6.0);
    game.Wreck();
    EXPECT_EQ(gm.afterReasonText->text, "WRECKED!");
    // Those two waits come to eight seconds; the ninth is slack for the panels to change over.
    game.engine.RunFrames(9 * 60);  // five seconds of revive offer, three of crashed panel
    EXPECT_TRUE(gm.gameover->enabled());
    // Time stands still on the game over panel, so a restarted run has to set the scale back to 1,
    // which the next test checks.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST(GameplayScene, PlayAgainBuildsAFreshRunAndThePersistentManagersCarryOn) {
    testing_support::GameDriver game({.scene = SceneIndex::kGameplay});
    GameManager* first = &game.run();
    // The raw pointer cannot tell whether its object still exists, while the reference turns false
    // once the object is destroyed. It is taken now, while the first run is alive.
    const engine::Ref<GameManager> firstRun(first);
    AudioManager* audio = AudioManager::Instance;
    game.Run(7.0);
    game.Wreck();
    game.engine.RunFrames(9 * 60);
    ASSERT_TRUE(first->gameover->enabled());
    // The last use of the old manager: the new scene destroys it, so from here on the manager must
    // be read from Instance.
    first->_Restart();
    game.engine.RunFrames(4 * 60);  // the three-second loading count, then the new scene
    // Stops the test if the new scene has no manager, as the lines below dereference it.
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
    // Setting a slider must do two things at once: store the value in the preferences and change
    // the volume of the sources already playing.
    gm->musicSlider->SetValue(0.3f);
    gm->sfxSlider->SetValue(0.6f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(ProfileKeys::Music), 0.3f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(ProfileKeys::SFX), 0.6f);
    EXPECT_FLOAT_EQ(audio.musicSource->volume, 0.3f);
    // The effects slider governs three sources together; the music source has its own slider and
    // must keep its 0.3.
    for (const engine::AudioSource* effects :
         {audio.sfxSource, audio.nosSource, audio.brakeSource}) {
        EXPECT_FLOAT_EQ(effects->volume, 0.6f);
    }

    game.engine.LoadScene(SceneIndex::kGameplay);
    game.engine.RunFrames(2);
    // The reload replaces the manager, so the pointer is fetched again. The audio reference from
    // before the load stays in use, because the audio manager outlives the scene.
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
    // The two indices to compare; secondsToTop uses the same order, so element 0 belongs to the
    // slower car.
    const int cars[2] = {0, 9};
    for (int i = 0; i < 2; ++i) {
        game::GameOptions options = testing_support::HeadlessGameOptions();
        options.car = cars[i];
        // Declared inside the loop so that the first game is gone before the second one is built.
        testing_support::HeadlessGame game(testing_support::HeadlessOptions(), options);
        const PlayerController& car = *GameManager::Instance->playerController;
        int frames = 0;
        // Counts frames from launch, so whatever wait comes before the car moves is part of both
        // times. The limit of 1200 frames ends the loop for a car that never gets there; it would
        // be recorded as 20 seconds and fail the checks below.
        do {
            game.engine.RunFrame();
            ++frames;
        } while (car.currentSpeed < car.maxSpeed && frames < 60 * 20);
        secondsToTop[i] = frames / 60.0;
    }
    // The band of 6.5 to 6.9 seconds pins the first car's launch; the second car is held to a lead
    // of at least one second over whatever the first one took.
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
    // The frame run in the loop's opening clause gives the camera and the level clock their first
    // update before the first check.
    for (game.engine.RunFrame(); engine::Time::timeSinceLevelLoad() < 1.5f; ++frame) {
        // The positions are subtracted as doubles and only the short difference is turned into
        // floats, which keeps precision far from the origin. The point aimed at is 0.7 above the
        // car's own position.
        const engine::Vec3 toCar = engine::Vec3(
            car.transform().position() + engine::DVec3(0, 0.7, 0) - camera.transform().position());
        const engine::Vec3 forward = camera.transform().forward();
        const float depth = glm::dot(toCar, forward);
        // What remains after taking away the part along the view is the distance off its centre
        // line. For a car 5 ahead and 1 to the side, depth is 5 and across is 1; the ratio 0.2 is
        // well under 0.577, the tangent of half a 60 degree view.
        const float across = glm::length(toCar - depth * forward);
        // Checked before the ratio is used: behind the camera depth is negative, the ratio would
        // be negative too, and the test on it would pass.
        ASSERT_GT(depth, 0.0f) << "frame " << frame;
        // Half the vertical field of view is the tightest bound on a landscape screen.
        EXPECT_LT(across / depth, std::tan(glm::radians(camera.fieldOfView * 0.5f)))
            << "frame " << frame;
        game.engine.RunFrame();
    }
    // A second and a half is about 90 frames, so this guards against the loop ending early and
    // having checked next to nothing.
    EXPECT_GE(frame, 80);
}

// What a run spawns for a moment, a collected pickup's burst and a hit's,
// stays on screen through a pause and goes once it has played.
TEST(GameplayScene, SpawnedBurstsWaitOutAPauseAndGoOnceTheyHavePlayed) {
    engine::LaunchOptions launch = testing_support::HeadlessOptions();
    launch.device.systemMemoryMb = 4096;  // a phone that shows the effects
    testing_support::HeadlessGame game(launch);
    GameManager& gm = *GameManager::Instance;
    PlayerController& car = *gm.playerController;
    while (!gm.gameStarted) game.engine.RunFrame();

    Pickup& pickup = *game.engine.FindObjectOfType<PickupPooling>()->pool()[0];
    pickup.gameObject().SetActive(true);
    // Calling the handler directly spawns the burst at once, without having to steer the car onto
    // the pickup. The hit below is delivered the same way.
    pickup.OnTriggerEnter(*car.GetComponent<engine::BoxCollider>());
    TrafficCar& traffic = *game.engine.FindObjectOfType<TrafficPooling>()->pool()[0];
    // The collision is handed a pointer to this one contact and a count of 1, so the contact has
    // to stay alive until the handler returns.
    const engine::ContactPoint contact{.point = car.transform().position()};
    car.OnCollisionEnter(
        engine::Collision(*traffic.GetComponent<engine::BoxCollider>(), nullptr, {&contact, 1}));
    const PlayerFx& fx = *car.playerFxes[static_cast<size_t>(car.selectedCar())];

    struct Spawned {
        engine::Ref<engine::GameObject> copy;
        float playSeconds;
    };
    // Filled in the order pickup, then hit. The timing loop below goes through it in that order
    // and needs the shorter burst first.
    std::vector<Spawned> spawned;
    // Since fx is const, the address of its effect is a pointer to const. The pickup is viewed as
    // const as well, so both addresses have the same type and the braced list can be deduced.
    for (const engine::Prefab* effect :
         {&std::as_const(pickup).pickupEffect, &fx.collisionEffect}) {
        engine::GameObject* copy = game.engine.Find(effect->name);
        ASSERT_NE(copy, nullptr) << effect->name << " was spawned";
        const auto* system = copy->GetComponent<engine::ParticleSystem>();
        ASSERT_TRUE(system->isPlaying()) << effect->name;
        // A looping system has no end of its own, so the removal time compared below would mean
        // nothing for it.
        ASSERT_FALSE(system->loop) << effect->name;
        const auto* timer = copy->GetComponent<DestroyAfterTime>();
        ASSERT_NE(timer, nullptr) << effect->name;
        EXPECT_EQ(timer->delay, system->oneShotSeconds()) << effect->name;
        spawned.push_back({engine::Ref<engine::GameObject>(copy), system->oneShotSeconds()});
    }
    // The margin of 0.1 is what the loop below spends around the end of the first burst, 0.05 on
    // either side; with a smaller gap, its next wait would come out negative.
    ASSERT_GT(spawned[1].playSeconds, spawned[0].playSeconds + 0.1f) << "two times to tell apart";

    // Half of the shorter time, then a long pause, then the rest of each time.
    auto run = [&game](double seconds) {
        // Rounds to the nearest frame instead of cutting, so a product such as 56.9999 counts as
        // 57 frames.
        game.engine.RunFrames(static_cast<int>(std::lround(seconds * 60.0)));
    };
    const double half = spawned[0].playSeconds / 2.0;
    run(half);
    gm._Pause();
    run(10.0);
    // Ten seconds of frames go by during the pause, and both copies must still be there: the
    // removal timer may not count paused time.
    for (const Spawned& s : spawned) EXPECT_TRUE(s.copy) << "kept through the pause";
    gm._Resume();
    double played = half;
    for (const Spawned& s : spawned) {
        // The variable played holds the unpaused seconds so far. With bursts of 0.6 and 1.0
        // seconds it starts at 0.3; waiting 0.25 reaches 0.55, where the first still plays, and
        // 0.1 more reaches 0.65, where it is gone. The second then needs 0.30 to reach 0.95.
        run(s.playSeconds - 0.05 - played);
        EXPECT_TRUE(s.copy) << "still playing at " << s.playSeconds - 0.05 << " s";
        run(0.1);
        EXPECT_FALSE(s.copy) << "gone after " << s.playSeconds << " s";
        played = s.playSeconds + 0.05;
    }
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the run went on all along";
}

// The car is off at "GO!": a tap on the camera button from then on changes the view.
TEST(GameplayScene, TheCameraButtonTakesATapFromTheMomentGoShows) {
    testing_support::GameDriver game({.scene = SceneIndex::kGameplay});
    GameManager& gm = game.run();
    while (gm.resumecounterText->text != "GO!") game.Frames(1);
    // Goes through a touch on the button and not its handler, so a countdown badge that took the
    // touch for itself would make this fail.
    game.Touch(game.ButtonNamed("Camera Button"));
    EXPECT_TRUE(gm.resumecounter->enabled()) << "the badge is still up";
    EXPECT_EQ(gm.cameraController->cameraMode, CameraController::CameraMode::Top);
}

// The high view frames the car mid-picture: in either outer lane it stays on a
// phone's screen, landscape or portrait, and clear of the six hold buttons.
TEST(GameplayScene, InTheHighViewACarInAnOuterLaneIsSeenClearOfTheHoldButtons) {
    using engine::Vec2;
    using engine::Vec3;
    // Two landscape and two portrait sizes, each played in a new game, since the button layout and
    // the camera's aspect both depend on the screen.
    for (const Vec2 screen :
         {Vec2{1280, 720}, Vec2{2400, 1080}, Vec2{720, 1280}, Vec2{1080, 2400}}) {
        SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
        testing_support::GameDriver game(
            {.scene = SceneIndex::kGameplay,
             .platform = engine::RuntimePlatform::Android,
             .profile =
                 [](engine::Prefs& p) { p.SetInt(ProfileKeys::CurrentMode, GameMode::kNoDamage); },
             .screen = screen});
        GameManager& gm = game.run();
        engine::Camera& camera = *engine::Camera::main();
        camera.aspect = screen.x / screen.y;  // the renderer's job, were there one
        while (!gm.gameplay->enabled()) game.Frames(1);
        // Pressed once, before the loop: a press per lane would move the view on to another mode
        // for the second lane.
        gm._CameraButton();
        PlayerController& car = *gm.playerController;
        for (const int lane : {0, content::road::kLaneCount - 1}) {
            // Changes x alone and keeps the height and the distance along the road, so the car
            // goes on driving from where it was.
            engine::DVec3 at = car.transform().position();
            at.x = content::road::LaneCenterX(lane);
            car.transform().SetPosition(at);
            game.Run(2.5);  // the view has turned down into place
            ASSERT_EQ(gm.cameraController->cameraMode, CameraController::CameraMode::Top);
            // The car's box on the screen, in pixels from the bottom left.
            engine::UiRect seen{Vec2(1e9f), Vec2(-1e9f)};
            for (const auto* r : car.GetComponentsInChildren<engine::MeshRenderer>()) {
                const engine::Bounds b = r->bounds();
                // The three bits of the counter choose max or min for x, y and z, which gives the
                // eight corners of the box. Corner 5, binary 101, is max x, min y, max z. All
                // eight are needed, as perspective may make any of them the outermost on the
                // screen.
                for (int corner = 0; corner < 8; ++corner) {
                    const Vec3 p{corner & 1 ? b.max().x : b.min().x,
                                 corner & 2 ? b.max().y : b.min().y,
                                 corner & 4 ? b.max().z : b.min().z};
                    const Vec3 v = camera.WorldToViewportPoint(engine::DVec3(p));
                    // Viewport coordinates run from 0 to 1, so multiplying by the screen size
                    // gives pixels: 0.5 across a 1280 wide screen is 640. The rectangle starts
                    // inside out, with a huge min and a hugely negative max, so the first corner
                    // sets both ends.
                    seen.min = glm::min(seen.min, Vec2(v) * screen);
                    seen.max = glm::max(seen.max, Vec2(v) * screen);
                }
            }
            EXPECT_GE(seen.min.x, 0.0f) << "lane " << lane;
            EXPECT_LE(seen.max.x, screen.x) << "lane " << lane;
            EXPECT_GE(seen.min.y, 0.0f) << "lane " << lane;
            // Button rectangles are in canvas units while the car's box is in pixels; this factor
            // for the current screen brings the two together.
            const float scale = gm.gameplay->ScaleFactorFor(screen);
            for (UIController* hold :
                 {car.playerInput->left, car.playerInput->right, car.playerInput->nos,
                  car.playerInput->nos2, car.playerInput->brake, car.playerInput->brake2}) {
                // Buttons the current control layout does not show cannot cover the car, so they
                // are left out.
                if (!hold->gameObject().activeInHierarchy()) continue;
                const engine::UiRect r = hold->GetComponent<engine::RectTransform>()->rect();
                // Two rectangles are clear of each other when one lies wholly to a side of the
                // other on at least one axis; touching edges count as clear. A button ending at
                // 200 units with a scale of 1.5 ends at 300 pixels, so a car whose box begins at
                // 310 is clear of it.
                const bool apart = r.max.x * scale <= seen.min.x || seen.max.x <= r.min.x * scale ||
                                   r.max.y * scale <= seen.min.y || seen.max.y <= r.min.y * scale;
                EXPECT_TRUE(apart) << "lane " << lane << " under " << hold->gameObject().name();
            }
        }
    }
}

}  // namespace
