#include <charconv>
#include <cstdio>
#include <functional>
#include <string_view>

#include "engine/platform/launch_options.hpp"

namespace engine {
namespace {

// Returns an error text, or empty on success.
using Apply = std::function<std::string(LaunchOptions&, std::string_view value)>;

struct OptionSpec {
    const char* name;
    const char* valueName;  // nullptr: a flag without a value
    const char* help;
    Apply apply;
};

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

Apply Flag(bool LaunchOptions::*field) {
    return [field](LaunchOptions& o, std::string_view) {
        o.*field = true;
        return std::string();
    };
}

template <class T, class Store>
Apply Number(T min, T max, Store store) {
    return [=](LaunchOptions& o, std::string_view v) {
        T n{};
        if (!ParseNumber(v, n) || n < min || n > max) {
            return "expects a number from " + std::to_string(min) + " to " + std::to_string(max);
        }
        store(o, n);
        return std::string();
    };
}

Apply Text(std::optional<std::string> LaunchOptions::*field) {
    return [field](LaunchOptions& o, std::string_view v) {
        if (v.empty()) return std::string("expects a value");
        o.*field = std::string(v);
        return std::string();
    };
}

Apply OneOf(std::initializer_list<const char*> choices,
            std::function<void(LaunchOptions&, std::string_view)> store) {
    std::vector<std::string> allowed(choices.begin(), choices.end());
    return [allowed, store](LaunchOptions& o, std::string_view v) {
        std::string list;
        for (const std::string& c : allowed) {
            if (v == c) {
                store(o, v);
                return std::string();
            }
            list += (list.empty() ? "" : "|") + c;
        }
        return "expects " + list;
    };
}

std::string ParseWindowSize(LaunchOptions& o, std::string_view v) {
    const size_t x = v.find('x');
    int w = 0;
    int h = 0;
    if (x == std::string_view::npos || !ParseNumber(v.substr(0, x), w) ||
        !ParseNumber(v.substr(x + 1), h) || w < 160 || h < 120 || w > 16384 || h > 16384) {
        return "expects WIDTHxHEIGHT, for example 1280x720";
    }
    o.windowWidth = w;
    o.windowHeight = h;
    return {};
}

const std::vector<OptionSpec>& Options() {
    static const std::vector<OptionSpec> options = {
        {"--help", nullptr, "show this help and exit", Flag(&LaunchOptions::showHelp)},
        {"--version", nullptr, "print the version and exit", Flag(&LaunchOptions::showVersion)},
        {"--headless", nullptr, "no window and no audio device; fixed 1/60 s frames",
         Flag(&LaunchOptions::headless)},
        {"--frames", "N", "stop after N frames",
         Number<int>(1, 100000000, [](LaunchOptions& o, int n) { o.frames = n; })},
        {"--seconds", "S", "stop after S seconds of game time",
         Number<double>(0.0, 1.0e7, [](LaunchOptions& o, double s) { o.seconds = s; })},
        {"--seed", "N", "seed the random numbers, for a repeatable run",
         Number<uint64_t>(0, UINT64_MAX, [](LaunchOptions& o, uint64_t n) { o.seed = n; })},
        {"--profile", "PATH", "player profile file (default: the user data folder)",
         Text(&LaunchOptions::profilePath)},
        {"--scene", "N", "start in scene N (0 boot, 1 main menu, 2 gameplay)",
         Number<int>(0, 2, [](LaunchOptions& o, int n) { o.scene = n; })},
        {"--report", nullptr, "print one JSON object with the run's figures at exit",
         Flag(&LaunchOptions::report)},
        {"--memory-mb", "N", "pretend the device has N MB of memory",
         Number<int>(1, 1 << 30, [](LaunchOptions& o, int n) { o.device.systemMemoryMb = n; })},
        {"--platform", "android|desktop", "pretend to be this platform",
         OneOf({"android", "desktop"},
               [](LaunchOptions& o, std::string_view v) {
                   o.device.platform =
                       v == "android" ? RuntimePlatform::Android : RuntimePlatform::Desktop;
               })},
        {"--network", "on|off", "pretend the network is reachable or not",
         OneOf({"on", "off"}, [](LaunchOptions& o,
                                 std::string_view v) { o.device.networkReachable = v == "on"; })},
        {"--window", "WxH", "window size in points (default 1280x720)", ParseWindowSize},
        {"--fullscreen", nullptr, "start full screen", Flag(&LaunchOptions::fullscreen)},
        {"--screenshot", "PATH", "write a PNG of the final frame (works headless too)",
         Text(&LaunchOptions::screenshotPath)},
        {"--at", "S", "take the screenshot at S seconds instead of at exit",
         Number<double>(0.0, 1.0e7, [](LaunchOptions& o, double s) { o.screenshotAt = s; })},
        {"--quality", "0|1|2", "graphics quality: 0 low, 1 medium, 2 high",
         Number<int>(0, 2, [](LaunchOptions& o, int n) { o.quality = n; })},
        {"--autopilot", nullptr, "a scripted driver plays the run",
         Flag(&LaunchOptions::autopilot)},
        {"--car", "N", "drive car N (0 hatchback .. 9 supercar); stored as the selected car",
         Number<int>(0, 9, [](LaunchOptions& o, int n) { o.car = n; })},
        {"--ads", "always|never|random", "whether the stand-in ad networks fill",
         OneOf({"always", "never", "random"},
               [](LaunchOptions& o, std::string_view v) { o.ads = std::string(v); })},
        {"--audition", "DIR|play", "write every sound clip to DIR, or play them in turn",
         Text(&LaunchOptions::audition)},
        {"--gallery", "ui|render|content",
         "show the interface gallery, the renderer's orbit scene, or the 3D content",
         OneOf({"ui", "render", "content"},
               [](LaunchOptions& o, std::string_view v) { o.gallery = std::string(v); })},
        {"--gallery-shots", "DIR", "write the content gallery's pictures to DIR and exit",
         Text(&LaunchOptions::galleryShots)},
        {"--dpi", "N", "pretend the screen has N dots per inch",
         Number<double>(10.0, 2000.0,
                        [](LaunchOptions& o, double n) { o.device.dpi = static_cast<float>(n); })},
    };
    return options;
}

const OptionSpec* FindOption(std::string_view name) {
    for (const OptionSpec& option : Options()) {
        if (name == option.name) return &option;
    }
    return nullptr;
}

}  // namespace

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    ParseResult result;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view value;
        bool inlineValue = false;
        if (const size_t eq = arg.find('=');
            arg.starts_with("--") && eq != std::string_view::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        const OptionSpec* option = FindOption(arg);
        if (!option) {
            result.error = "unknown option " + std::string(arg);
            return result;
        }
        if (option->valueName && !inlineValue) {
            if (i + 1 >= argc) {
                result.error = std::string(arg) + " needs a value (" + option->valueName + ")";
                return result;
            }
            value = argv[++i];
        } else if (!option->valueName && inlineValue) {
            result.error = std::string(arg) + " takes no value";
            return result;
        }
        if (std::string problem = option->apply(result.options, value); !problem.empty()) {
            result.error =
                std::string(arg) + " " + problem + ", got \"" + std::string(value) + "\"";
            return result;
        }
    }
    return result;
}

std::string UsageText() {
    std::string text = "usage: laneshift [options]\n\noptions:\n";
    for (const OptionSpec& option : Options()) {
        std::string left = std::string("  ") + option.name;
        if (option.valueName) left += std::string(" ") + option.valueName;
        left.resize(std::max<size_t>(left.size() + 2, 30), ' ');
        text += left + option.help + "\n";
    }
    return text;
}

}  // namespace engine
