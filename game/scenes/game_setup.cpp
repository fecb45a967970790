#include "game/scenes/game_setup.hpp"

#include "engine/platform/headless_demo.hpp"

namespace game {

// Until the game's own scenes exist, every launch opens the engine demo.
engine::GameSetup MakeGameSetup() {
    return {.install = [](engine::Engine& e,
                          const engine::LaunchOptions&) { engine::RegisterHeadlessDemo(e, 0); },
            .firstScene = 0};
}

}  // namespace game
