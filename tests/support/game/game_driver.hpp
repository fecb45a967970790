#pragma once
// The whole game headless, driven as a player would: launched at a scene with
// a profile written before anything reads it, buttons tapped by name or
// label, the back key, a wrecked run, the panel on screen and the sounds
// played. A missing button or panel throws, naming what was asked for.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/launch_options.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/scene_index.hpp"
#include "game/frontend/main_menu_manager.hpp"
#include "game/run/game_manager.hpp"
#include "game/util/audio_manager.hpp"
#include "sdk/ad_runtime.hpp"
#include "support/headless_game.hpp"

namespace testing_support {

struct Launch {
    int scene = game::SceneIndex::kBoot;
    const char* ads = "never";
    engine::RuntimePlatform platform = engine::RuntimePlatform::Desktop;
    int memoryMb = 4096;
    bool autopilot = false;
    std::optional<int> car;      // as --car
    bool fromPreloader = false;  // the process-wide flag as an earlier boot left it
    std::function<void(engine::Prefs&)> profile;  // written before the first scene
    std::optional<std::string> profileFile;       // a profile on disk; else in memory
    // An offscreen window of this size and a renderer, for pictures.
    std::optional<engine::Vec2> window;
    // Without a window: the screen size the device reports.
    std::optional<engine::Vec2> screen;
    std::optional<engine::UiInsets> safeArea;  // emulated, as --safe-area does
    std::optional<engine::TiltScript> tilt;    // a scripted accelerometer
    const char* place = nullptr;               // as --place
    const char* weather = nullptr;             // as --weather
};

// A player some way in, so every panel has figures and choices to show.
void PlayerSomeWayIn(engine::Prefs& p);

class GameDriver : public HeadlessGame {
  public:
    explicit GameDriver(const Launch& launch = Launch());

    // Frames of 1/60 s; each notes the sound effects that started in it.
    void Frames(int count);
    void Run(double seconds);

    engine::Prefs& prefs();
    engine::Device& device();
    sdk::AdOverlay& ads();
    game::MainMenuManager& menu();
    game::GameManager& run();

    // The button of that object name, or the shown one whose label reads so.
    engine::Button& ButtonNamed(std::string_view name);
    engine::Button& ButtonLabelled(std::string_view label);
    // The button at a path under the panel, or null.
    static engine::Button* ButtonAt(engine::Canvas* panel, std::string_view path);
    // Clicks the button as the scene binds it, then lets the frame run.
    void Press(engine::Button& button);
    // By object name or, failing that, by label.
    void Tap(std::string_view nameOrLabel);
    // A finger's press and release at the button's middle, whatever lies over it.
    void Touch(const engine::Button& button);
    // Escape, as the back key of a phone: down for a frame, then up for one.
    void Back();
    // Shows one menu panel as the menu does, then lets the frame run.
    void Show(engine::Canvas* panel);

    // The three hits that wreck an endless run.
    void Wreck();
    // Wrecked, the revive offer and crashed panel waited out and an
    // interstitial closed; false if the game-over panel is not up then.
    bool ReachGameOver();

    // The panels shown, by name and joined with "+", in the menu or the run.
    std::string Shown();

    // How many one-shots of the named effect are sounding now.
    int Sounding(const std::string& sound);
    // The sound effects in the order they started, since launch or the last clear.
    const std::vector<std::string>& Played();
    int Played(const std::string& sound);
    void ClearPlayed();

    // A component under the panel, or anywhere in the scene.
    template <class T>
    T& Find(engine::Canvas* panel) {
        return Found(panel->gameObject().GetComponentInChildren<T>(true), typeid(T).name());
    }
    template <class T>
    T& Find() {
        return Found(engine.FindObjectOfType<T>(), typeid(T).name());
    }

  private:
    template <class T>
    static T& Found(T* found, const char* what) {
        if (!found) Missing(what);
        return *found;
    }
    [[noreturn]] static void Missing(std::string_view what);
    void NoteSounds();

    std::vector<std::string> played_;
    uint64_t lastSerial_ = 0;
};

// The three hits that wreck an endless run, for tests that hold the manager.
void Wreck(game::GameManager& gm);

}  // namespace testing_support
