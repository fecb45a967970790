#pragma once
// The executable's whole life: parse the command line, build the engine and
// its services, hand over to the game, run frames until told to stop, report.
#include <functional>
#include <optional>

#include "engine/core/engine.hpp"
#include "engine/platform/launch_options.hpp"

namespace engine {

struct GameSetup {
    // The game's own command-line options, parsed after the engine's and
    // listed with them by --help; each writes into the game's own settings.
    CommandLineOptions options;
    // A tool that runs instead of the game (auditioning sounds, say): a status
    // ends the process before any engine exists; nullopt goes on to the game.
    std::function<std::optional<int>(const LaunchOptions&)> runTool;
    // Registers the game's scenes and services; runs before the first scene loads.
    std::function<void(Engine&, const LaunchOptions&)> install;
    // The scene the launch opens (--scene overrides it).
    std::function<int(const LaunchOptions&)> firstScene;
    // What the window shows while the first scene is made: its backdrop's colour.
    Vec3 firstFrameColor{0.0f, 0.0f, 0.0f};
};

// The services a launch with these options gets: device facts, report,
// preferences, window and renderer (when there is something to show), input,
// interface, physics and audio. False, having said why, when no GL context
// can be had for a window.
bool AddEngineServices(Engine& engine, const LaunchOptions& options);

// Returns the process exit status: 0 on a normal exit, 1 when the platform
// cannot run the game (no GL context), 2 for a bad command line.
int RunApplication(int argc, const char* const* argv, const GameSetup& game);

}  // namespace engine
