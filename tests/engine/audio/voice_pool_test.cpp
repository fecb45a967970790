// The voice pool under pressure: full pools, stale ids, out-of-range settings.
#include "engine/audio/voice_pool.hpp"

#include <gtest/gtest.h>

#include <cmath>

using engine::VoiceId;
using engine::VoiceParams;
using engine::VoicePool;

namespace {

// Each test builds its own pool with a null constructor argument, drives it through Start, Stop
// and Advance, and reads the result back through IsPlaying, playingCount and Position. The helper
// makes one-channel clips at 1000 samples per second, so Clip(1.0) holds 1000 samples.
std::shared_ptr<const engine::AudioClip> Clip(double seconds) {
    return std::make_shared<const engine::AudioClip>(
        "clip", 1000, 1, std::vector<int16_t>(static_cast<size_t>(1000 * seconds), 1));
}

TEST(VoicePool, AFullPoolCutsOffTheOldestSoundThatDoesNotLoop) {
    VoicePool pool(nullptr);
    // The loop starts first, so it is the oldest voice of all; it survives only if looping voices
    // are passed over when one is cut off.
    const VoiceId looping = pool.Start(Clip(1.0), {.loop = true});
    const VoiceId oldest = pool.Start(Clip(1.0), {});
    while (pool.playingCount() < VoicePool::kMaxVoices) pool.Start(Clip(1.0), {});
    const VoiceId newest = pool.Start(Clip(1.0), {});
    EXPECT_TRUE(pool.IsPlaying(newest));
    EXPECT_TRUE(pool.IsPlaying(looping));
    EXPECT_FALSE(pool.IsPlaying(oldest));
    EXPECT_EQ(pool.playingCount(), VoicePool::kMaxVoices);
}

TEST(VoicePool, APoolOfLoopsRefusesAnotherSound) {
    VoicePool pool(nullptr);
    for (size_t i = 0; i < VoicePool::kMaxVoices; ++i) pool.Start(Clip(1.0), {.loop = true});
    EXPECT_FALSE(pool.IsPlaying(pool.Start(Clip(1.0), {})));
}

TEST(VoicePool, AStaleIdControlsNothing) {
    VoicePool pool(nullptr);
    const VoiceId first = pool.Start(Clip(1.0), {});
    pool.Stop(first);
    const VoiceId second = pool.Start(Clip(1.0), {});  // takes the same slot
    // Without slot reuse the stale Stop below would have nothing to hit, and the test would prove
    // nothing.
    ASSERT_EQ(first.slot, second.slot);
    pool.Stop(first);
    EXPECT_TRUE(pool.IsPlaying(second));
    EXPECT_FALSE(pool.IsPlaying(VoiceId{}));
}

TEST(VoicePool, PitchOutsideTheUsableRangeIsClamped) {
    struct Case {
        float pitch;
        double expectedRate;
    };
    for (const Case& c : {Case{0.0f, VoicePool::kMinPitch}, Case{-3.0f, VoicePool::kMinPitch},
                          Case{100.0f, VoicePool::kMaxPitch}, Case{NAN, 1.0}}) {
        SCOPED_TRACE(c.pitch);
        VoicePool pool(nullptr);
        // The clip is far longer than the 0.1 s advanced, so the position can be compared without
        // wrapping.
        const VoiceId id = pool.Start(Clip(1000.0), {.pitch = c.pitch, .loop = true});
        pool.Advance(0.1);
        EXPECT_NEAR(pool.Position(id), 0.1 * c.expectedRate, 1e-6);
    }
}

}  // namespace
