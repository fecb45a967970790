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
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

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
    double LogBytes() const {
        std::error_code error;
        return static_cast<double>(std::filesystem::file_size(Profile() + "-wal", error));
    }

  private:
    std::filesystem::path path_;
};

// Ten keys in the shape the game writes them at a run's settlement.
const std::array<std::string, 10> kKeys = {
    "Currency",    "TotalDistance", "LevelReached", "CurrentLevel", "CarEqquiped3",
    "CarADCount3", "ColorIndex3",   "Mode1",        "Mode2",        "TotalCarsEqquiped"};

void WriteTenKeys(engine::Prefs& prefs, std::int32_t value) {
    for (std::size_t i = 0; i + 1 < kKeys.size(); ++i) prefs.SetInt(kKeys[i], value);
    prefs.SetFloat(kKeys.back(), static_cast<float>(value) * 0.01f);
}

double Micros(Clock::duration duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}

bool OpenOrSkip(engine::Prefs& prefs, const ProfileFolder& folder, benchmark::State& state) {
    if (prefs.Open(folder.Profile())) return true;
    state.SkipWithError("profile did not open");
    return false;
}

// Frames back to back: the worst case for the log, which never gets a pause to be copied.
void FrameWritingTenKeys(benchmark::State& state) {
    ProfileFolder folder;
    engine::Prefs prefs;
    if (!OpenOrSkip(prefs, folder, state)) return;
    std::int32_t value = 0;
    Clock::duration slowest{};
    for (auto _ : state) {
        const auto start = Clock::now();
        WriteTenKeys(prefs, ++value);
        prefs.EndFrame();
        slowest = std::max(slowest, Clock::now() - start);
    }
    state.counters["slowest_us"] = Micros(slowest);
    state.counters["log_bytes"] = folder.LogBytes();
}
BENCHMARK(FrameWritingTenKeys)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Frames a millisecond apart (the game's are 16): the time between frames is left out.
void FrameWritingTenKeysPaced(benchmark::State& state) {
    ProfileFolder folder;
    engine::Prefs prefs;
    if (!OpenOrSkip(prefs, folder, state)) return;
    std::int32_t value = 0;
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = Clock::now();
        WriteTenKeys(prefs, ++value);
        prefs.EndFrame();
        const auto spent = Clock::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(spent).count());
        frames.push_back(Micros(spent));
        std::this_thread::sleep_until(start + std::chrono::milliseconds(1));
    }
    std::sort(frames.begin(), frames.end());
    const auto at = [&](double share) {
        return frames[static_cast<std::size_t>(share * static_cast<double>(frames.size() - 1))];
    };
    state.counters["p50_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["slowest_us"] = frames.back();
    state.counters["log_bytes"] = folder.LogBytes();
}
BENCHMARK(FrameWritingTenKeysPaced)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(5000);

void FrameWritingNothing(benchmark::State& state) {
    ProfileFolder folder;
    engine::Prefs prefs;
    if (!OpenOrSkip(prefs, folder, state)) return;
    WriteTenKeys(prefs, 1);
    prefs.EndFrame();
    for (auto _ : state) prefs.EndFrame();
}
BENCHMARK(FrameWritingNothing)->Unit(benchmark::kNanosecond);

// Rewriting values the store already holds (the garage and mode screens do it each visit).
void FrameRewritingSameValues(benchmark::State& state) {
    ProfileFolder folder;
    engine::Prefs prefs;
    if (!OpenOrSkip(prefs, folder, state)) return;
    for (auto _ : state) {
        WriteTenKeys(prefs, 1);
        prefs.EndFrame();
    }
}
BENCHMARK(FrameRewritingSameValues)->Unit(benchmark::kNanosecond);

// A scene load hands the checkpoint to the background; focus loss waits for the fsyncs.
template <class Hook>
void FrameThenHook(benchmark::State& state, Hook hook) {
    ProfileFolder folder;
    engine::Prefs prefs;
    if (!OpenOrSkip(prefs, folder, state)) return;
    std::int32_t value = 0;
    for (auto _ : state) {
        WriteTenKeys(prefs, ++value);
        hook(prefs);
    }
}

void SceneLoadAfterTenKeys(benchmark::State& state) {
    FrameThenHook(state, [](engine::Prefs& p) { p.SceneUnloading(); });
}
BENCHMARK(SceneLoadAfterTenKeys)->Unit(benchmark::kMicrosecond);

void FocusLossAfterTenKeys(benchmark::State& state) {
    FrameThenHook(state, [](engine::Prefs& p) { p.FocusChanged(false); });
}
BENCHMARK(FocusLossAfterTenKeys)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
