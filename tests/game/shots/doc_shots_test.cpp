// The screenshots under docs/ of the game as it plays: a scripted run drawn
// offscreen. It draws hundreds of frames in software, so it runs only when
// asked: LANESHIFT_WRITE_DOCS=1 ctest -R DocShots (writes into docs/).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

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
#include "sdk/ad_runtime.hpp"
#include "support/doc_pictures.hpp"
#include "support/game/game_driver.hpp"
#include "support/headless_game.hpp"

namespace {

using namespace game;

// Plays scripted runs offscreen and saves a picture at chosen moments. Each test builds a game,
// sets up the profile or scene where it needs to, and hands Play a list of these steps. Play takes
// them in order within the same running game: frames, action, more frames, picture. A step
// therefore starts from whatever the earlier ones left, be it the camera view, a held button or a
// wreck, and moving or removing one changes the pictures after it.
struct Shot {
    double secondsBefore;          // game time to run before the action
    std::function<void()> action;  // may be empty
    double secondsAfter;           // game time between the action and the picture
    const char* file;              // under docs/; empty: no picture
};

class DocShots : public testing_support::DocPictures {
  protected:
    static engine::LaunchOptions Options(std::optional<int> memoryMb = std::nullopt) {
        engine::LaunchOptions o = testing_support::PictureOptions();
        // Without a value the picture options keep their own memory size; only the small-phone
        // test gives one.
        if (memoryMb) o.device.systemMemoryMb = memoryMb;
        return o;
    }
    // Advertisements are off by default so that none covers a picture. The revive test asks for
    // "always", because it needs a video to watch.
    static game::GameOptions GameOptions(bool autopilot, const char* ads = "never") {
        game::GameOptions o = testing_support::HeadlessGameOptions();
        o.autopilot = autopilot;
        o.ads = ads;
        o.car = 3;
        return o;
    }

    void Play(testing_support::HeadlessGame& game, const std::vector<Shot>& shots) {
        for (const Shot& shot : shots) {
            Run(game, shot.secondsBefore);
            if (shot.action) shot.action();
            Run(game, shot.secondsAfter);
            // Tests the first character, so a step without a picture needs an empty string and not
            // a null pointer.
            if (*shot.file) testing_support::Shoot(game.engine, shot.file);
        }
    }

    static void Run(testing_support::HeadlessGame& game, double seconds) {
        // Takes 60 frames as a second and drops any fraction: 8.0 gives 480 frames, 0.6 gives 36.
        // Counting frames, not reading the game clock, lets a step end even while that clock
        // stands still.
        game.engine.RunFrames(static_cast<int>(seconds * 60.0));
    }
};

TEST_F(DocShots, ARunFromCountdownToGameOver) {
    testing_support::HeadlessGame game(Options(), GameOptions(true));
    GameManager& gm = *GameManager::Instance;
    PlayerController& car = *gm.playerController;
    // Each press moves to the next view, from tps to top to fps and back to tps, so the file names
    // below depend on the number of presses before them.
    auto camera = [&] { gm._CameraButton(); };
    // The autopilot lets go of the buttons while the script holds them.
    auto hold = [&](UIController* b, bool held) {
        // Every hold with true needs a matching false, or the autopilot stays off for the rest of
        // the run.
        car.GetComponent<Autopilot>()->SetEnabled(!held);
        held ? b->OnPointerDown() : b->OnPointerUp();
    };
    Play(game, {
                   {1.2, nullptr, 0.0, "play-countdown.png"},
                   {8.0, nullptr, 0.0, "play-tps.png"},
                   {0.0, camera, 2.0, "play-top.png"},
                   {0.0, camera, 2.0, "play-fps.png"},
                   {0.0, camera, 3.0, ""},
                   {0.0,
                    [&] {
                        car.RefillNOS();
                        // Both nitro pictures come from this one hold: the first after 0.6 s, the
                        // second a further 1.0 s on, after a change of view.
                        hold(car.playerInput->nos, true);
                    },
                    0.6, "play-nitro-tps.png"},
                   {0.0, camera, 1.0, "play-nitro-top.png"},
                   {0.0, [&] { hold(car.playerInput->nos, false); }, 0.0, ""},
                   {0.0, [&] { hold(car.playerInput->brake, true); }, 0.3, "play-brake-top.png"},
                   {0.0,
                    [&] {
                        hold(car.playerInput->brake, false);
                        // The view is top at this point, so two presses go through fps back to
                        // tps. The 2.0 s that follow, without a picture, give the camera time to
                        // get there.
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

TEST_F(DocShots, TheHighwayAtDayEveningAndNight) {
    testing_support::HeadlessGame game(Options(), GameOptions(false));
    SkyboxBlender& sky = *game.engine.FindObjectOfType<SkyboxBlender>();
    // Each ChangeSkybox call moves one sky on, so the order counts: none for day, one for evening,
    // a second for night.
    Play(game, {
                   {9.0, nullptr, 0.0, "play-road-day.png"},
                   {0.0, [&] { sky.ChangeSkybox(); }, 0.5, "play-road-evening.png"},
                   {0.0, [&] { sky.ChangeSkybox(); }, 0.5, "play-road-night.png"},
               });
}

TEST_F(DocShots, ASmallPhoneShowsNoParticlesOrTrails) {
    testing_support::HeadlessGame game(Options(2048), GameOptions(true));
    // No button is held in this test, unlike the nitro pictures above; the autopilot stays on and
    // only the refill is scripted.
    PlayerController& car = *GameManager::Instance->playerController;
    Play(game, {
                   {9.0, [&] { car.RefillNOS(); }, 0.6, "play-2048mb-nitro.png"},
               });
}

// A challenge run from a profile set to challenge mode at `level`.
void PlayLevel(testing_support::HeadlessGame& game, int level) {
    engine::PlayerPrefs::SetInt(ProfileKeys::CurrentMode, GameMode::kChallenge);
    engine::PlayerPrefs::SetInt(ProfileKeys::CurrentLevel, level);
    engine::PlayerPrefs::SetInt(ProfileKeys::LevelReached, level);
    // Loaded after the profile is written, since a run reads its set-up while it is built. The
    // load replaces the scene's objects, so callers fetch GameManager::Instance after this call
    // and not before.
    game.engine.LoadSceneNow(2);
}

TEST_F(DocShots, ChallengeLevels) {
    {
        // Each block owns its game, which is destroyed at the closing brace before the next one is
        // built. References into a run must not outlive their block.
        testing_support::HeadlessGame game(Options(), GameOptions(false));
        PlayLevel(game, 1);
        GameManager& gm = *GameManager::Instance;
        PlayerController& car = *gm.playerController;
        auto* stars = gm.challenges->GetComponent<Challenges>()->starPickup;
        // A star just ahead in the car's lane, and one already collected.
        auto placeStar = [&] {
            engine::Transform& star = stars->GetComponent<PickupPooling>()->pool()[0]->transform();
            // The picture follows 0.3 s later, and the car would have to cover about 127 m a
            // second to have passed the star by then.
            star.SetPosition(car.transform().position() + engine::DVec3(0.0, 0.0, 38.0));
            car.CollectStar();
        };
        Play(game, {{7.0, placeStar, 0.3, "play-challenge-stars.png"}});
    }
    {
        testing_support::HeadlessGame game(Options(), GameOptions(false));
        PlayLevel(game, 2);
        GameManager& gm = *GameManager::Instance;
        PlayerController& car = *gm.playerController;
        const double finishZ =
            gm.challenges->GetComponent<Challenges>()->finishLine->transform().position().z;
        // The distance is matched to the times below. At 40 m a second the car covers 88 m in 2.2
        // s, 22 m short of the line, and 124 m after 0.9 s more, which is past it. A change in the
        // car's speed may call for another distance.
        auto nearTheLine = [&] { car.transform().SetPosition({1.75, 0.0, finishZ - 110.0}); };
        Play(game, {
                       {8.0, nearTheLine, 2.2, "play-challenge-race.png"},
                       {0.0, nullptr, 0.9, "play-level-completed.png"},
                       {0.0, nullptr, 3.5, "play-level-completed-gameover.png"},
                   });
    }
    {
        testing_support::HeadlessGame game(Options(), GameOptions(true));
        PlayLevel(game, 7);
        GameManager& gm = *GameManager::Instance;
        auto threeHits = [&] { testing_support::Wreck(gm); };
        // The failed-level picture comes 5.6 s after the wreck, close to the 5.5 s (1.0 + 4.5) at
        // which the first test takes its crashed picture.
        Play(game, {
                       {14.0, nullptr, 0.0, "play-challenge-closecalls.png"},
                       {0.0, threeHits, 5.6, "play-level-failed.png"},
                   });
    }
}

// The revive offer counting, the video it offers, and the run going on after it.
TEST_F(DocShots, ARunRevivedByAWatchedVideo) {
    testing_support::HeadlessGame game(Options(), GameOptions(true, "always"));
    GameManager& gm = *GameManager::Instance;
    sdk::AdOverlay& overlay = sdk::AdRuntime::Current().overlay();
    // Runs its own frames until the countdown ends, on top of those Play counts, so the step does
    // not depend on the length of the video.
    auto watch = [&] {
        while (!overlay.countdownDone()) game.engine.RunFrame();
        overlay.Close();
    };
    Play(game,
         {
             {9.0,
              [&] {
                  // An advertisement may already be up after nine seconds; it is closed first so
                  // that it does not cover the revive offer.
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
TEST_F(DocShots, DenseTrafficQueuesBehindASlowLorry) {
    testing_support::HeadlessGame game(Options(), GameOptions(false));
    GameManager& gm = *GameManager::Instance;
    PlayerController& car = *gm.playerController;
    auto queue = [&] {
        // A separate vector, so sorting it leaves the pool's own order alone.
        std::vector<TrafficCar*> cars = game.engine.FindObjectOfType<TrafficPooling>()->pool();
        std::ranges::sort(cars, {}, &TrafficCar::cruisingSpeed);
        const engine::DVec3 player = car.transform().position();
        // Picks the lane beside the player, 3.5 m away, stepping left only from the right-hand
        // side: 5.25 gives 1.75, and 1.75 gives 5.25.
        const double x = player.x > 3.0 ? player.x - 3.5 : player.x + 3.5;
        // The slowest in front, the fastest behind it, each well within reach.
        const double gaps[] = {70.0, 52.0, 40.0, 29.0, 18.0};
        for (size_t i = 0; i < std::size(gaps); ++i) {
            // Index 0 is the slowest; after it the list is read from its fast end. A pool of 20
            // gives 0, 19, 18, 17, 16. At least five cars are needed, or the last index comes
            // round to the slowest again.
            TrafficCar& c = *cars[i == 0 ? 0 : cars.size() - i];
            // A pooled car may be switched off, and would then be missing from the queue.
            c.gameObject().SetActive(true);
            c.transform().SetPosition({x, c.transform().position().y, player.z + gaps[i]});
        }
        // Held to the end of the test, so the player does not drive past the queue during the 3.0
        // s before the picture.
        car.playerInput->brake->OnPointerDown();  // down to the slowest the car goes
    };
    Play(game, {
                   {6.0, queue, 3.0, "play-traffic-queue.png"},
               });
}

// Steering by tilt, from a scripted sensor: the arrow buttons are gone and
// the car leans into a lane change; landscape and portrait.
TEST_F(DocShots, ARunSteeredByTilt) {
    for (const engine::Vec2 window : {engine::Vec2{1280, 720}, engine::Vec2{720, 1280}}) {
        engine::LaunchOptions o =
            testing_support::PictureOptions(static_cast<int>(window.x), static_cast<int>(window.y));
        std::string error;
        // Level until 5.6 s, then 22 degrees to the left. The picture at 6.0 s falls 0.4 s, or 24
        // frames, into the lane change, while the car still leans.
        o.tilt = engine::TiltScript::Parse("0:0,5.6:-22", &error);
        testing_support::HeadlessGame game(o, GameOptions(false));
        // Written once the game exists and before Play runs its first frame, so the whole scripted
        // run is steered by tilt.
        engine::PlayerPrefs::SetInt(ProfileKeys::SteeringTilt, 1);
        Play(game, {{6.0, nullptr, 0.0,
                     window.x > window.y ? "play-tilt.png" : "play-tilt-portrait.png"}});
    }
}

}  // namespace
