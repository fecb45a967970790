#pragma once
// Every screen of the game and how a player reaches it from a fresh launch of
// its scene: what the safe-area test checks and the pictures of docs/ show.
#include <functional>
#include <string_view>
#include <vector>

#include "support/game/game_driver.hpp"

namespace testing_support {

struct Screen {
    const char* name;
    int scene;           // launched here
    const char* canvas;  // the panel it is, by object name; null: none of the game's
    // From the scene's first moments on; leaves it opening (slides and fades
    // still to run).
    std::function<void(GameDriver&)> open;
};

const std::vector<Screen>& Screens();
// Throws for a name the table does not hold.
const Screen& ScreenNamed(std::string_view name);

// From a fresh launch at the screen's scene: `lead` seconds of it, then the way in.
void Reach(GameDriver& game, const Screen& screen, double lead = 0.5);

}  // namespace testing_support
