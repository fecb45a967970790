// The whole game's logic and physics per frame: the gameplay scene headless
// with the autopilot driving, rendering left out (no window).
#include <benchmark/benchmark.h>

#include "support/headless_game.hpp"

namespace {

void BM_GameplayFrame_Autopilot(benchmark::State& state) {
    game::GameOptions options = testing_support::HeadlessGameOptions();
    options.autopilot = true;
    testing_support::HeadlessGame game(testing_support::HeadlessOptions(), options);
    game.engine.RunFrames(600);  // countdown over, traffic of objects settled
    for (auto _ : state) game.engine.RunFrame();
    state.counters["objects"] = static_cast<double>(game.engine.objectCount());
}
BENCHMARK(BM_GameplayFrame_Autopilot)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
