#pragma once
// What the command line chooses for the player (--car, --quality), written
// into the profile as the garage and the options panel would store it.
#include <optional>

#include "engine/platform/launch_options.hpp"
#include "game/scenes/game_options.hpp"

namespace game {

struct LaunchChoices {
    std::optional<int> car;
    std::optional<int> quality;
    bool showFrameRate = false;

    static LaunchChoices From(const engine::LaunchOptions& options, const GameOptions& game) {
        return {game.car, options.quality, game.fps};
    }
    // Writes them into the current engine's profile.
    void Apply() const;
};

}  // namespace game
