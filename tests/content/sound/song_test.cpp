// Rendering music and effects as loops: what rings past the end returns at the
// start, notes land on their steps, and the basic voices sound as set.
#include "content/sound/song.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace content;

namespace {

// With sustain at 1 the decay has nothing to fall to, so a hit keeps its level until its release
// starts. That makes the moments where sound begins and ends easy to work out.
const Patch kBeep{.wave = Wave::Sine,
                  .hitHz = 1000.0f,
                  .amp = {.attack = 0.001f, .decay = 0.1f, .sustain = 1.0f, .release = 0.2f}};

// Sums the squares of the samples from `from` up to but not including `to`, both in seconds. Each
// bound is cut to a whole frame before it is multiplied by the channels, so the range starts on
// the first channel. The sum is not averaged, so it grows with the length of the window, and `to`
// must lie within the buffer because the loop does not check.
double Energy(const std::vector<float>& interleaved, int channels, double from, double to) {
    double sum = 0.0;
    const auto a = static_cast<size_t>(from * kSampleRate) * channels;
    const auto b = static_cast<size_t>(to * kSampleRate) * channels;
    for (size_t i = a; i < b; ++i) sum += interleaved[i] * interleaved[i];
    return sum;
}

TEST(Song, NotesSoundOnTheirStepsAndTailsWrapToTheStart) {
    // 120 beats a minute, one bar of two seconds, hits on the first and the last quarter.
    Song song{.bpm = 120.0, .bars = 1};
    song.tracks = {{.patch = &kBeep, .pattern = "x . . x", .stepsPerBar = 4}};
    const Waveform wave = RenderSong(song);
    // Four beats at 120 a minute last 2 s. The ringing tail must not make the loop longer than its
    // bars.
    ASSERT_EQ(wave.frames(), static_cast<size_t>(2 * kSampleRate));
    EXPECT_GT(Energy(wave.samples, 2, 0.0, 0.4), 1.0);
    // The first hit is over at 0.45 + 0.2 = 0.65 s and the next starts at 1.5 s, so this window is
    // clear of both.
    EXPECT_LT(Energy(wave.samples, 2, 0.9, 1.4), 1e-9) << "silence between the hits";
    EXPECT_GT(Energy(wave.samples, 2, 1.5, 1.9), 1.0);
    // The last hit is held 0.45 s and released over 0.2 s: its end sounds at the loop's start.
    Song lastOnly = song;
    // With the first hit gone, sound at the start can come only from the wrapped tail: it starts
    // at 1.5 s and ends at 2.15 s, which leaves 0.15 s to go round.
    lastOnly.tracks[0].pattern = ". . . x";
    const Waveform wrapped = RenderSong(lastOnly);
    EXPECT_GT(Energy(wrapped.samples, 2, 0.0, 0.1), 1.0);
}

TEST(Song, TracksKeepToTheirBarsAndPan) {
    Song song{.bpm = 120.0, .bars = 4};
    // Bars count from zero and the end bar is not played, so 1 to 2 is the single bar from 2 s to
    // 4 s.
    song.tracks = {{.patch = &kBeep,
                    .pattern = "x . . .",
                    .stepsPerBar = 4,
                    .firstBar = 1,
                    .endBar = 2,
                    .pan = -1.0f}};
    const Waveform wave = RenderSong(song);
    EXPECT_LT(Energy(wave.samples, 2, 0.0, 1.9), 1e-9);
    EXPECT_GT(Energy(wave.samples, 2, 2.0, 2.4), 1.0);
    // The hit is over by 2.65 s. A repeat in bar 2 would still ring at 4.5 s, and one in bar 3
    // would start at 6 s, so this window catches either.
    EXPECT_LT(Energy(wave.samples, 2, 4.5, 8.0), 1e-9);
    double right = 0.0;
    // Odd indices are the right channel. The absolute value keeps positive and negative samples
    // from cancelling out.
    for (size_t i = 1; i < wave.samples.size(); i += 2) right += std::fabs(wave.samples[i]);
    EXPECT_LT(right, 1e-3) << "hard left";
}

TEST(Effects, EchoesAndReverberationFromTheEndComeBackAtTheStart) {
    std::vector<float> impulse(kSampleRate, 0.0f);
    // The impulse sits 100 samples before the end, so nearly all that follows it has to come round
    // to the start.
    impulse[kSampleRate - 100] = 1.0f;
    const std::vector<float> echo =
        LoopedPingPong(impulse, {.delaySeconds = 0.25, .feedback = 0.5f}, kSampleRate);
    // The first repeat, 0.25 s after the impulse, lands in the left channel near 0.25 s.
    EXPECT_GT(Energy(echo, 2, 0.2, 0.3), 0.1);
    const std::vector<float> room = LoopedReverb(impulse, {}, kSampleRate);
    // The room's sound dies away from the impulse onwards, so after the wrap the start is loud and
    // the stretch before the impulse is the quietest.
    EXPECT_GT(Energy(room, 2, 0.0, 0.2), Energy(room, 2, 0.7, 0.9));
    EXPECT_GT(Energy(room, 2, 0.0, 0.2), 1e-6);
}

TEST(Filter, PassesAndStopsTheBandsItShould) {
    struct Case {
        FilterType type;
        float cutoffHz, q, toneHz;
        bool passes;
    };
    // The tones to be stopped lie far from the cutoff to leave a wide margin: 5000 Hz is ten times
    // 500 Hz, where a second-order low-pass lets through about a hundredth, well under the 0.1
    // limit.
    const Case cases[] = {
        {FilterType::LowPass, 500.0f, 0.707f, 100.0f, true},
        {FilterType::LowPass, 500.0f, 0.707f, 5000.0f, false},
        {FilterType::HighPass, 2000.0f, 0.707f, 8000.0f, true},
        {FilterType::HighPass, 2000.0f, 0.707f, 200.0f, false},
        {FilterType::BandPass, 1000.0f, 4.0f, 1000.0f, true},
        {FilterType::BandPass, 1000.0f, 4.0f, 8000.0f, false},
        {FilterType::None, 1000.0f, 0.707f, 8000.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cutoffHz) + " Hz filter, " + std::to_string(c.toneHz) +
                     " Hz tone");
        // A new filter for each case, so no ringing from the last tone carries over.
        Biquad filter;
        filter.Set(c.type, c.cutoffHz, c.q, kSampleRate);
        double peak = 0.0;
        for (int i = 0; i < kSampleRate / 2; ++i) {
            const float x = std::sin(2.0f * std::numbers::pi_v<float> * c.toneHz * i / kSampleRate);
            const float y = filter.Process(x);
            // The first quarter of a second is left out, because the filter's response to the
            // tone's sudden start could pass for its steady level.
            if (i > kSampleRate / 4) peak = std::max(peak, static_cast<double>(std::fabs(y)));
        }
        if (c.passes) {
            EXPECT_GT(peak, 0.7);
        } else {
            EXPECT_LT(peak, 0.1);
        }
    }
}

TEST(Envelope, RisesHoldsAndReleasesToExactSilence) {
    const Adsr adsr{.attack = 0.01f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f};
    EXPECT_FLOAT_EQ(adsr.Level(0.0f, 1.0f), 0.0f);
    EXPECT_NEAR(adsr.Level(0.01f, 1.0f), 1.0f, 1e-4);
    EXPECT_NEAR(adsr.Level(0.5f, 1.0f), 0.5f, 1e-3);
    // The second argument is the time the gate closes. At that very moment the level must still be
    // the sustain of 0.5, and the release falls from there.
    EXPECT_NEAR(adsr.Level(1.0f, 1.0f), 0.5f, 1e-3) << "no jump when the gate closes";
    // Exactly zero, not merely near it: a voice dropped at its full length, 1.0 + 0.2 s, then
    // leaves no step.
    EXPECT_FLOAT_EQ(adsr.Level(1.2f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(adsr.Length(1.0f), 1.2f);
}

}  // namespace
