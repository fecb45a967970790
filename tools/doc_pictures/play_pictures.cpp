// Runs as they play, drawn offscreen from scripted launches: the camera
// views, nitro and braking, the time of day, a small phone, challenge levels,
// a revive by a watched video, traffic queueing and tilt steering.
#include <algorithm>
#include <functional>

#include "content/road/road_layout.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "game/autopilot/autopilot.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/profile_keys.hpp"
#include "game/modes/challenges.hpp"
#include "game/run/game_manager.hpp"
#include "game/vehicle/camera_controller.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/vehicle/player_input.hpp"
#include "game/world/pickup.hpp"
#include "game/world/pickup_pooling.hpp"
#include "game/world/skybox_blender.hpp"
#include "game/world/traffic_car.hpp"
#include "game/world/traffic_pooling.hpp"
#include "pictures.hpp"
#include "sdk/ad_runtime.hpp"
#include "support/game/game_driver.hpp"

namespace doc_pictures {

namespace {

using namespace game;
using testing_support::GameDriver;
using testing_support::Launch;

struct Shot {
    double secondsBefore;          // game time to run before the action
    std::function<void()> action;  // may be empty
    double secondsAfter;           // game time between the action and the picture
    const char* file;              // under docs/; empty: no picture
};

// A run in the car the pictures show, on a 1280 x 720 window.
Launch ARun(bool autopilot, const char* ads = "never", int memoryMb = 4096) {
    return {.scene = SceneIndex::kGameplay,
            .ads = ads,
            .memoryMb = memoryMb,
            .autopilot = autopilot,
            .car = 3,
            .window = {{1280, 720}}};
}

// Whole frames of game time, the part of a frame left over dropped.
void Run(GameDriver& game, double seconds) {
    game.engine.RunFrames(static_cast<int>(seconds * 60.0));
}

void Play(Pictures& out, GameDriver& game, const std::vector<Shot>& shots) {
    for (const Shot& shot : shots) {
        Run(game, shot.secondsBefore);
        if (shot.action) shot.action();
        Run(game, shot.secondsAfter);
        if (*shot.file) out.Shoot(game.engine, shot.file);
    }
}

void ARunFromCountdownToGameOver(Pictures& out) {
    GameDriver game(ARun(true));
    GameManager& gm = *GameManager::Instance;
    PlayerController& car = *gm.playerController;
    auto camera = [&] { gm._CameraButton(); };
    // The autopilot lets go of the buttons while the script holds them.
    auto hold = [&](UIController* b, bool held) {
        car.GetComponent<Autopilot>()->SetEnabled(!held);
        held ? b->OnPointerDown() : b->OnPointerUp();
    };
    Play(out, game,
         {
             {1.2, nullptr, 0.0, "play-countdown.png"},
             {8.0, nullptr, 0.0, "play-tps.png"},
             {0.0, camera, 2.0, "play-top.png"},
             {0.0, camera, 2.0, "play-fps.png"},
             {0.0, camera, 3.0, ""},
             {0.0,
              [&] {
                  car.RefillNOS();
                  hold(car.playerInput->nos, true);
              },
              0.6, "play-nitro-tps.png"},
             {0.0, camera, 1.0, "play-nitro-top.png"},
             {0.0, [&] { hold(car.playerInput->nos, false); }, 0.0, ""},
             {0.0, [&] { hold(car.playerInput->brake, true); }, 0.3, "play-brake-top.png"},
             {0.0,
              [&] {
                  hold(car.playerInput->brake, false);
                  camera();
                  camera();
              },
              2.0, ""},
             {0.0, [&] { hold(car.playerInput->brake, true); }, 0.3, "play-brake-tps.png"},
             {0.0, [&] { hold(car.playerInput->brake, false); }, 1.0, ""},
             {0.0, [&] { testing_support::Wreck(gm); }, 1.0, "play-revive.png"},
             {0.0, nullptr, 4.5, "play-crashed.png"},
             {0.0, nullptr, 3.5, "play-gameover.png"},
         });
}

void TheHighwayAtDayEveningAndNight(Pictures& out) {
    GameDriver game(ARun(false));
    SkyboxBlender& sky = *game.engine.FindObjectOfType<SkyboxBlender>();
    Play(out, game,
         {
             {9.0, nullptr, 0.0, "play-road-day.png"},
             {0.0, [&] { sky.ChangeSkybox(); }, 0.5, "play-road-evening.png"},
             {0.0, [&] { sky.ChangeSkybox(); }, 0.5, "play-road-night.png"},
         });
}

void ASmallPhoneShowsNoParticlesOrTrails(Pictures& out) {
    GameDriver game(ARun(true, "never", 2048));
    PlayerController& car = *GameManager::Instance->playerController;
    Play(out, game,
         {
             {9.0, [&] { car.RefillNOS(); }, 0.6, "play-2048mb-nitro.png"},
         });
}

// A challenge run from a profile set to challenge mode at `level`.
void PlayLevel(GameDriver& game, int level) {
    engine::PlayerPrefs::SetInt(ProfileKeys::CurrentMode, GameMode::kChallenge);
    engine::PlayerPrefs::SetInt(ProfileKeys::CurrentLevel, level);
    engine::PlayerPrefs::SetInt(ProfileKeys::LevelReached, level);
    game.engine.LoadSceneNow(2);
}

void ChallengeLevels(Pictures& out) {
    {
        GameDriver game(ARun(false));
        PlayLevel(game, 1);
        GameManager& gm = *GameManager::Instance;
        PlayerController& car = *gm.playerController;
        auto* stars = gm.challenges->GetComponent<Challenges>()->starPickup;
        // A star just ahead in the car's lane, and one already collected.
        auto placeStar = [&] {
            engine::Transform& star = stars->GetComponent<PickupPooling>()->pool()[0]->transform();
            star.SetPosition(car.transform().position() + engine::DVec3(0.0, 0.0, 38.0));
            car.CollectStar();
        };
        Play(out, game, {{7.0, placeStar, 0.3, "play-challenge-stars.png"}});
    }
    {
        GameDriver game(ARun(false));
        PlayLevel(game, 2);
        GameManager& gm = *GameManager::Instance;
        PlayerController& car = *gm.playerController;
        const double finishZ =
            gm.challenges->GetComponent<Challenges>()->finishLine->transform().position().z;
        auto nearTheLine = [&] { car.transform().SetPosition({1.75, 0.0, finishZ - 110.0}); };
        Play(out, game,
             {
                 {8.0, nearTheLine, 2.2, "play-challenge-race.png"},
                 {0.0, nullptr, 0.9, "play-level-completed.png"},
                 {0.0, nullptr, 3.5, "play-level-completed-gameover.png"},
             });
    }
    {
        GameDriver game(ARun(true));
        PlayLevel(game, 7);
        GameManager& gm = *GameManager::Instance;
        auto threeHits = [&] { testing_support::Wreck(gm); };
        Play(out, game,
             {
                 {14.0, nullptr, 0.0, "play-challenge-closecalls.png"},
                 {0.0, threeHits, 5.6, "play-level-failed.png"},
             });
    }
}

// The revive offer counting, the video it offers, and the run going on after it.
void ARunRevivedByAWatchedVideo(Pictures& out) {
    GameDriver game(ARun(true, "always"));
    GameManager& gm = *GameManager::Instance;
    sdk::AdOverlay& overlay = sdk::AdRuntime::Current().overlay();
    // The autopilot closes the video itself once its countdown allows.
    auto watch = [&] {
        while (overlay.showing() && !overlay.countdownDone()) game.engine.RunFrame();
        if (overlay.showing()) overlay.Close();
    };
    Play(out, game,
         {
             {9.0,
              [&] {
                  if (overlay.showing()) overlay.Close();
                  testing_support::Wreck(gm);
              },
              2.2, "play-revive-counting.png"},
             {0.0, [&] { gm.revive->GetComponentInChildren<engine::Button>()->onClick.Invoke(); },
              1.0, "play-revive-video.png"},
             {0.0, watch, 1.5, "play-revived.png"},
         });
}

// Cars held up by the slowest vehicle in a lane queue behind it at its speed.
void DenseTrafficQueuesBehindASlowLorry(Pictures& out) {
    GameDriver game(ARun(false));
    GameManager& gm = *GameManager::Instance;
    PlayerController& car = *gm.playerController;
    auto queue = [&] {
        std::vector<TrafficCar*> cars = game.engine.FindObjectOfType<TrafficPooling>()->pool();
        std::ranges::sort(cars, {}, &TrafficCar::cruisingSpeed);
        const engine::DVec3 player = car.transform().position();
        const double x = player.x > 3.0 ? player.x - 3.5 : player.x + 3.5;
        // The slowest in front, the fastest behind it, each well within reach.
        const double gaps[] = {70.0, 52.0, 40.0, 29.0, 18.0};
        for (size_t i = 0; i < std::size(gaps); ++i) {
            TrafficCar& c = *cars[i == 0 ? 0 : cars.size() - i];
            c.gameObject().SetActive(true);
            c.transform().SetPosition({x, c.transform().position().y, player.z + gaps[i]});
        }
        car.playerInput->brake->OnPointerDown();  // down to the slowest the car goes
    };
    Play(out, game,
         {
             {6.0, queue, 3.0, "play-traffic-queue.png"},
         });
}

// Steering by tilt, from a scripted sensor: the arrow buttons are gone and
// the car leans into a lane change; landscape and portrait.
void ARunSteeredByTilt(Pictures& out) {
    for (const engine::Vec2 window : {engine::Vec2{1280, 720}, engine::Vec2{720, 1280}}) {
        std::string error;
        Launch launch = ARun(false);
        launch.window = window;
        launch.tilt = engine::TiltScript::Parse("0:0,5.6:-22", &error);
        GameDriver game(launch);
        engine::PlayerPrefs::SetInt(ProfileKeys::SteeringTilt, 1);
        Play(out, game,
             {{6.0, nullptr, 0.0,
               window.x > window.y ? "play-tilt.png" : "play-tilt-portrait.png"}});
    }
}

// A phone's run in the high view with the car in an outer lane, the right one
// in landscape and the left in portrait: it sits clear of the hold buttons.
void TheHighViewInAnOuterLane(Pictures& out) {
    for (const engine::Vec2 window : {engine::Vec2{1280, 720}, engine::Vec2{720, 1280}}) {
        const bool landscape = window.x > window.y;
        Launch launch = ARun(false);
        launch.window = window;
        launch.platform = engine::RuntimePlatform::Android;
        GameDriver game(launch);
        GameManager& gm = *GameManager::Instance;
        PlayerController& car = *gm.playerController;
        Play(out, game,
             {{5.0,
               [&] {
                   gm._CameraButton();
                   engine::DVec3 at = car.transform().position();
                   at.x = content::road::LaneCenterX(landscape ? content::road::kLaneCount - 1 : 0);
                   car.transform().SetPosition(at);
               },
               2.5, landscape ? "play-top-outer-lane.png" : "play-top-outer-lane-portrait.png"}});
    }
}

}  // namespace

void PlayPictures(Pictures& out) {
    ARunFromCountdownToGameOver(out);
    TheHighwayAtDayEveningAndNight(out);
    ASmallPhoneShowsNoParticlesOrTrails(out);
    ChallengeLevels(out);
    ARunRevivedByAWatchedVideo(out);
    DenseTrafficQueuesBehindASlowLorry(out);
    ARunSteeredByTilt(out);
    TheHighViewInAnOuterLane(out);
}

}  // namespace doc_pictures
