// Renderer benchmark, offscreen at 1280 x 720 on whatever GL ES driver SDL's
// offscreen video driver finds (Mesa's software renderer here). Scenes: the
// floors (a bare clear, and one lit full-screen quad: every pixel shaded
// once) and an engine-level highway of placeholder shapes at quality 0, 1 and
// 2, which keeps the renderer's cost apart from the game's (the game's own
// scene, through its own frame loop, is bench_game). Each configuration runs
// in a child process so the driver starts fresh with its own settings: the
// driver's default thread count and LP_NUM_THREADS=2, each with and without
// raising malloc's trim threshold.
//
//   bench_render [--screenshot PATH] [--frames N]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "child_process.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/display.hpp"
#include "engine/platform/freed_memory.hpp"
#include "engine/platform/gl_api.hpp"
#include "engine/render/renderer.hpp"
#include "fill_floor.hpp"
#include "render_highway_scene.hpp"

// Heap allocations made by our code (the driver's own mallocs are not counted).
#include "allocation_counter.hpp"

namespace {

using namespace engine;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kWarmupFrames = 60;  // the first second: uploads, pools, first allocations

struct Result {
    std::string scene;
    double medianMs = 0.0;
    double minMs = 0.0;
    int drawCalls = 0;
    int triangles = 0;
    int particles = 0;
    double allocationsPerFrame = 0.0;
    double overdraw = 0.0;  // mean times each pixel was shaded (meshes and sky)
};

void BuildClear() {
    Camera& c = CreateObject("camera").AddComponent<Camera>();
    c.clearFlags = CameraClearFlags::SolidColor;
}

Result Measure(const char* name, void (*build)(), int quality, std::optional<QualityLevel> exact,
               int frames, const char* screenshot) {
    Engine engine;
    engine.AddService(std::make_unique<Device>()).SetQualityLevel(quality);
    std::string error;
    const std::optional<Display> display =
        AddDisplay(engine, OffscreenWindow(kWidth, kHeight), &error);
    if (!display) {
        std::fprintf(stderr, "bench_render: %s\n", error.c_str());
        std::exit(1);
    }
    Window& w = display->window;
    Renderer& renderer = display->renderer;
    renderer.OverrideQuality(exact);
    engine.RegisterScene(0, build);
    engine.LoadSceneNow(0);
    if (screenshot) w.RequestScreenshot(screenshot, (kWarmupFrames + frames / 2) / 60.0);
    for (int i = 0; i < kWarmupFrames; ++i) {
        engine.RunFrame();
        glFinish();
    }
    std::vector<double> times;
    times.reserve(static_cast<size_t>(frames));
    const long long allocationsBefore = bench::allocations;
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        engine.RunFrame();
        glFinish();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    const long long allocated = bench::allocations - allocationsBefore;
    const FrameStats stats = renderer.stats();  // of a normal frame, before counting
    renderer.SetOverdrawCounting(true);
    w.CaptureNextFrame();
    engine.RunFrame();
    const FrameImage& counted = w.capturedFrame();
    double shaded = 0.0;
    for (size_t i = 0; i < counted.rgba.size(); i += 4) shaded += counted.rgba[i];
    const double overdraw = shaded / (static_cast<double>(counted.rgba.size()) / 4.0);
    std::sort(times.begin(), times.end());
    return {name,
            times[times.size() / 2],
            times.front(),
            stats.drawCalls,
            stats.triangles,
            stats.particles,
            static_cast<double>(allocated) / frames,
            overdraw};
}

void BuildHighway() {
    highway::Build();
}

int RunChild(int frames, const char* screenshot) {
    Log::SetMinimumLevel(Log::Level::Warn);
    const Result results[] = {
        Measure("clear", BuildClear, 2, bench::kFloorQuality, frames, nullptr),
        Measure("fill", bench::BuildFillFloor, 2, bench::kFloorQuality, frames, nullptr),
        Measure("highway-q0", BuildHighway, 0, std::nullopt, frames, nullptr),
        Measure("highway-q1", BuildHighway, 1, std::nullopt, frames, nullptr),
        Measure("highway-q2", BuildHighway, 2, std::nullopt, frames, screenshot),
        // Quality 2 with the 4x anti-aliasing a phone gets, to show what samples cost here.
        Measure("q2-msaa4", BuildHighway, 2, QualityLevel{1.0f, 4, 1.0f}, frames, nullptr),
    };
    for (const Result& r : results) {
        std::printf("%s %.3f %.3f %d %d %d %.2f %.2f\n", r.scene.c_str(), r.medianMs, r.minMs,
                    r.drawCalls, r.triangles, r.particles, r.allocationsPerFrame, r.overdraw);
    }
    return 0;
}

struct Configuration {
    const char* label;
    const char* threads;  // LP_NUM_THREADS, or nullptr for the driver's default
    bool keepFreedMemory;
};

std::vector<Result> RunConfiguration(const Configuration& c, int frames, const char* screenshot) {
    std::vector<std::string> args = {"--child", "--frames", std::to_string(frames)};
    if (c.keepFreedMemory) args.push_back("--keep-freed-memory");
    if (screenshot) args.insert(args.end(), {"--screenshot", screenshot});
    const std::string output = bench::RunSelf(
        args, {{"LP_NUM_THREADS", c.threads ? std::optional<std::string>(c.threads) : std::nullopt},
               {"SDL_VIDEODRIVER", "offscreen"}});
    std::vector<Result> results;
    char scene[64];
    Result r;
    for (const char* line = output.c_str(); *line;) {
        if (std::sscanf(line, "%63s %lf %lf %d %d %d %lf %lf", scene, &r.medianMs, &r.minMs,
                        &r.drawCalls, &r.triangles, &r.particles, &r.allocationsPerFrame,
                        &r.overdraw) == 8) {
            r.scene = scene;
            results.push_back(r);
        }
        const char* next = std::strchr(line, '\n');
        if (!next) break;
        line = next + 1;
    }
    return results;
}

void Report(const Configuration& c, const std::vector<Result>& results) {
    std::printf("\n%s\n", c.label);
    // Ratios use the fastest frame of each scene: on a shared machine the
    // slower ones mostly measure the neighbours.
    std::printf("  %-11s %9s %9s %8s %6s %8s %9s %11s %9s\n", "scene", "median ms", "min ms",
                "x fill", "draws", "tris", "particles", "allocs/frm", "overdraw");
    double fill = 0.0;
    for (const Result& r : results) {
        if (r.scene == "fill") fill = r.minMs;
    }
    for (const Result& r : results) {
        std::printf("  %-11s %9.2f %9.2f %8.2f %6d %8d %9d %11.2f %9.2f\n", r.scene.c_str(),
                    r.medianMs, r.minMs, fill > 0.0 ? r.minMs / fill : 0.0, r.drawCalls,
                    r.triangles, r.particles, r.allocationsPerFrame, r.overdraw);
    }
}

}  // namespace

int main(int argc, char** argv) {
    bool child = false;
    int frames = 180;
    const char* screenshot = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--child") child = true;
        if (a == "--keep-freed-memory") KeepFreedMemory();
        if (a == "--frames" && i + 1 < argc) frames = std::max(10, std::atoi(argv[++i]));
        if (a == "--screenshot" && i + 1 < argc) screenshot = argv[++i];
    }
    if (child) return RunChild(frames, screenshot);

    const Configuration configurations[] = {
        {"default thread count, malloc trim threshold raised", nullptr, true},
        {"LP_NUM_THREADS=2, malloc trim threshold raised", "2", true},
        {"default thread count, glibc's default malloc", nullptr, false},
        {"LP_NUM_THREADS=2, glibc's default malloc", "2", false},
    };
    std::printf("Renderer at %d x %d offscreen, %d measured frames after %d warm-up frames\n",
                kWidth, kHeight, frames, kWarmupFrames);
    bool first = true;
    for (const Configuration& c : configurations) {
        Report(c, RunConfiguration(c, frames, first ? screenshot : nullptr));
        first = false;
    }
    return 0;
}
