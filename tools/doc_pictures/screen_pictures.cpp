// The screens of the game as the screen table reaches them, each from a fresh
// launch: the front end in landscape and portrait, a notched phone both ways,
// and the mode and level panels at several stages of a profile.
#include <functional>
#include <string>

#include "engine/input/input_system.hpp"
#include "game/base/profile_keys.hpp"
#include "pictures.hpp"
#include "support/game/screens.hpp"

namespace doc_pictures {

namespace {

using testing_support::GameDriver;
using testing_support::Launch;
namespace Keys = game::ProfileKeys;

struct Picture {
    std::string file;
    const char* screen;   // in the screen table
    double lead = 0.5;    // game time before the way in
    double settle = 0.0;  // game time after it, before the picture
};

// One launch setting for a group of pictures.
struct Group {
    Launch launch;
    std::vector<Picture> pictures;
    std::function<void(GameDriver&)> afterLaunch;  // may be empty
};

void Draw(Pictures& out, const Group& group) {
    for (const Picture& p : group.pictures) {
        const testing_support::Screen& screen = testing_support::ScreenNamed(p.screen);
        Launch launch = group.launch;
        launch.scene = screen.scene;
        GameDriver game(launch);
        if (group.afterLaunch) group.afterLaunch(game);
        testing_support::Reach(game, screen, p.lead);
        game.Run(p.settle);
        out.Shoot(game.engine, p.file);
    }
}

// A player with some progress, so the labels show real figures.
void Progress(engine::Prefs& p) {
    p.SetInt(Keys::FirstTime, 1);
    p.SetInt(Keys::Currency, 12450);
    p.SetFloat(Keys::TotalDistance, 86.37f);
    p.SetFloat(Keys::Music, 0.6f);
    p.SetFloat(Keys::SFX, 0.8f);
    p.SetInt(Keys::SelectedCarIndex, 3);
    EarnedBefore(p);
}

// With the frame-rate label shown, down in its corner.
void TiltChosen(engine::Prefs& p) {
    Progress(p);
    p.SetInt(Keys::ShowFps, 1);
    p.SetInt(Keys::SteeringTilt, 1);
    p.SetFloat(Keys::TiltSensitivity, 0.7f);
}

void FrontEnd(Pictures& out, const std::string& suffix, engine::Vec2 window) {
    auto file = [&](const char* name) { return name + suffix + ".png"; };
    Draw(out, {.launch = {.profile = Progress, .window = window},
               .pictures = {
                   // A later launch: the count is done and the caption reads LOADING AD...
                   {file("front-boot"), "boot", 2.3},
                   {file("front-menu"), "main menu", 1.5},
                   {file("front-options-graphics"), "options, graphics", 1.5, 0.3},
                   {file("front-options-account"), "options, account", 1.5, 0.3},
                   {file("front-shop"), "shop", 1.5, 0.3},
                   {file("front-shop-offers"), "shop, offers", 1.5, 0.3},
                   {file("front-shop-bundles"), "shop, bundles", 1.5, 0.3},
                   {file("shop-store-sheet"), "store sheet", 1.5, 0.3},
                   {file("shop-question"), "purchase question", 1.5, 0.3},
                   {file("shop-not-enough-coins"), "not enough coins", 1.5, 0.3},
                   {file("shop-locked-level"), "locked level", 1.5, 0.3},
                   {file("front-quit"), "quit question", 1.5, 0.3},
               }});
    // A phone with a tilt sensor, tilt chosen.
    Draw(out, {.launch = {.profile = TiltChosen, .window = window},
               .pictures = {{file("front-options-tilt"), "options, account", 0.5, 0.3}},
               .afterLaunch = [](GameDriver&) {
                   engine::InputSystem::Current()->accelerometer().SetPresent(true);
               }});
}

struct Phone {
    const char* prefix;
    engine::Vec2 window;
    engine::UiInsets safeArea;
};

void NotchedPhone(Pictures& out, const Phone& phone) {
    auto file = [&](const char* name) { return std::string(phone.prefix) + "-" + name + ".png"; };
    Draw(out, {.launch = {.platform = engine::RuntimePlatform::Android,
                          .profile = testing_support::PlayerSomeWayIn,
                          .window = phone.window,
                          .safeArea = phone.safeArea},
               .pictures = {
                   {file("boot"), "boot", 1.0},
                   {file("menu"), "main menu", 1.5},
                   {file("options"), "options, graphics", 1.5, 0.5},
                   {file("shop"), "shop", 1.5, 0.5},
                   {file("garage"), "garage", 1.5, 0.8},
                   {file("modes"), "modes", 1.5, 0.6},
                   {file("levels"), "levels", 1.5, 0.6},
                   {file("advertisement"), "advertisement", 1.5},
                   {file("run"), "driving"},
                   {file("pause"), "pause", 0.5, 0.5},
                   {file("revive"), "revive offer", 0.5, 1.0},
                   {file("gameover"), "game over", 0.5},
               }});
}

// The mode and level panels at a stage of the challenge.
struct Stage {
    int levelReached = 0;
    bool modesOpen = false;  // a first run has unlocked challenge and no-damage mode
    int topCar = 0;
    float totalDistance = 0.0f;
};

Launch At(const Stage& stage, engine::Vec2 window) {
    return {.profile =
                [stage](engine::Prefs& p) {
                    EarnedBefore(p);
                    p.SetInt(Keys::LevelReached, stage.levelReached);
                    p.SetInt(Keys::ModeKey(1), stage.modesOpen ? 1 : 0);
                    p.SetInt(Keys::ModeKey(2), stage.modesOpen ? 1 : 0);
                    p.SetInt(Keys::CarEqquipedKey(stage.topCar), 1);
                    p.SetFloat(Keys::TotalDistance, stage.totalDistance);
                },
            .window = window};
}

void ModesAndLevels(Pictures& out) {
    const engine::Vec2 landscape{1920, 1080};
    const engine::Vec2 portrait{1080, 1920};
    Draw(out, {.launch = At({}, landscape),
               .pictures = {{"modes-locked.png", "modes", 0.5, 0.5},
                            {"modes-traffic.png", "traffic choice", 0.5, 0.5}}});
    Draw(out, {.launch = At({.modesOpen = true, .topCar = 5, .totalDistance = 42.7f}, portrait),
               .pictures = {{"modes-portrait.png", "modes", 0.5, 0.5}}});
    Draw(out, {.launch = At({.levelReached = 2, .modesOpen = true}, landscape),
               .pictures = {{"levels-early.png", "levels", 0.5, 0.5}}});
    Draw(out, {.launch = At({.levelReached = 12, .modesOpen = true}, landscape),
               .pictures = {{"levels-late.png", "levels", 0.5, 0.5},
                            {"levels-description.png", "level description"}}});
    Draw(out, {.launch = At({.levelReached = 7, .modesOpen = true}, portrait),
               .pictures = {{"levels-portrait.png", "levels", 0.5, 0.5},
                            {"levels-description-portrait.png", "level description", 0.5, 1.0}}});
}

// The accessibility choices' effect: larger text on the menus and the game-over
// card, and the run's buttons for the left hand.
void Accessibility(Pictures& out) {
    auto textAt = [](int size) {
        return [size](engine::Prefs& p) {
            Progress(p);
            p.SetInt(Keys::TextSize, size);
        };
    };
    for (const int size : {1, 2}) {
        const std::string percent = size == 1 ? "125" : "150";
        auto file = [&](const char* name, const char* suffix = "") {
            return std::string(name) + "-text" + percent + suffix + ".png";
        };
        Draw(out, {.launch = {.profile = textAt(size), .window = {{1280, 720}}},
                   .pictures = {{file("front-menu"), "main menu", 1.5},
                                {file("front-options-graphics"), "options, graphics", 1.5, 0.3},
                                {file("front-options-account"), "options, account", 1.5, 0.3},
                                {file("levels-description"), "level description"}}});
        Draw(out, {.launch = {.profile = textAt(size), .window = {{720, 1280}}},
                   .pictures = {
                       {file("front-options-graphics", "-portrait"), "options, graphics", 1.5, 0.3},
                       {file("play-gameover", "-portrait"), "game over", 0.5}}});
    }
    auto leftHanded = [](engine::Prefs& p) {
        testing_support::PlayerSomeWayIn(p);
        p.SetInt(Keys::LeftHanded, 1);
    };
    for (const engine::Vec2 window : {engine::Vec2{1280, 720}, engine::Vec2{720, 1280}}) {
        const bool portrait = window.y > window.x;
        Draw(out,
             {.launch = {.platform = engine::RuntimePlatform::Android,
                         .profile = leftHanded,
                         .window = window},
              .pictures = {{portrait ? "play-left-handed-portrait.png" : "play-left-handed.png",
                            "driving"}}});
    }
}

}  // namespace

void ScreenPictures(Pictures& out) {
    FrontEnd(out, "", {1280, 720});
    FrontEnd(out, "-portrait", {720, 1280});
    // The shop three frames (0.05 s) into its fade, rising over the menu.
    Draw(out, {.launch = {.profile = Progress, .window = {{1280, 720}}},
               .pictures = {{"front-shop-opening.png", "shop", 1.5, 2.0 / 60.0}}});
    NotchedPhone(out, {"phone-portrait", {720, 1560}, {0, 96, 0, 40}});
    NotchedPhone(out, {"phone-landscape", {1560, 720}, {96, 0, 60, 34}});
    ModesAndLevels(out);
    Accessibility(out);
}

}  // namespace doc_pictures
