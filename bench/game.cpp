// The game as a player gets it: the gameplay scene with the autopilot driving,
// at quality 0, 1 and 2, timed by the game's own frame loop (its --report
// frame figures), beside the fill floor drawn through the same loop, window
// and driver in the same run. The "places" cases drive the same qualities in
// rain from the mountains into the city and on, on a road whose every place
// lasts 400 m (a copy of the assets with shorter legs), so a few seconds'
// drive is mostly blends of two places, the heaviest stretch of the road. Each case is a child
// process, so the driver starts fresh with its own thread count: the default and LP_NUM_THREADS=2.
// Windows: a real X window when there is a display (run it under xvfb-run),
// and SDL's offscreen driver always.
//
//   xvfb-run -a -s "-screen 0 1280x720x24" bench_game [--seconds S] [--repeat N]
//   bench_game --long        one 10-minute quality 2 run, for peak memory
//   bench_game --msaa        adds quality 2 with its 4x samples kept (q2-msaa4)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.hpp"
#include "engine/core/assets.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/renderer.hpp"
#include "fill_floor.hpp"
#include "game/scenes/game_setup.hpp"

namespace {

constexpr double kFillSeconds = 6.0;
// The shortest leg the places file allows: three of its four chunks blend.
constexpr int kShortLegChunks = 4;

// --- Child: one launch of the game, or of the fill floor, as the game launches ---

engine::GameSetup FillFloorSetup() {
    return {.install =
                [](engine::Engine& engine, const engine::LaunchOptions&) {
                    engine.Service<engine::Renderer>().OverrideQuality(bench::kFloorQuality);
                    engine.RegisterScene(0, bench::BuildFillFloor);
                },
            .firstScene = [](const engine::LaunchOptions&) { return 0; }};
}

// The game at quality 2 with the 4x samples it asks for, kept even on a
// software rasterizer (which otherwise drops them), to show what they cost.
engine::GameSetup MultisampledGameSetup() {
    engine::GameSetup setup = game::MakeGameSetup();
    setup.install = [install = setup.install](engine::Engine& engine,
                                              const engine::LaunchOptions& options) {
        install(engine, options);
        engine.Service<engine::Renderer>().OverrideQuality(engine::QualityFor(2));
    };
    return setup;
}

int RunChild(const std::string& what, int argc, char** argv) {
    const engine::GameSetup setup = what == "fill"   ? FillFloorSetup()
                                    : what == "msaa" ? MultisampledGameSetup()
                                                     : game::MakeGameSetup();
    return engine::RunApplication(argc, argv, setup);
}

// --- Parent: the cases, their figures and the table ---

struct WindowKind {
    const char* label;
    const char* videoDriver;
};

struct Threads {
    const char* label;
    const char* lpNumThreads;  // nullptr: the driver's default
};

struct Figures {
    bool ok = false;
    double medianMs = 0, p95Ms = 0, p99Ms = 0, worstMs = 0;
    double hitches = 0, residentMb = 0, firstFrameS = 0, sceneFrameS = 0, cpu = 0, frames = 0;
};

double Field(const std::string& json, const char* key) {
    const std::string tag = std::string("\"") + key + "\":";
    const size_t at = json.find(tag);
    return at == std::string::npos ? 0.0 : std::strtod(json.c_str() + at + tag.size(), nullptr);
}

Figures ParseReport(const std::string& output) {
    const size_t start = output.rfind("{\"frames\"");
    if (start == std::string::npos) return {};
    const std::string json = output.substr(start);
    return {.ok = Field(json, "framesMeasured") > 0,
            .medianMs = Field(json, "frameMsMedian"),
            .p95Ms = Field(json, "frameMsP95"),
            .p99Ms = Field(json, "frameMsP99"),
            .worstMs = Field(json, "frameMsWorst"),
            .hitches = Field(json, "framesOverTwiceMedian"),
            .residentMb = Field(json, "peakResidentMb"),
            .firstFrameS = Field(json, "firstFrameSeconds"),
            .sceneFrameS = Field(json, "firstSceneFrameSeconds"),
            .cpu = Field(json, "cpuPerSecond"),
            .frames = Field(json, "framesMeasured")};
}

struct Case {
    std::string name;
    std::string child;  // "game" or "fill"
    std::vector<std::string> args;
    double seconds;
    std::optional<std::string> assets;  // another assets folder for the child, else ours
};

// Runs this program as a child with `args`; returns its standard output.
std::string Spawn(const Case& c, const std::vector<std::string>& args, const WindowKind& window,
                  const Threads& threads, const std::filesystem::path& errorLog) {
    std::vector<bench::ChildVariable> variables = {
        {"LP_NUM_THREADS",
         threads.lpNumThreads ? std::optional<std::string>(threads.lpNumThreads) : std::nullopt},
        {"SDL_VIDEODRIVER", window.videoDriver}};
    if (c.assets) variables.push_back({"LANESHIFT_ASSETS", c.assets});
    return bench::RunSelf(args, variables, errorLog.string());
}

// The game's assets in `folder`, linked, but for a places file whose legs
// are all `chunks` long.
std::filesystem::path ShortLegAssets(const std::filesystem::path& folder, int chunks) {
    namespace fs = std::filesystem;
    const fs::path source = engine::Assets::Root();
    const fs::path copy = folder / "assets";
    fs::create_directories(copy / "data");
    for (const fs::directory_entry& e : fs::directory_iterator(source)) {
        if (e.path().filename() != "data") fs::create_symlink(e.path(), copy / e.path().filename());
    }
    for (const fs::directory_entry& e : fs::directory_iterator(source / "data")) {
        if (e.path().filename() != "places.toml")
            fs::create_symlink(e.path(), copy / "data" / e.path().filename());
    }
    std::ifstream in(source / "data" / "places.toml");
    std::ofstream out(copy / "data" / "places.toml");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("chunks", 0) == 0) line = "chunks = " + std::to_string(chunks);
        out << line << "\n";
    }
    return fs::absolute(copy);
}

Figures Run(const Case& c, const WindowKind& window, const Threads& threads,
            const std::filesystem::path& folder) {
    const std::filesystem::path profile = folder / "profile.db";
    std::filesystem::remove(profile);
    std::vector<std::string> args = {
        "--child", c.child, "--seconds", std::to_string(c.seconds), "--report",
        "--seed",  "7",     "--profile", profile.string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const std::filesystem::path log = folder / "stderr.txt";
    const Figures f = ParseReport(Spawn(c, args, window, threads, log));
    if (!f.ok) {
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        std::fprintf(stderr, "bench_game: %s failed:\n%s\n", c.name.c_str(), text.str().c_str());
    }
    return f;
}

void PrintHeader() {
    std::printf("  %-9s %7s %6s %7s %7s %7s %6s %7s %7s %7s %6s %6s %5s\n", "case", "median", "fps",
                "p95", "p99", "worst", ">2x", "p99/med", "x fill", "RSS MB", "first", "scene",
                "cpu");
}

void PrintRow(const std::string& name, const Figures& f, double fillMs) {
    if (!f.ok) {
        std::printf("  %-9s failed\n", name.c_str());
        return;
    }
    std::printf("  %-9s %7.2f %6.0f %7.2f %7.2f %7.1f %6.0f %7.2f %7.2f %7.0f %6.3f %6.3f %5.2f\n",
                name.c_str(), f.medianMs, 1000.0 / f.medianMs, f.p95Ms, f.p99Ms, f.worstMs,
                f.hitches, f.p99Ms / f.medianMs, fillMs > 0 ? f.medianMs / fillMs : 0.0,
                f.residentMb, f.firstFrameS, f.sceneFrameS, f.cpu);
}

std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

int RunParent(double seconds, int repeats, bool longRun, bool multisampled) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bench_game." + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::vector<WindowKind> windows;
    if (std::getenv("DISPLAY")) windows.push_back({"X window", "x11"});
    windows.push_back({"offscreen", "offscreen"});
    const Threads threadCounts[] = {{"default threads", nullptr}, {"LP_NUM_THREADS=2", "2"}};

    std::vector<Case> cases = {{"fill", "fill", {}, kFillSeconds}};
    for (const char* q : {"0", "1", "2"}) {
        cases.push_back({std::string("game-q") + q,
                         "game",
                         {"--scene", "2", "--autopilot", "--quality", q},
                         seconds});
    }
    const std::string shortLegs = ShortLegAssets(folder, kShortLegChunks).string();
    for (const char* q : {"0", "1", "2"}) {
        cases.push_back({std::string("places-q") + q,
                         "game",
                         {"--scene", "2", "--autopilot", "--quality", q, "--place", "mountains",
                          "--weather", "rain"},
                         seconds,
                         shortLegs});
    }
    if (multisampled) {
        cases.push_back(
            {"q2-msaa4", "msaa", {"--scene", "2", "--autopilot", "--quality", "2"}, seconds});
    }
    if (longRun) {
        cases = {{"game-q2", "game", {"--scene", "2", "--autopilot", "--quality", "2"}, 600.0}};
    }

    std::printf(
        "Gameplay scene, autopilot, 1280 x 720, %.0f s a case (%.0f s for the fill "
        "floor), frame times in ms after a 1 s warm-up; first: the window's first picture, "
        "scene: the first scene's, in s from the process's start; load average %s\n",
        seconds, kFillSeconds, LoadAverage().c_str());
    for (int r = 0; r < repeats; ++r) {
        for (const WindowKind& window : windows) {
            for (const Threads& threads : threadCounts) {
                if (longRun && threads.lpNumThreads) continue;
                std::printf("\n%s, %s (run %d; load %s)\n", window.label, threads.label, r + 1,
                            LoadAverage().c_str());
                PrintHeader();
                double fillMs = 0.0;
                for (const Case& c : cases) {
                    const Figures f = Run(c, window, threads, folder);
                    if (c.child == "fill") fillMs = f.medianMs;
                    PrintRow(c.name, f, fillMs);
                    std::fflush(stdout);
                }
            }
        }
    }
    std::filesystem::remove_all(folder);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        // The game sees its own command line: the program name, then its options.
        std::vector<char*> rest = {argv[0]};
        rest.insert(rest.end(), argv + 3, argv + argc);
        return RunChild(argv[2], static_cast<int>(rest.size()), rest.data());
    }
    double seconds = 20.0;
    int repeats = 1;
    bool longRun = false;
    bool multisampled = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seconds" && i + 1 < argc) seconds = std::max(3.0, std::atof(argv[++i]));
        if (a == "--repeat" && i + 1 < argc) repeats = std::max(1, std::atoi(argv[++i]));
        if (a == "--long") longRun = true;
        if (a == "--msaa") multisampled = true;
    }
    return RunParent(seconds, repeats, longRun, multisampled);
}
