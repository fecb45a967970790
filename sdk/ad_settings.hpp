#pragma once
// How the stand-in ad networks behave: how often a load fills, how long loads
// take, how long an advertisement runs, and the networks' public test ad units.
// Read from assets/data/ads.toml; `--ads always|never|random` overrides the fill.
#include <toml++/toml.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_ranges.hpp"

namespace sdk {

enum class FillMode { Always, Never, Random };

// "always", "never" or "random"; anything else is no mode.
std::optional<FillMode> ParseFillMode(std::string_view text);

// The primary network's public test ad units, which test mode swaps in.
struct TestUnits {
    std::string banner = "roadside-test/banner";
    std::string interstitial = "roadside-test/interstitial";
    std::string rewarded = "roadside-test/rewarded";
};

struct AdSettings {
    FillMode fill = FillMode::Random;
    double fillProbability = 0.8;  // share of loads that fill in random mode, 0..1
    double initialiseSeconds = 0.5;
    double loadMinSeconds = 0.5;  // a load takes a uniform time in this range
    double loadMaxSeconds = 2.0;
    double interstitialSeconds = 5.0;  // countdown of a non-rewarded advertisement
    double rewardedSeconds = 10.0;     // countdown a rewarded one must run to earn
    double skipAfterSeconds = 3.0;     // the secondary network offers skip after this
    std::string primaryName = "Roadside Ads";
    std::string secondaryName = "Placement Ads";
    // The secondary network's placements that run as long as a rewarded advertisement.
    std::vector<std::string> rewardedPlacements{"rewardedVideo"};
    TestUnits testUnits;
};

struct AdSettingsResult {
    AdSettings settings;
    std::string error;  // "file:line: reason"; empty when every value was good
    bool ok() const { return error.empty(); }
};

// Keys missing from the table keep their defaults; a value of the wrong kind or
// out of range is an error naming its line.
AdSettingsResult ReadAdSettings(const toml::table& table, std::string_view fileName);

// The ranges of ads.toml's numbers, checked when the file loads.
std::span<const engine::DataRange> AdDataRanges();

}  // namespace sdk
