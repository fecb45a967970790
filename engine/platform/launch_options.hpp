#pragma once
// Everything the engine's command-line options set. Defaults are a normal
// windowed launch; the game's own options live with the game.
#include <optional>
#include <string>

#include "engine/core/math.hpp"
#include "engine/input/tilt_script.hpp"
#include "engine/platform/command_line.hpp"
#include "engine/platform/device.hpp"

namespace engine {

struct LaunchOptions {
    bool showHelp = false;
    bool showVersion = false;
    bool headless = false;
    std::optional<int> frames;      // stop after this many frames
    std::optional<double> seconds;  // or after this much game time
    std::optional<uint64_t> seed;
    std::optional<std::string> profilePath;
    bool profileInMemory = false;  // tests and benchmarks: no profile file at all
    std::optional<int> scene;
    bool report = false;
    std::optional<std::string> screenshotPath;
    std::optional<double> screenshotAt;  // game seconds; at exit when absent
    bool offscreenWindow = false;        // headless with a window and renderer, for pictures
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    std::optional<int> quality;
    std::optional<TiltScript> tilt;  // a scripted accelerometer
    DeviceOverrides device;
    // Not an option: the game's setup chooses what the window shows first.
    Vec3 firstFrameColor{0.0f, 0.0f, 0.0f};
};

struct ParseResult {
    LaunchOptions options;
    std::string error;  // empty when the command line was good
};

// The engine's options and then `extra` (the game's); an option's value
// reaches its target as it is parsed.
ParseResult ParseCommandLine(int argc, const char* const* argv,
                             const CommandLineOptions& extra = {});
std::string UsageText(const CommandLineOptions& extra = {});

}  // namespace engine
