// Cost of the preferences store's end-of-frame commit on a real profile file.
// The folder defaults to the system temp folder; LANESHIFT_BENCH_DIR picks another disk.
#include "engine/prefs/prefs.hpp"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class ProfileFolder {
  public:
    ProfileFolder() {
        const char* chosen = std::getenv("LANESHIFT_BENCH_DIR");
        const std::filesystem::path root = chosen != nullptr
                                               ? std::filesystem::path(chosen)
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (root / "bench-prefs-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~ProfileFolder() { std::filesystem::remove_all(path_); }
    std::string Profile() const { return (path_ / "profile.db").string(); }

  private:
    std::filesystem::path path_;
};

// Ten keys in the shape the game writes them at a run's settlement.
const std::array<std::string, 10> kKeys = {
    "Currency",    "TotalDistance", "LevelReached", "CurrentLevel", "CarEqquiped3",
    "CarADCount3", "ColorIndex3",   "Mode1",        "Mode2",        "TotalCarsEqquiped"};

void FrameWritingTenKeys(benchmark::State& state) {
    ProfileFolder folder;
    engine::Prefs prefs;
    if (!prefs.Open(folder.Profile())) state.SkipWithError("profile did not open");
    std::int32_t value = 0;
    std::chrono::steady_clock::duration slowest{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ++value;
        for (std::size_t i = 0; i + 1 < kKeys.size(); ++i) prefs.SetInt(kKeys[i], value);
        prefs.SetFloat(kKeys.back(), static_cast<float>(value) * 0.01f);
        prefs.EndFrame();
        slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
    }
    // The occasional frame that copies a full log back into the file.
    state.counters["slowest_us"] = std::chrono::duration<double, std::micro>(slowest).count();
    state.counters["log_bytes"] =
        static_cast<double>(std::filesystem::file_size(folder.Profile() + "-wal"));
}
BENCHMARK(FrameWritingTenKeys)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void FrameWritingNothing(benchmark::State& state) {
    ProfileFolder folder;
    engine::Prefs prefs;
    if (!prefs.Open(folder.Profile())) state.SkipWithError("profile did not open");
    for (const std::string& key : kKeys) prefs.SetInt(key, 1);
    prefs.EndFrame();
    for (auto _ : state) {
        benchmark::DoNotOptimize(prefs.GetInt(kKeys[0]));
        prefs.EndFrame();
    }
}
BENCHMARK(FrameWritingNothing)->Unit(benchmark::kNanosecond);

// Rewriting values the store already holds (the garage and mode screens do it each visit).
void FrameRewritingSameValues(benchmark::State& state) {
    ProfileFolder folder;
    engine::Prefs prefs;
    if (!prefs.Open(folder.Profile())) state.SkipWithError("profile did not open");
    for (auto _ : state) {
        for (const std::string& key : kKeys) prefs.SetInt(key, 1);
        prefs.EndFrame();
    }
}
BENCHMARK(FrameRewritingSameValues)->Unit(benchmark::kNanosecond);

// Scene loads and focus loss also copy the log back into the file, waiting for the disk.
void SceneLoadAfterTenKeys(benchmark::State& state) {
    ProfileFolder folder;
    engine::Prefs prefs;
    if (!prefs.Open(folder.Profile())) state.SkipWithError("profile did not open");
    std::int32_t value = 0;
    for (auto _ : state) {
        ++value;
        for (const std::string& key : kKeys) prefs.SetInt(key, value);
        prefs.SceneUnloading();
    }
}
BENCHMARK(SceneLoadAfterTenKeys)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
