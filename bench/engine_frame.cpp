// Engine frame overhead: a headless scene of 1,000 objects, each with two
// components doing trivial work, stepped with fixed frames.
#include <benchmark/benchmark.h>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace {

struct Spinner : engine::Component {
    float angle = 0.0f;
    void Update() override { angle += 90.0f * engine::Time::deltaTime(); }
};

struct Mover : engine::Component {
    double z = 0.0;
    void Update() override { z += 20.0 * engine::Time::deltaTime(); }
    void FixedUpdate() override { z += 0.001; }
};

void BuildScene(int objects) {
    for (int i = 0; i < objects; ++i) {
        engine::GameObject& o = engine::CreateObject("o" + std::to_string(i));
        o.AddComponent<Spinner>();
        o.AddComponent<Mover>();
    }
}

void BM_Frame_1000Objects(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::Log::Level::Error);
    engine::Engine e;
    e.RegisterScene(0, [&] { BuildScene(static_cast<int>(state.range(0))); });
    e.LoadSceneNow(0);
    e.RunFrames(60);  // warm-up: starts and first allocations out of the way
    for (auto _ : state) e.RunFrame();
    state.counters["hook_calls_per_frame"] =
        static_cast<double>(state.range(0)) * 2.0 + 1000.0 * 50.0 / 60.0;
}
BENCHMARK(BM_Frame_1000Objects)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The cost of walking a scene where nothing overrides a per-frame hook.
struct Passive : engine::Component {};
void BM_Frame_1000PassiveObjects(benchmark::State& state) {
    engine::Engine e;
    for (int i = 0; i < 1000; ++i) engine::CreateObject("p").AddComponent<Passive>();
    e.RunFrames(60);
    for (auto _ : state) e.RunFrame();
}
BENCHMARK(BM_Frame_1000PassiveObjects)->Unit(benchmark::kMicrosecond);

// Pooled objects switched off and on again each frame.
void BM_Frame_Toggle200Objects(benchmark::State& state) {
    engine::Engine e;
    std::vector<engine::GameObject*> pool;
    for (int i = 0; i < 200; ++i) {
        pool.push_back(&engine::CreateObject("pooled"));
        pool.back()->AddComponent<Mover>();
    }
    e.RunFrames(60);
    for (auto _ : state) {
        for (auto* o : pool) o->SetActive(false);
        for (auto* o : pool) o->SetActive(true);
        e.RunFrame();
    }
}
BENCHMARK(BM_Frame_Toggle200Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
