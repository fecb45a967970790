// Clips written as files: WAV round trips, recorded replacements, and the set
// the build wrote into the asset folder.
#include "content/sound/sound_export.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/sound/audition.hpp"
#include "content/sound/wav_writer.hpp"
#include "support/test_engine.hpp"

namespace {

// Makes 200 frames that climb by 300 a sample from -30000, so a lost or swapped sample shows. In
// stereo the climb passes the 16-bit limit at sample 210 and the cast wraps it to -32536, which
// does no harm as clips are compared only with each other.
engine::AudioClip Ramp(const std::string& name, int channels) {
    std::vector<int16_t> samples(200 * channels);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(i * 300 - 30000);
    return engine::AudioClip(name, 22050, channels, std::move(samples));
}

TEST(WavWriter, WhatItWritesReadsBackTheSame) {
    testing_support::TempDir dir;
    for (int channels : {1, 2}) {
        const engine::AudioClip clip = Ramp("ramp", channels);
        // Both rounds use the same path, so the stereo file also has to replace the mono one
        // completely.
        ASSERT_TRUE(content::WriteWav(dir.File("ramp.wav"), clip));
        const engine::AudioClip back = engine::AudioClip::LoadWav(dir.File("ramp.wav"));
        EXPECT_EQ(back.channels(), channels);
        EXPECT_EQ(back.sampleRate(), 22050);
        EXPECT_EQ(back.samples(), clip.samples());
    }
    EXPECT_FALSE(content::WriteWav(dir.File("no/such/folder/x.wav"), Ramp("x", 1)));
    EXPECT_FALSE(content::WriteWav(dir.File("empty.wav"), engine::AudioClip()));
}

TEST(SoundExport, ARecordingOfTheSameNameReplacesTheSynthesizedClip) {
    testing_support::TempDir recordings;
    // Both names must be in the recipe table, as the pointers are dereferenced at once.
    const content::ClipRecipe& gear = *content::FindClipRecipe("Gear");
    const content::ClipRecipe& hit = *content::FindClipRecipe("Hit0");
    ASSERT_TRUE(content::WriteWav(recordings.File("Gear.wav"), Ramp("Gear", 2)));
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // MakeClip looks for it.
    std::ofstream(recordings.File("Hit0.wav")) << "not a sound";

    EXPECT_EQ(content::MakeClip(gear, recordings.path()).samples(), Ramp("Gear", 2).samples());
    EXPECT_EQ(content::MakeClip(hit, recordings.path()).samples(),
              content::Synthesize(hit).samples())
        << "an unreadable recording falls back to the synthesized clip";
    // An empty folder name means no recordings are used, so the Gear.wav written above has no
    // effect here.
    EXPECT_EQ(content::MakeClip(gear, "").samples(), content::Synthesize(gear).samples());
}

TEST(SoundExport, TheBuildWroteEveryClipIntoTheAssetFolderAndAnAuditionCopiesThem) {
    // The build has to define this path and fill its audio folder before the test runs.
    const std::filesystem::path built = std::filesystem::path(LANESHIFT_TEST_ASSETS) / "audio";
    testing_support::TempDir audition;
    ASSERT_EQ(content::RunAudition(audition.path(), built), 0);
    for (const content::ClipRecipe& recipe : content::ClipRecipes()) {
        const std::string file = std::string(recipe.name) + ".wav";
        const engine::AudioClip clip = engine::AudioClip::LoadWav(built / file);
        // Loading a missing file gives an empty clip, so without this check two missing files
        // would compare as equal below.
        EXPECT_FALSE(clip.empty()) << recipe.name;
        EXPECT_EQ(engine::AudioClip::LoadWav(audition.File(file)).samples(), clip.samples());
    }
    // Linux lets nobody create a folder under /proc, so the audition cannot write there and must
    // return something other than 0.
    EXPECT_NE(content::RunAudition("/proc/no-such-folder", built), 0);
}

}  // namespace
