#include "engine/platform/application.hpp"

#include <malloc.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/run_report.hpp"
#include "engine/prefs/prefs.hpp"

namespace engine {
namespace {

std::atomic<bool> stopSignalled{false};

void OnStopSignal(int) {
    stopSignalled = true;
}

// A headless run with no limit stops after this much game time rather than forever.
constexpr double kDefaultHeadlessSeconds = 10.0;

// Keeps freed memory in the process: with glibc's defaults the software
// renderer's per-frame buffers went back to the system and were faulted in
// again every frame, which made triangle-heavy frames much slower.
void KeepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
}

std::unique_ptr<FrameClock> MakeClock(const LaunchOptions& options) {
    if (options.headless) return std::make_unique<FixedClock>(1.0 / 60.0);
    return std::make_unique<RealClock>();
}

bool LimitReached(const Engine& engine, const LaunchOptions& o, double seconds) {
    const TimeState& t = engine.time();
    if (o.frames && t.frameCount >= static_cast<uint64_t>(*o.frames)) return true;
    return t.unscaledTime + 1e-9 >= seconds;
}

void AddEngineFigures(RunReport& report, const Engine& engine) {
    report.Set("frames", static_cast<long long>(engine.time().frameCount));
    report.Set("seconds", engine.time().unscaledTime);
    report.Set("scene", static_cast<long long>(engine.activeSceneIndex()));
}

}  // namespace

int RunApplication(int argc, const char* const* argv, const GameSetup& game) {
    KeepFreedMemory();
    ParseResult parsed = ParseCommandLine(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "laneshift: %s\n\n%s", parsed.error.c_str(), UsageText().c_str());
        return 2;
    }
    LaunchOptions& options = parsed.options;
    if (options.showHelp) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (options.showVersion) {
        std::printf("laneshift %s\n", LANESHIFT_VERSION);
        return 0;
    }

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    Random::InitState(options.seed.value_or(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())));
    options.device.openUrls = !options.headless;

    Engine engine(MakeClock(options));
    engine.AddService(std::make_unique<Device>(options.device));
    RunReport& report = engine.AddService(std::make_unique<RunReport>());
    Prefs& prefs = engine.AddService(std::make_unique<Prefs>());
    if (options.profilePath) {
        prefs.Open(*options.profilePath);
    } else {
        prefs.OpenDefault();
    }
    if (game.install) game.install(engine, options);
    engine.LoadSceneNow(options.scene.value_or(game.firstScene));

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
