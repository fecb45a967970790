#pragma once
// The whole game headless: the launch's services and scenes without a window,
// stepped with fixed frames. Only programs that link the game include this.
#include <functional>
#include <memory>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/prefs/prefs.hpp"
#include "game/scenes/game_setup.hpp"

namespace testing_support {

inline engine::LaunchOptions HeadlessOptions() {
    engine::LaunchOptions o;
    o.headless = true;
    o.seed = 7;
    return o;
}

// The ad networks never fill: no advertisement covers what a test looks at.
inline game::GameOptions HeadlessGameOptions() {
    game::GameOptions o;
    o.ads = "never";
    return o;
}

// The same with the autopilot driving.
inline game::GameOptions AutopilotGameOptions() {
    game::GameOptions o = HeadlessGameOptions();
    o.autopilot = true;
    return o;
}

// A profile in memory unless a file is named: nothing of a test run reaches
// the player's profile. `beforeInstall` runs once the services are up, before
// the game is installed and the scene built (a profile to write, a device to set).
struct HeadlessGame {
    explicit HeadlessGame(engine::LaunchOptions options = HeadlessOptions(),
                          const game::GameOptions& gameOptions = HeadlessGameOptions(),
                          int scene = 2,
                          const std::function<void(engine::Engine&)>& beforeInstall = {})
        : engine(std::make_unique<engine::FixedClock>(1.0 / 60.0)) {
        engine::Log::SetMinimumLevel(engine::Log::Level::Error);
        options.profileInMemory = !options.profilePath;
        engine::AddEngineServices(engine, options);
        if (beforeInstall) beforeInstall(engine);
        game::InstallGame(engine, options, gameOptions);
        engine.LoadSceneNow(scene);
    }
    engine::Engine engine;
};

}  // namespace testing_support
