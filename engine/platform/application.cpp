#include "engine/platform/application.hpp"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>

#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/display.hpp"
#include "engine/platform/frame_figures.hpp"
#include "engine/platform/frame_pacer.hpp"
#include "engine/platform/freed_memory.hpp"
#include "engine/platform/platform_bridge.hpp"
#include "engine/platform/run_report.hpp"
#include "engine/platform/window.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/ui_atlas.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {
namespace {

// Set by the signal handler and read by the frame loop, so SIGINT or SIGTERM lets the current
// frame finish and the report still gets printed.
std::atomic<bool> stopSignalled{false};

void OnStopSignal(int) {
    stopSignalled = true;
}

// A headless run with no limit stops after this much game time rather than forever.
constexpr double kDefaultHeadlessSeconds = 10.0;

std::unique_ptr<FrameClock> MakeClock(const LaunchOptions& options) {
    if (options.headless) return std::make_unique<FixedClock>(1.0 / 60.0);
    return std::make_unique<TickClock>(std::make_unique<RealClock>());
}

bool LimitReached(const Engine& engine, const LaunchOptions& o, double seconds) {
    const TimeState& t = engine.time();
    // The frame count and the time are both checked, so when both limits are given the earlier one
    // ends the run.
    if (o.frames && t.frameCount >= static_cast<uint64_t>(*o.frames)) return true;
    // The margin absorbs rounding in the summed frame times: 600 steps of 1/60 s can add up to
    // slightly under 10, which would otherwise cost one more frame.
    return t.unscaledTime + 1e-9 >= seconds;
}

// The window and renderer when there is something to show: always on a
// desktop, and headless only for pictures (through the offscreen driver).
// Returns false, having said why, when no GL context can be had.
bool AddDisplayIfShown(Engine& engine, const LaunchOptions& o, Window** windowOut) {
    *windowOut = nullptr;
    if (o.headless && !o.screenshotPath && !o.offscreenWindow) return true;
    WindowSettings settings{.width = o.windowWidth,
                            .height = o.windowHeight,
                            .fullscreen = o.fullscreen,
                            .offscreen = o.headless,
                            .screenshotKey = !o.headless,
                            .firstFrameColor = o.firstFrameColor};
    std::string error;
    std::optional<Display> display = AddDisplay(engine, settings, &error);
    if (!display) {
        std::fprintf(stderr, "laneshift: %s\n", error.c_str());
        return false;
    }
    if (o.screenshotPath) display->window.RequestScreenshot(*o.screenshotPath, o.screenshotAt);
    *windowOut = &display->window;
    return true;
}

}  // namespace

bool AddEngineServices(Engine& engine, const LaunchOptions& o) {
    // Every engine starts its streams from the launch's seed, so a run in a
    // test program does not depend on the tests that ran before it.
    Random::InitState(o.seed.value_or(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())));
    Device& device = engine.AddService(std::make_unique<Device>(o.device));
    if (o.quality) device.SetQualityLevel(*o.quality);
    engine.AddService(std::make_unique<RunReport>());
    Prefs& prefs = engine.AddService(std::make_unique<Prefs>());
    if (!o.profileInMemory) o.profilePath ? prefs.Open(*o.profilePath) : prefs.OpenDefault();

    // The interface's fonts and icons are made while the window and driver start.
    ui::PrepareSharedUiAtlas();
    Window* window = nullptr;
    if (!AddDisplayIfShown(engine, o, &window)) return false;
    if (window) {
        engine.Service<RunReport>().AddProvider([window](RunReport& r) {
            if (const auto seconds = window->firstFrameSeconds())
                r.Set("firstFrameSeconds", *seconds);
        });
    }
    InputSystem& input = engine.AddService(std::make_unique<InputSystem>(engine));
    if (o.tilt) input.accelerometer().Play(*o.tilt);
    engine.AddService(std::make_unique<PlatformBridge>(engine, window));
    engine.AddService(std::make_unique<UiSystem>(UiSystem::Options{
        .draw = window != nullptr, .releaseAtlasTexels = window != nullptr && !o.headless}));
    engine.AddService(std::make_unique<PhysicsWorld>());
    engine.AddService(std::make_unique<AudioSystem>(AudioSettings{.openDevice = !o.headless}));
    // Frames on the wall clock are timed and paced; headless runs step a fixed
    // clock, and their reports stay the same from run to run. Added last, so
    // the frame they time and pace holds every other service's work.
    if (!o.headless) {
        FrameFigures& figures = engine.AddService(std::make_unique<FrameFigures>());
        engine.Service<RunReport>().AddProvider([&figures](RunReport& r) { figures.AddTo(r); });
        engine.AddService(std::make_unique<FramePacer>(device));
    }
    return true;
}

namespace {

void AddEngineFigures(RunReport& report, const Engine& engine) {
    report.Set("frames", static_cast<long long>(engine.time().frameCount));
    report.Set("seconds", engine.time().unscaledTime);
    report.Set("scene", static_cast<long long>(engine.activeSceneIndex()));
    report.Set("sceneLoads", static_cast<long long>(engine.sceneLoadCount()));
}

}  // namespace

int RunApplication(int argc, const char* const* argv, const GameSetup& game) {
    KeepFreedMemory();
    ParseResult parsed = ParseCommandLine(argc, argv, game.options);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "laneshift: %s\n\n%s", parsed.error.c_str(),
                     UsageText(game.options).c_str());
        return 2;
    }
    LaunchOptions& options = parsed.options;
    if (options.showHelp) {
        std::fputs(UsageText(game.options).c_str(), stdout);
        return 0;
    }
    if (options.showVersion) {
        std::printf("laneshift %s\n", LANESHIFT_VERSION);
        return 0;
    }

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    options.device.openUrls = !options.headless;
    options.firstFrameColor = game.firstFrameColor;

    if (game.runTool) {
        if (const std::optional<int> status = game.runTool(options)) return *status;
    }

    Engine engine(MakeClock(options));
    if (!AddEngineServices(engine, options)) return 1;
    RunReport& report = engine.Service<RunReport>();
    if (game.install) game.install(engine, options);
    const int firstScene = options.scene.value_or(game.firstScene ? game.firstScene(options) : 0);
    if (!engine.HasScene(firstScene)) {
        std::fprintf(stderr, "laneshift: no scene has build index %d\n", firstScene);
        return 2;
    }
    engine.LoadSceneNow(firstScene);

    const bool limited = options.headless || options.frames || options.seconds;
    const double seconds =
        options.seconds.value_or(options.frames ? 1.0e18 : kDefaultHeadlessSeconds);
    while (!engine.quitRequested() && !stopSignalled) {
        engine.RunFrame();
        if (limited && LimitReached(engine, options, seconds)) break;
    }

    if (options.report) {
        AddEngineFigures(report, engine);
        std::printf("%s\n", report.ToJson().c_str());
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace engine
