// What the audio service costs per frame: moving every voice on, and pushing a
// source's settings to its voice, with a full pool and no device.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/audio/voice_pool.hpp"

namespace {

std::shared_ptr<const engine::AudioClip> Tone() {
    return std::make_shared<const engine::AudioClip>("tone", 44100, 1,
                                                     std::vector<int16_t>(44100, 100));
}

void BM_AdvanceFullPool(benchmark::State& state) {
    engine::VoicePool pool(nullptr);
    const auto clip = Tone();
    for (size_t i = 0; i < engine::VoicePool::kMaxVoices; ++i) pool.Start(clip, {.loop = true});
    for (auto _ : state) pool.Advance(1.0 / 60.0);
    state.counters["voices"] = static_cast<double>(pool.playingCount());
}
BENCHMARK(BM_AdvanceFullPool);

// A one-shot started on a full pool: the oldest non-looping voice is found and taken over.
void BM_StartOnFullPool(benchmark::State& state) {
    engine::VoicePool pool(nullptr);
    const auto clip = Tone();
    for (size_t i = 0; i < engine::VoicePool::kMaxVoices; ++i) pool.Start(clip, {});
    for (auto _ : state) benchmark::DoNotOptimize(pool.Start(clip, {}));
}
BENCHMARK(BM_StartOnFullPool);

void BM_SetParams(benchmark::State& state) {
    engine::VoicePool pool(nullptr);
    const engine::VoiceId id = pool.Start(Tone(), {.loop = true});
    float pitch = 0.25f;
    for (auto _ : state) {
        pitch = pitch > 1.5f ? 0.25f : pitch + 0.01f;
        pool.SetParams(id, {.gain = 0.15f, .pitch = pitch, .loop = true});
    }
}
BENCHMARK(BM_SetParams);

}  // namespace

BENCHMARK_MAIN();
