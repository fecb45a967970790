// The screenshots under docs/ of a notched phone: a portrait one with a
// camera notch and a home bar, and a landscape one with its cutout on the
// left, each screen drawn with the phone's glass over it. Drawn in software,
// so only when asked: LANESHIFT_WRITE_DOCS=1 build/debug/tests/test_game_frontend
// --gtest_filter='PhoneShots*'
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/base/profile_keys.hpp"
#include "game/frontend/car_selection.hpp"
#include "game/modes/mode_selection.hpp"
#include "game/run/game_manager.hpp"
#include "support/doc_pictures.hpp"
#include "support/game/game_driver.hpp"

namespace {

using namespace game;
using testing_support::GameDriver;
using testing_support::PlayerSomeWayIn;

// One phone to draw: the start of its picture names, its window in pixels and the edges its glass
// takes up.
struct Phone {
    const char* prefix;
    engine::Vec2 window;
    engine::UiInsets safeArea;
};
// The 96 pixels are the notch at the top here, and the cutout on the left in the landscape phone
// below.
constexpr Phone kPortrait{"phone-portrait", {720, 1560}, {0, 96, 0, 40}};
constexpr Phone kLandscape{"phone-landscape", {1560, 720}, {96, 0, 60, 34}};

// One stop of a tour: wait, act, wait again, then take the picture. The second wait gives a panel
// time to finish easing in.
struct Step {
    double secondsBefore;
    std::function<void(GameDriver&)> action;  // may be empty
    double secondsAfter;
    const char* name;  // the picture's name after the phone's prefix; empty: none
};

using PhoneShots = testing_support::DocPictures;

// Runs all the steps in one game, so each begins on the screen the last one left, and a panel that
// is opened has to be closed by a later step.
void Play(const Phone& phone, int scene, const std::vector<Step>& steps) {
    GameDriver game({.scene = scene,
                     .platform = engine::RuntimePlatform::Android,
                     .profile = PlayerSomeWayIn,
                     .window = phone.window,
                     .safeArea = phone.safeArea});
    for (const Step& step : steps) {
        game.Run(step.secondsBefore);
        // Calling an empty std::function throws, so steps that only wait are skipped here.
        if (step.action) step.action(game);
        game.Run(step.secondsAfter);
        // Looks at the first character, so a step without a picture needs an empty string and not
        // a null pointer. "menu" on the portrait phone becomes "phone-portrait-menu.png".
        if (!*step.name) continue;
        testing_support::Shoot(game.engine, std::string(phone.prefix) + "-" + step.name + ".png");
    }
}

void FrontEndTour(const Phone& phone) {
    // Closes both the car selection and the mode selection, so that the same action can follow the
    // garage and the modes.
    auto closeAll = [](GameDriver& g) {
        g.menu()._CloseCarSelection();
        g.menu()._CloseModeSelection();
    };
    Play(phone, SceneIndex::kBoot, {{1.0, nullptr, 0.0, "boot"}});
    // The steps without a name only close a panel before the next one opens. The advertisement
    // comes last, as no step takes it away again.
    Play(phone, SceneIndex::kMainMenu,
         {
             {1.5, nullptr, 0.0, "menu"},
             {0.0, [](GameDriver& g) { g.menu()._Options(); }, 0.5, "options"},
             {0.0, [](GameDriver& g) { g.menu()._CloseOptions(); }, 0.3, ""},
             {0.0, [](GameDriver& g) { g.menu()._FreeCash(); }, 0.5, "shop"},
             {0.0, [](GameDriver& g) { g.menu()._CloseFreeCash(); }, 0.3, ""},
             {0.0, [](GameDriver& g) { g.menu()._Garage(); }, 0.8, "garage"},
             {0.0, closeAll, 0.3, ""},
             {0.0, [](GameDriver& g) { g.menu()._Play(); }, 0.6, "modes"},
             {0.0, closeAll, 0.3, ""},
             {0.0, [](GameDriver& g) { g.menu()._LevelSelection(); }, 0.6, "levels"},
             {0.0, [](GameDriver& g) { g.menu()._CloseLevelSelection(); }, 0.3, ""},
             {0.0,
              [](GameDriver& g) {
                  g.ads().Present({.network = "Unity Ads", .rewarded = true, .testAd = true});
              },
              1.0, "advertisement"},
         });
}

void RunTour(const Phone& phone) {
    auto crash = [](GameDriver& g) { g.Wreck(); };
    // Resuming is followed by 4 seconds of driving before the wreck. The last step only waits: the
    // game over picture is taken 9 seconds after the revive one, with the offer left unanswered.
    Play(phone, SceneIndex::kGameplay,
         {
             {6.0, nullptr, 0.0, "run"},
             {0.0, [](GameDriver&) { GameManager::Instance->_Pause(); }, 0.5, "pause"},
             {0.0, [](GameDriver&) { GameManager::Instance->_Resume(); }, 4.0, ""},
             {0.0, crash, 1.0, "revive"},
             {0.0, nullptr, 9.0, "gameover"},
         });
}

TEST_F(PhoneShots, APortraitPhoneWithANotchAndAHomeBar) {
    FrontEndTour(kPortrait);
    RunTour(kPortrait);
}

TEST_F(PhoneShots, ALandscapePhoneWithItsCutoutOnTheLeft) {
    FrontEndTour(kLandscape);
    RunTour(kLandscape);
}

}  // namespace
