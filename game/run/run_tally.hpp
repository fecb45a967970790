#pragma once
// What a launch played, across its scenes: runs started, game-over cards
// shown and revives granted, for the --report.
namespace engine {
class Engine;
}

namespace game {

struct RunTally {
    long long runs = 0;
    long long gameOvers = 0;
    long long revives = 0;

    // The launch's tally, or null where the game was not installed.
    static RunTally* Find();
    // Adds the tally to the engine, and to its report.
    static void Install(engine::Engine& engine);
};

}  // namespace game
