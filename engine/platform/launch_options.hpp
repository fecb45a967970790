#pragma once
// Everything the command line can set. Defaults are a normal windowed launch.
#include <optional>
#include <string>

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
    bool autopilot = false;
    std::optional<std::string> screenshotPath;
    std::optional<double> screenshotAt;  // game seconds; at exit when absent
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    std::optional<int> quality;
    std::optional<std::string> ads;           // always | never | random
    std::optional<std::string> audition;      // a folder to write clips to, or "play"
    std::optional<std::string> gallery;       // ui | render | content
    std::optional<std::string> galleryShots;  // folder for the content gallery's pictures
    std::optional<int> car;
    DeviceOverrides device;
};

struct ParseResult {
    LaunchOptions options;
    std::string error;  // empty when the command line was good
};

ParseResult ParseCommandLine(int argc, const char* const* argv);
std::string UsageText();

}  // namespace engine
