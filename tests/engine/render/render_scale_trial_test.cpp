// The render scale trial: frames at the quality's scale, then at full size,
// and the faster stays.
#include "engine/render/render_scale_trial.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using engine::RenderScaleTrial;

constexpr int kTrialFrames = RenderScaleTrial::kWaitFrames + 2 * RenderScaleTrial::kTimedFrames;

// Plays `frames` frames, each taking what `cost` says for the scale it was
// drawn at; returns the scale of every frame.
std::vector<float> Play(RenderScaleTrial& trial, int frames,
                        const std::function<double(float)>& cost) {
    std::vector<float> scales;
    double last = 1.0 / 60.0;
    for (int i = 0; i < frames; ++i) {
        scales.push_back(trial.Next(last));
        last = cost(scales.back());
    }
    return scales;
}

TEST(RenderScaleTrial, TheFasterScaleStaysAndATieKeepsTheQualitys) {
    struct Case {
        const char* what;
        double scaledMs, fullMs;
        float kept;
    } const cases[] = {
        {"scaling up pays", 10.0, 14.0, 0.6f},
        {"full size is faster", 12.0, 9.0, 1.0f},
        {"a tie", 10.0, 10.0, 0.6f},
    };
    for (const Case& c : cases) {
        RenderScaleTrial trial;
        trial.Start(0.6f);
        const std::vector<float> scales = Play(trial, kTrialFrames + 10, [&](float s) {
            return (s < 1.0f ? c.scaledMs : c.fullMs) / 1000.0;
        });
        EXPECT_TRUE(trial.decided()) << c.what;
        EXPECT_EQ(scales.back(), c.kept) << c.what;
        EXPECT_EQ(scales[kTrialFrames], c.kept) << c.what;  // decided on the first frame after
    }
}

TEST(RenderScaleTrial, WaitsForTheSceneThenTriesEachScaleInTurn) {
    RenderScaleTrial trial;
    trial.Start(0.8f);
    const std::vector<float> scales = Play(trial, kTrialFrames, [](float) { return 0.01; });
    constexpr int kScaledUntil = RenderScaleTrial::kWaitFrames + RenderScaleTrial::kTimedFrames;
    for (int i = 0; i < kTrialFrames; ++i) {
        EXPECT_EQ(scales[static_cast<size_t>(i)], i < kScaledUntil ? 0.8f : 1.0f) << i;
    }
    EXPECT_FALSE(trial.decided());
}

TEST(RenderScaleTrial, FullSizeNeedsNoTrialAndAStartBeginsAgain) {
    RenderScaleTrial trial;
    trial.Start(1.0f);
    EXPECT_TRUE(trial.decided());
    EXPECT_EQ(Play(trial, 3, [](float) { return 0.01; }).back(), 1.0f);
    trial.Start(0.6f);
    EXPECT_FALSE(trial.decided());
    EXPECT_EQ(Play(trial, 1, [](float) { return 0.01; }).back(), 0.6f);
}

}  // namespace
