/*
 * Turns argv into LaunchOptions and builds the help text from the same tables of options. Each
 * table entry pairs a name with a handler that takes the value's text and returns an empty string
 * when it accepts it, or the complaint when it does not. ParseCommandLine binds the engine's table
 * to its result, Parse feeds the arguments through from left to right and stops at the first
 * problem, and the check that spans several options comes last.
 */
#include "engine/platform/command_line.hpp"

#include <cstdint>

#include "engine/platform/launch_options.hpp"

namespace engine {

std::function<std::string(std::string_view)> options::OneOf(
    std::initializer_list<const char*> choices, std::function<void(std::string_view)> store) {
    // The handler outlives this call, and an initializer_list does not own its elements, so the
    // choices are copied into strings that the lambda keeps.
    std::vector<std::string> allowed(choices.begin(), choices.end());
    return [allowed, store](std::string_view v) {
        std::string list;
        for (const std::string& c : allowed) {
            if (v == c) {
                store(v);
                return std::string();
            }
            // Built up during the search, so a value that matches nothing leaves the whole list
            // ready for the message, such as "on|off".
            list += (list.empty() ? "" : "|") + c;
        }
        return "expects " + list;
    };
}

namespace {

using namespace options;

std::string ParseWindowSize(LaunchOptions& o, std::string_view v) {
    constexpr int kMinWidth = 160;
    constexpr int kMinHeight = 120;
    constexpr int kMaxSide = 16384;
    const size_t x = v.find('x');
    int w = 0;
    int h = 0;
    // The missing 'x' must be tested first: npos + 1 wraps to 0, and the whole text would then be
    // read as the height. For "1280x720" x is 4, which gives "1280" and "720".
    if (x == std::string_view::npos || !ParseNumber(v.substr(0, x), w) ||
        !ParseNumber(v.substr(x + 1), h) || w < kMinWidth || h < kMinHeight || w > kMaxSide ||
        h > kMaxSide) {
        return "expects WIDTHxHEIGHT from " + std::to_string(kMinWidth) + "x" +
               std::to_string(kMinHeight) + " to " + std::to_string(kMaxSide) + "x" +
               std::to_string(kMaxSide) + ", for example 1280x720";
    }
    // Stored only once both sides have passed, so a refused value leaves the earlier size alone.
    o.windowWidth = w;
    o.windowHeight = h;
    return {};
}

// LEFT,TOP,RIGHT,BOTTOM in whole screen pixels.
std::string ParseSafeArea(LaunchOptions& o, std::string_view v) {
    constexpr int kMaxInset = 4000;
    int edges[4] = {};
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        // The first three edges must end at a comma; the fourth takes all the remaining text.
        // "0,120,0,60" is read from 0, 2, 6 and 8. A trailing comma puts start at v.size(), where
        // substr still gives an empty piece rather than throwing.
        const size_t comma = i < 3 ? v.find(',', start) : v.size();
        if (comma == std::string_view::npos ||
            !ParseNumber(v.substr(start, comma - start), edges[i]) || edges[i] < 0 ||
            edges[i] > kMaxInset) {
            return "expects LEFT,TOP,RIGHT,BOTTOM in pixels from 0 to " +
                   std::to_string(kMaxInset) + ", for example 0,120,0,60";
        }
        start = comma + 1;
    }
    o.device.safeArea = UiInsets{static_cast<float>(edges[0]), static_cast<float>(edges[1]),
                                 static_cast<float>(edges[2]), static_cast<float>(edges[3])};
    return {};
}

// Insets that meet or cross would hide the whole interface. Full screen, the screen's size
// is not known yet, and may well exceed the window's.
std::string CheckSafeAreaFits(const LaunchOptions& o) {
    if (!o.device.safeArea || o.fullscreen) return {};
    const UiInsets& inset = *o.device.safeArea;
    // Strictly less, so at least some room is left: in a window 1280 wide, 640 + 640 is refused
    // and 640 + 639 passes.
    if (inset.left + inset.right < static_cast<float>(o.windowWidth) &&
        inset.top + inset.bottom < static_cast<float>(o.windowHeight)) {
        return {};
    }
    const std::string w = std::to_string(o.windowWidth);
    const std::string h = std::to_string(o.windowHeight);
    return "--safe-area leaves no room in the " + w + "x" + h +
           " window: LEFT + RIGHT must stay below " + w + " and TOP + BOTTOM below " + h;
}

std::string ParseTilt(LaunchOptions& o, std::string_view v) {
    std::string error;
    o.tilt = TiltScript::Parse(v, &error);
    return error;
}

// The engine's options, writing into `o`.
CommandLineOptions EngineOptions(LaunchOptions& o) {
    // Handlers that capture this reference reach o.device itself, not a local, so the table stays
    // usable after the return, but only as long as o lives.
    DeviceOverrides& device = o.device;
    return {
        {"--help", "", "show this help and exit", Flag(o.showHelp)},
        {"--version", "", "print the version and exit", Flag(o.showVersion)},
        {"--headless", "", "no window and no audio device; fixed 1/60 s frames", Flag(o.headless)},
        {"--frames", "N", "stop after N frames",
         Number<int>(1, 100000000, [&o](int n) { o.frames = n; })},
        {"--seconds", "S", "stop after S seconds of game time",
         Number<double>(0.0, 1.0e7, [&o](double s) { o.seconds = s; })},
        {"--seed", "N", "seed the random numbers, for a repeatable run",
         Number<uint64_t>(0, UINT64_MAX, [&o](uint64_t n) { o.seed = n; })},
        {"--profile", "PATH", "player profile file (default: the user data folder)",
         Text(o.profilePath)},
        {"--scene", "N", "start in the scene with build index N",
         Number<int>(0, 999, [&o](int n) { o.scene = n; })},
        {"--report", "", "print one JSON object with the run's figures at exit", Flag(o.report)},
        {"--memory-mb", "N", "pretend the device has N MB of memory",
         Number<int>(1, 1 << 30, [&device](int n) { device.systemMemoryMb = n; })},
        {"--platform", "android|desktop", "pretend to be this platform",
         OneOf({"android", "desktop"},
               [&device](std::string_view v) {
                   // OneOf lets only the two listed words through, so anything but "android" here
                   // is "desktop".
                   device.platform =
                       v == "android" ? RuntimePlatform::Android : RuntimePlatform::Desktop;
               })},
        {"--network", "on|off", "pretend the network is reachable or not",
         OneOf({"on", "off"},
               [&device](std::string_view v) { device.networkReachable = v == "on"; })},
        {"--dpi", "N", "pretend the screen has N dots per inch",
         Number<double>(10.0, 2000.0, [&device](double n) { device.dpi = static_cast<float>(n); })},
        {"--window", "WxH", "window size in points (default 1280x720)",
         [&o](std::string_view v) { return ParseWindowSize(o, v); }},
        {"--fullscreen", "", "start full screen", Flag(o.fullscreen)},
        {"--safe-area", "L,T,R,B",
         "emulate a phone's cutout and home bar: the interface keeps this many pixels "
         "from each edge",
         [&o](std::string_view v) { return ParseSafeArea(o, v); }},
        {"--screenshot", "PATH", "write a PNG of the final frame (works headless too)",
         Text(o.screenshotPath)},
        {"--at", "S", "take the screenshot at S seconds instead of at exit",
         Number<double>(0.0, 1.0e7, [&o](double s) { o.screenshotAt = s; })},
        {"--quality", "0|1|2", "graphics quality: 0 low, 1 medium, 2 high",
         Number<int>(0, 2, [&o](int n) { o.quality = n; })},
        {"--tilt", "T:DEG,...",
         "pretend the device has a tilt sensor, rolled DEG degrees right "
         "(negative: left) from T seconds on, e.g. 0:0,2:20,3:0",
         [&o](std::string_view v) { return ParseTilt(o, v); }},
    };
}

// Returns a pointer into the table, good only while that table lives, or null when no name matches
// exactly.
const CommandLineOption* FindOption(const CommandLineOptions& table, std::string_view name) {
    for (const CommandLineOption& option : table) {
        if (name == option.name) return &option;
    }
    return nullptr;
}

// The text of what is wrong with `argv`, or empty.
std::string Parse(int argc, const char* const* argv, const CommandLineOptions& engineTable,
                  const CommandLineOptions& extra) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view value;
        bool inlineValue = false;
        if (const size_t eq = arg.find('=');
            arg.starts_with("--") && eq != std::string_view::npos) {
            // The value is cut out before arg is shortened; the other way round, substr would
            // start past the end and throw. Only the first '=' splits, so "--profile=a=b" gives
            // the value "a=b".
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        // The engine's table is searched first, so a game option with the same name would never be
        // reached.
        const CommandLineOption* option = FindOption(engineTable, arg);
        if (!option) option = FindOption(extra, arg);
        if (!option) return "unknown option " + std::string(arg);
        const bool takesValue = !option->valueName.empty();
        // inlineValue, not an empty value, tells the forms apart: "--profile=" hands over an empty
        // text instead of taking the next argument.
        if (takesValue && !inlineValue) {
            if (i + 1 >= argc)
                return std::string(arg) + " needs a value (" + option->valueName + ")";
            // Taken as it stands, even with a leading dash, and the increment keeps the loop from
            // reading it as an option.
            value = argv[++i];
        } else if (!takesValue && inlineValue) {
            return std::string(arg) + " takes no value";
        }
        // Handlers write as they go, so options before a bad one have already been stored. The
        // complaint follows the option's name, so it has to start with a verb, as in "--quality
        // expects ...".
        if (std::string problem = option->apply(value); !problem.empty()) {
            return std::string(arg) + " " + problem + ", got \"" + std::string(value) + "\"";
        }
    }
    return {};
}

void AppendUsage(std::string& text, const CommandLineOptions& table) {
    for (const CommandLineOption& option : table) {
        std::string left = "  " + option.name;
        if (!option.valueName.empty()) left += " " + option.valueName;
        // Help starts at column 30, or two spaces after a longer left part: "  --frames N" is 12
        // characters and is padded to 30.
        left.resize(std::max<size_t>(left.size() + 2, 30), ' ');
        text += left + option.help + "\n";
    }
}

}  // namespace

// When error is not empty the options may be half filled, so callers must look at it first. The
// engine's table is a temporary that dies before result is returned, so no handler is left
// pointing at it.
ParseResult ParseCommandLine(int argc, const char* const* argv, const CommandLineOptions& extra) {
    ParseResult result;
    result.error = Parse(argc, argv, EngineOptions(result.options), extra);
    // Needs the final window size and full screen flag, so it waits for the whole line;
    // --safe-area may then come before --window.
    if (result.error.empty()) result.error = CheckSafeAreaFits(result.options);
    return result;
}

std::string UsageText(const CommandLineOptions& extra) {
    // The table needs options to bind to, but only names and help are read, so no handler ever
    // writes here.
    LaunchOptions unused;
    std::string text = "usage: laneshift [options]\n\noptions:\n";
    AppendUsage(text, EngineOptions(unused));
    AppendUsage(text, extra);
    return text;
}

}  // namespace engine
