// Reading ads.toml, and the --ads option over it.
#include "sdk/ad_settings.hpp"

#include <gtest/gtest.h>

#include "engine/core/assets.hpp"
#include "engine/core/data_file.hpp"
#include "sdk/ad_networks_setup.hpp"
#include "support/test_engine.hpp"

namespace {

TEST(AdSettingsTest, TheShippedFileReadsCleanly) {
    // The root has to be set before Path is asked for the file.
    engine::Assets::SetRoot(LANESHIFT_TEST_ASSETS);
    const engine::DataFileResult file =
        engine::ParseDataFile(engine::Assets::Path("data/ads.toml"));
    ASSERT_TRUE(file.ok()) << file.error;
    const sdk::AdSettingsResult read = sdk::ReadAdSettings(file.table, "ads.toml");
    ASSERT_TRUE(read.ok()) << read.error;
    // Checks what must hold for the file, not its exact delays, so those can be tuned without
    // touching this test.
    EXPECT_LE(read.settings.loadMinSeconds, read.settings.loadMaxSeconds);
    EXPECT_FALSE(read.settings.testUnits.interstitial.empty());
    EXPECT_EQ(read.settings.rewardedPlacements, std::vector<std::string>{"rewardedVideo"});
}

TEST(AdSettingsTest, ValuesOverrideDefaultsAndMissingOnesKeepThem) {
    // Dotted keys build nested tables, so fill.mode is the key mode in the table fill. The minimum
    // delay is written as the integer 1 to show that whole numbers are accepted where a double is
    // stored.
    const sdk::AdSettingsResult read = sdk::ReadAdSettings(toml::parse(R"(
        fill.mode = "never"
        delay.loadMinSeconds = 1
        primary.testUnits.banner = "b"
    )"),
                                                           "ads.toml");
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.settings.fill, sdk::FillMode::Never);
    EXPECT_EQ(read.settings.loadMinSeconds, 1.0);
    EXPECT_EQ(read.settings.testUnits.banner, "b");
    // Not in the text above, so it must equal the value in a freshly made AdSettings.
    EXPECT_EQ(read.settings.loadMaxSeconds, sdk::AdSettings{}.loadMaxSeconds);
}

// Each message is compared whole, so its wording, line number and full key are all part of what is
// promised.
TEST(AdSettingsTest, BadValuesNameTheFileLineAndReason) {
    struct Case {
        const char* toml;
        const char* error;
    };
    for (const Case& c : {
             Case{"\nfill.mode = \"sometimes\"",
                  "ads.toml:2: fill.mode must be always, never or random"},
             Case{"fill.probability = 1.5", "ads.toml:1: fill.probability must be between 0 and 1"},
             Case{"delay.loadMinSeconds = \"soon\"",
                  "ads.toml:1: delay.loadMinSeconds must be a number"},
             Case{"show.rewardedSeconds = -1",
                  "ads.toml:1: show.rewardedSeconds must be at least 0"},
             Case{"[delay]\nloadMinSeconds = 3\nloadMaxSeconds = 2",
                  "ads.toml:3: delay.loadMaxSeconds must not be less than delay.loadMinSeconds"},
             Case{"primary.name = 3", "ads.toml:1: primary.name must be a string"},
             Case{"secondary.rewardedPlacements = [1]",
                  "ads.toml:1: secondary.rewardedPlacements must be a list of strings"},
         }) {
        // Every text is valid TOML, so parsing succeeds and the fault is found only when the
        // settings are read.
        EXPECT_EQ(sdk::ReadAdSettings(toml::parse(c.toml), "ads.toml").error, c.error) << c.toml;
    }
}

TEST(AdSettingsTest, TheAdsOptionOverridesTheFileAndABadOneKeepsIt) {
    // Needed because the installation below reads the settings file itself; only the option is
    // passed in.
    engine::Assets::SetRoot(LANESHIFT_TEST_ASSETS);
    struct Case {
        std::optional<std::string> option;
        sdk::FillMode expected;
    };
    // An unknown word and no option at all must both end at the file's own mode. If the shipped
    // file changes its mode, the last two expectations have to change with it.
    for (const Case& c :
         {Case{"always", sdk::FillMode::Always}, Case{"never", sdk::FillMode::Never},
          Case{"random", sdk::FillMode::Random},
          Case{"sometimes", sdk::FillMode::Random},  // the file says random
          Case{std::nullopt, sdk::FillMode::Random}}) {
        // A new engine for each case, so that no installation finds the networks of the one
        // before.
        testing_support::TestEngine engine;
        EXPECT_EQ(sdk::InstallAdNetworks(*engine, c.option, 3).settings().fill, c.expected)
            << c.option.value_or("(none)");
    }
}

}  // namespace
