/*
 * Copies the values of a parsed TOML table into an AdSettings, one dotted path for each member.
 * SettingsReader leaves a member alone when its key is missing or its value is refused, and
 * reading goes on after an error, so the result carries a full set of settings beside the first
 * error met. The table of ranges is separate data for the caller to check: its times have upper
 * limits that the reader does not apply, and it also covers keys that are not read here.
 */
#include "sdk/ad_settings.hpp"

#include <array>
#include <cstdio>
#include <limits>
#include <utility>

namespace sdk {
namespace {

// Stands for "no upper limit". Number compares against this exact value to choose the wording of
// its error.
constexpr double kForever = std::numeric_limits<double>::max();

// A minute is far past any advertisement's wait or countdown; a longer one is
// a slip that would hold a paused game for good.
const engine::DataRange kAdDataRanges[] = {
    {"fill.probability", 0, 1},
    {"delay.initialiseSeconds", 0, 60},
    {"delay.loadMinSeconds", 0, 60},
    {"delay.loadMaxSeconds", 0, 60},
    {"show.interstitialSeconds", 0, 60},
    {"show.rewardedSeconds", 0, 60},
    {"show.skipAfterSeconds", 0, 60},
    // The game's secondary ad manager waits this long before loading a failed placement again.
    {"fallbackAdsManager.reloadFirstSeconds", 0.1, 3600},
    {"fallbackAdsManager.reloadLongestSeconds", 0.1, 3600},
};

// Reads optional values into settings, keeping the first error it meets.
class SettingsReader {
  public:
    // Holds a reference to the table and a view of the file name, so both must outlive the reader.
    SettingsReader(const toml::table& table, std::string_view file) : table_(table), file_(file) {}

    void Number(std::string_view path, double& out, double min, double max = kForever) {
        const toml::node* node = table_.at_path(path).node();
        if (!node) return;
        const std::optional<double> value = node->value<double>();
        // A whole number such as 5 is taken as well as 5.0; is_number keeps out the other kinds of
        // value.
        if (!node->is_number() || !value) return Fail(*node, path, "must be a number");
        if (*value < min || *value > max) {
            // A probability of 1.5 gives "must be between 0 and 1", while a delay of -1, which has
            // no upper limit, gives "must be at least 0". The member keeps the value it had.
            return Fail(*node, path,
                        max == kForever ? "must be at least " + Format(min)
                                        : "must be between " + Format(min) + " and " + Format(max));
        }
        out = *value;
    }

    void Text(std::string_view path, std::string& out) {
        const toml::node* node = table_.at_path(path).node();
        if (!node) return;
        if (!node->is_string()) return Fail(*node, path, "must be a string");
        out = *node->value<std::string>();
    }

    void TextList(std::string_view path, std::vector<std::string>& out) {
        const toml::node* node = table_.at_path(path).node();
        if (!node) return;
        const toml::array* array = node->as_array();
        // is_homogeneous is false for an empty array, so that case is let through first: an empty
        // list is valid and leaves no entries.
        if (!array || (!array->empty() && !array->is_homogeneous(toml::node_type::string))) {
            return Fail(*node, path, "must be a list of strings");
        }
        // The file's list replaces the default entries and does not add to them. The test above
        // has made sure that each item holds a string.
        out.clear();
        for (const toml::node& item : *array) out.push_back(*item.value<std::string>());
    }

    void Fill(std::string_view path, FillMode& out) {
        std::string text;
        Text(path, text);
        // Text leaves this empty when the key is missing or is not a string, and has already
        // recorded the error in the second case, so the mode stays as it was.
        if (text.empty()) return;
        if (const std::optional<FillMode> mode = ParseFillMode(text)) {
            out = *mode;
        } else {
            // The node exists here, because the text was read from it.
            Fail(*table_.at_path(path).node(), path, "must be always, never or random");
        }
    }

    void Check(bool good, std::string_view path, const std::string& reason) {
        if (good) return;
        const toml::node* node = table_.at_path(path).node();
        if (node) Fail(*node, path, reason);
    }

    std::string error() const { return error_; }

  private:
    // %g prints a limit as "60" or "0.5", where std::to_string would give "60.000000".
    static std::string Format(double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", v);
        return text;
    }

    // Only the first error is kept, and first means the order of the calls in ReadAdSettings, not
    // the order of lines in the file. A result looks like "ads.toml:4: fill.probability must be
    // between 0 and 1".
    void Fail(const toml::node& node, std::string_view path, const std::string& reason) {
        if (!error_.empty()) return;
        error_ = std::string(file_) + ":" + std::to_string(node.source().begin.line) + ": " +
                 std::string(path) + " " + reason;
    }

    const toml::table& table_;
    std::string_view file_;
    std::string error_;
};

}  // namespace

// The match is exact, so "Always" with a capital is no mode.
std::optional<FillMode> ParseFillMode(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, FillMode>, 3> kModes{{
        {"always", FillMode::Always},
        {"never", FillMode::Never},
        {"random", FillMode::Random},
    }};
    for (const auto& [name, mode] : kModes) {
        if (name == text) return mode;
    }
    return std::nullopt;
}

AdSettingsResult ReadAdSettings(const toml::table& table, std::string_view fileName) {
    AdSettingsResult result;
    // Starts out with the defaults of AdSettings, which is what a missing key falls back on.
    AdSettings& s = result.settings;
    SettingsReader read(table, fileName);
    read.Fill("fill.mode", s.fill);
    read.Number("fill.probability", s.fillProbability, 0.0, 1.0);
    read.Number("delay.initialiseSeconds", s.initialiseSeconds, 0.0);
    read.Number("delay.loadMinSeconds", s.loadMinSeconds, 0.0);
    read.Number("delay.loadMaxSeconds", s.loadMaxSeconds, 0.0);
    // Has to follow both reads, since it compares the values in force, defaults included. A file
    // that sets only loadMaxSeconds to 0.2 fails against the default minimum of 0.5.
    read.Check(s.loadMinSeconds <= s.loadMaxSeconds, "delay.loadMaxSeconds",
               "must not be less than delay.loadMinSeconds");
    read.Number("show.interstitialSeconds", s.interstitialSeconds, 0.0);
    read.Number("show.rewardedSeconds", s.rewardedSeconds, 0.0);
    read.Number("show.skipAfterSeconds", s.skipAfterSeconds, 0.0);
    read.Text("primary.name", s.primaryName);
    read.Text("primary.testUnits.banner", s.testUnits.banner);
    read.Text("primary.testUnits.interstitial", s.testUnits.interstitial);
    read.Text("primary.testUnits.rewarded", s.testUnits.rewarded);
    read.Text("secondary.name", s.secondaryName);
    read.TextList("secondary.rewardedPlacements", s.rewardedPlacements);
    // Taken after the last read, so that an error in any of them is seen.
    result.error = read.error();
    return result;
}

std::span<const engine::DataRange> AdDataRanges() {
    // The span points at a static array, so it stays valid after the call.
    return kAdDataRanges;
}

}  // namespace sdk
