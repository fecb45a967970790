// The game's clip set: every name the game plays exists, and each clip has
// its length, is audible, never clips, starts and ends without a click, and
// (for loops) runs on from its last sample into its first without one.
#include "content/sound/clip_recipes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "content/sound/filter.hpp"

using content::ClipRecipe;

namespace {

// Every sound name the game asks for.
const char* const kVocabulary[] = {
    "MainMenu",   "Gameplay",       "RaceStart",   "ForwardButton", "BackButton",   "NullButton",
    "Loading",    "TextTypeWriter", "Purchase",    "Spray",         "CoinReceived", "NOSPickup",
    "CoinPickup", "StarPickup",     "CloseCall",   "Hit0",          "Gear",         "Exhaust",
    "NitroLoop",  "Brake",          "AsphaltSkid", "ButtonClick",   "NewRecord",    "GoalMet",
    "Horn",       "WindLoop",       "RainLoop",    "SeaLoop",       "CityHum",      "WetTyres"};

const char* const kAmbience[] = {"WindLoop", "RainLoop", "SeaLoop", "CityHum", "WetTyres"};
const char* const kLoops[] = {"MainMenu", "Gameplay",    "Exhaust",  "NitroLoop",
                              "Brake",    "AsphaltSkid", "WindLoop", "RainLoop",
                              "SeaLoop",  "CityHum",     "WetTyres"};

// Synthesized once for the whole program: the music takes a while.
const engine::AudioClip& Clip(const ClipRecipe& recipe) {
    static std::map<std::string_view, engine::AudioClip> made;
    auto it = made.find(recipe.name);
    if (it == made.end()) it = made.emplace(recipe.name, content::Synthesize(recipe)).first;
    return it->second;
}

std::vector<int16_t> Channel(const engine::AudioClip& clip, int channel) {
    std::vector<int16_t> out;
    for (size_t i = channel; i < clip.samples().size(); i += clip.channels()) {
        out.push_back(clip.samples()[i]);
    }
    return out;
}

double Rms(const std::vector<int16_t>& s) {
    double sum = 0.0;
    for (int16_t v : s) sum += static_cast<double>(v) * v;
    return std::sqrt(sum / static_cast<double>(s.size())) / 32768.0;
}

// The step from one sample to the next that only one step in a thousand exceeds.
int LargeStep(const std::vector<int16_t>& s) {
    std::vector<int> steps;
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
    return steps[steps.size() * 999 / 1000];
}

TEST(ClipRecipes, TheGamesEveryNameHasExactlyOneRecipe) {
    for (const char* name : kVocabulary) {
        EXPECT_EQ(std::count_if(content::ClipRecipes().begin(), content::ClipRecipes().end(),
                                [&](const ClipRecipe& r) { return r.name == name; }),
                  1)
            << name;
    }
    EXPECT_EQ(content::ClipRecipes().size(), std::size(kVocabulary));
    for (const char* name : kLoops) EXPECT_TRUE(content::FindClipRecipe(name)->loops) << name;
    EXPECT_EQ(content::FindClipRecipe("hit0"), nullptr);
}

TEST(ClipRecipes, EachClipHasItsLengthIsAudibleAndNeverClips) {
    for (const ClipRecipe& recipe : content::ClipRecipes()) {
        SCOPED_TRACE(std::string(recipe.name));
        const engine::AudioClip& clip = Clip(recipe);
        EXPECT_EQ(clip.name(), recipe.name);
        EXPECT_EQ(clip.frames(),
                  static_cast<size_t>(std::llround(recipe.seconds * clip.sampleRate())));
        int peak = 0;
        for (int16_t s : clip.samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_LT(peak, 32767);
        EXPECT_GT(peak, 32767 / 4);
        EXPECT_GT(Rms(clip.samples()), 0.02);
    }
}

TEST(ClipRecipes, MusicLoopsLastHalfAMinuteInStereo) {
    for (const char* name : {"MainMenu", "Gameplay"}) {
        SCOPED_TRACE(name);
        const engine::AudioClip& clip = Clip(*content::FindClipRecipe(name));
        EXPECT_GE(clip.lengthSeconds(), 30.0);
        EXPECT_EQ(clip.channels(), 2);
        EXPECT_NE(Channel(clip, 0), Channel(clip, 1)) << "the mix has width";
    }
}

TEST(ClipRecipes, LoopsRunOnFromTheirLastSampleWithoutAClick) {
    for (const char* name : kLoops) {
        const engine::AudioClip& clip = Clip(*content::FindClipRecipe(name));
        for (int c = 0; c < clip.channels(); ++c) {
            SCOPED_TRACE(std::string(name) + " channel " + std::to_string(c));
            const std::vector<int16_t> s = Channel(clip, c);
            const int n = static_cast<int>(s.size());
            // The seam step, and how far the first sample is from where the last two point.
            const int step = std::abs(s[0] - s[n - 1]);
            const int bend = std::abs(s[0] - (2 * s[n - 1] - s[n - 2]));
            EXPECT_LE(step, LargeStep(s));
            EXPECT_LE(bend, LargeStep(s));
        }
    }
    // The car's loops start and stop all the time: each begins near silence.
    for (const char* name : {"Exhaust", "NitroLoop", "Brake", "AsphaltSkid"}) {
        EXPECT_LT(std::abs(Clip(*content::FindClipRecipe(name)).samples().front()), 330) << name;
    }
}

TEST(ClipRecipes, EveryClipStartsAndEndsOnSilence) {
    for (const ClipRecipe& recipe : content::ClipRecipes()) {
        SCOPED_TRACE(std::string(recipe.name));
        const engine::AudioClip& clip = Clip(recipe);
        for (int c = 0; c < clip.channels(); ++c) {
            const std::vector<int16_t> s = Channel(clip, c);
            EXPECT_EQ(s.front(), 0);
            EXPECT_EQ(s.back(), 0);
        }
        if (recipe.loops) continue;
        const std::vector<int16_t>& s = clip.samples();
        const std::vector<int16_t> tail(s.end() - s.size() / 50, s.end());
        EXPECT_LT(Rms(tail), 0.002) << "the sound has died away before the clip ends";
    }
}

// A phone's speaker gives nothing below about 300 Hz. Played at `pitch`, the
// clip's frequencies are multiplied by it, so the speaker hears what lies
// above 300 / pitch in the clip. Levels in dBFS at the default volumes.
struct Heard {
    double rms_dB, loudest50ms_dB;
    size_t loudestAt;  // frame where the loudest 50 ms start
};

Heard OnAPhone(const char* name, float volume, float pitch = 1.0f) {
    const engine::AudioClip& clip = Clip(*content::FindClipRecipe(name));
    std::vector<float> s = [&] {
        std::vector<float> mono(clip.frames());
        for (size_t i = 0; i < mono.size(); ++i) {
            float sum = 0.0f;
            for (int c = 0; c < clip.channels(); ++c)
                sum += clip.samples()[i * clip.channels() + c];
            mono[i] = volume * sum / (32768.0f * clip.channels());
        }
        return mono;
    }();
    for (int stage = 0; stage < 2; ++stage) {
        content::Biquad highPass;
        highPass.Set(content::FilterType::HighPass, 300.0f / pitch, 0.707f, clip.sampleRate());
        for (float& v : s) v = highPass.Process(v);
    }
    auto dB = [](double x) { return 20.0 * std::log10(std::max(x, 1e-9)); };
    auto rms = [&](size_t from, size_t count) {
        double sum = 0.0;
        for (size_t i = from; i < from + count; ++i) sum += static_cast<double>(s[i]) * s[i];
        return std::sqrt(sum / static_cast<double>(count));
    };
    const size_t window = clip.sampleRate() / 20;
    Heard heard{dB(rms(0, s.size())), -200.0, 0};
    for (size_t at = 0; at + window <= s.size(); at += window / 4) {
        if (dB(rms(at, window)) > heard.loudest50ms_dB)
            heard = {heard.rms_dB, dB(rms(at, window)), at};
    }
    return heard;
}

// "SFX" starts at 0.5; the engine channel is capped at 0.15 and the skid at
// 0.25; the engine's pitch runs from 0.25 at idle to 1.5, the skid's up to 1.1.
TEST(ClipRecipes, OnAPhoneTheEngineIsHeardOverTheSkidAtEverySpeed) {
    const Heard skid = OnAPhone("AsphaltSkid", 0.25f, 1.1f);
    for (const float pitch : {0.25f, 0.85f, 1.5f}) {
        SCOPED_TRACE(pitch);
        const Heard engine = OnAPhone("Exhaust", 0.15f, pitch);
        EXPECT_GT(engine.rms_dB, -32.0) << "audible on a phone";
        EXPECT_GT(engine.rms_dB, skid.rms_dB + 2.0);
    }
}

// The ambience plays at most at 0.12 of full scale, under the engine at idle
// and well under it once the car is moving, yet still heard.
TEST(ClipRecipes, OnAPhoneTheAmbienceLiesUnderTheEngine) {
    const Heard idle = OnAPhone("Exhaust", 0.15f, 0.25f);
    const Heard cruising = OnAPhone("Exhaust", 0.15f, 0.85f);
    for (const char* name : kAmbience) {
        SCOPED_TRACE(name);
        const Heard ambience = OnAPhone(name, 0.12f);
        EXPECT_LT(ambience.rms_dB, idle.rms_dB - 1.0);
        EXPECT_LT(ambience.rms_dB, cruising.rms_dB - 4.0);
        EXPECT_GT(ambience.rms_dB, -45.0) << "heard at all";
    }
}

TEST(ClipRecipes, OnAPhoneTheCrashIsTheLoudestOneShotAndHitsAtOnce) {
    const Heard crash = OnAPhone("Hit0", 0.5f);
    for (const ClipRecipe& recipe : content::ClipRecipes()) {
        if (recipe.loops || recipe.name == "Hit0") continue;
        EXPECT_GT(crash.loudest50ms_dB, OnAPhone(recipe.name.data(), 0.5f).loudest50ms_dB + 3.0)
            << recipe.name;
    }
    // The crash is loudest in its first instant; the close call swells.
    EXPECT_LT(crash.loudestAt, 44100u / 50);
    EXPECT_GT(OnAPhone("CloseCall", 0.5f).loudestAt, 44100u / 20);
}

TEST(ClipRecipes, TheSameRecipeAlwaysMakesTheSameSamples) {
    for (const char* name : {"Exhaust", "Hit0", "Spray"}) {
        const ClipRecipe& recipe = *content::FindClipRecipe(name);
        EXPECT_EQ(content::Synthesize(recipe).samples(), Clip(recipe).samples()) << name;
    }
}

TEST(ClipRecipes, TheEngineLoopIsAPulseTrainAtItsFiringRate) {
    // Pitched from 0.25 to 1.5 in the game, 110 firings a second become 27 to 165:
    // a strong repeat at the firing period is what makes it read as an engine.
    const std::vector<int16_t> s = Clip(*content::FindClipRecipe("Exhaust")).samples();
    const auto correlation = [&](size_t lag) {
        double sum = 0.0, energy = 0.0;
        for (size_t i = 0; i + lag < s.size(); ++i) {
            sum += static_cast<double>(s[i]) * s[i + lag];
            energy += static_cast<double>(s[i]) * s[i];
        }
        return sum / energy;
    };
    const size_t period = 44100 / 110;
    EXPECT_GT(correlation(period), 0.5);
    EXPECT_LT(correlation(period / 2), correlation(period));
}

}  // namespace
