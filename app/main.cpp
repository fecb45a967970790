/*
 * Runs the game's setup through the engine and returns its result.
 */
#include "engine/platform/application.hpp"
#include "engine/platform/entry_point.hpp"
#include "game/scenes/game_setup.hpp"

int main(int argc, char* argv[]) {
    return engine::RunApplication(argc, argv, game::MakeGameSetup());
}
