/*
 * Turns the parsed weather file into a WeatherTable and lists the range of each number in it.
 * Loading hands the range list to the data file loader, and the readers then pick the numbers out
 * by dotted key, on top of the table's defaults. The range list and the readers build the same
 * keys separately from the content names, so a new number has to be added to both.
 */
#include "game/world/weather_data.hpp"

#include <vector>

#include "engine/core/data_file.hpp"

namespace game {
namespace {

// A look's numbers and what each may be.
const engine::DataRange kLookRanges[] = {
    {"fog_scale", 0.2, 1.5}, {"fog_grey", 0, 1}, {"light_scale", 0.3, 1.5}, {"wetness", 0, 1},
    {"rain", 0, 1},          {"snow", 0, 1},     {"sky_veil", 0, 1},        {"hush", 0, 1}};

// The layers a place or a weather sets; the tyres follow the wet road instead.
constexpr int kSetLayers = static_cast<int>(content::AmbienceLayer::WetTyres);

// The content name of a layer is also its key in the file, so renaming a layer there changes what
// the file must say.
std::string LayerName(int layer) {
    return std::string(content::AmbienceName(static_cast<content::AmbienceLayer>(layer)));
}

// Stops before WetTyres, as ReadLayers does, so the layers from there on in the enum get no key
// under a place or a weather.
void AddLayerRanges(std::vector<engine::DataRange>& ranges, const std::string& prefix) {
    for (int l = 0; l < kSetLayers; ++l) ranges.push_back({prefix + LayerName(l), 0.0, 1.0});
}

// Every number in the file and what it may be.
std::vector<engine::DataRange> MakeWeatherDataRanges() {
    std::vector<engine::DataRange> ranges = {{"change_seconds", 0.5, 60.0}};
    for (int p = 0; p < content::kPlaceCount; ++p) {
        // Gives keys of the form odds, place, weather, joined by dots. The odds are weights and
        // need not add up to 1 or 100, since the draw scales its roll by their total.
        const std::string odds =
            "odds." + std::string(content::PlaceName(static_cast<content::Place>(p))) + ".";
        for (int w = 0; w < content::kWeatherCount; ++w) {
            ranges.push_back(
                {odds + std::string(content::WeatherName(static_cast<content::Weather>(w))), 0.0,
                 100.0});
        }
    }
    for (int w = 0; w < content::kWeatherCount; ++w) {
        const std::string look =
            "look." + std::string(content::WeatherName(static_cast<content::Weather>(w))) + ".";
        // Each weather gets its own copy of the look rows, with its name put in front of the key.
        for (const engine::DataRange& row : kLookRanges) {
            ranges.push_back({look + row.key, row.lo, row.hi});
        }
        AddLayerRanges(ranges, look + "sound.");
    }
    ranges.push_back({"ambience.tyres", 0.0, 1.0});
    ranges.push_back({"ambience.tyres_full_speed", 5.0, 80.0});
    ranges.push_back({"ambience.follow_seconds", 0.1, 10.0});
    for (int p = 0; p < content::kPlaceCount; ++p) {
        AddLayerRanges(
            ranges,
            "ambience." + std::string(content::PlaceName(static_cast<content::Place>(p))) + ".");
    }
    return ranges;
}

// Built once at program start from kLookRanges, which has to stay above it: within one file such
// objects are set up in the order they are written.
const std::vector<engine::DataRange> kWeatherDataRanges = MakeWeatherDataRanges();

// The layers a table names; the others stay silent.
AmbienceLevels ReadLayers(const engine::DataReader& in, const std::string& table) {
    AmbienceLevels levels{};
    for (int l = 0; l < kSetLayers; ++l) {
        levels[static_cast<size_t>(l)] =
            static_cast<float>(in.Number(table + "." + LayerName(l), 0.0));
    }
    return levels;
}

WeatherLook ReadLook(const engine::DataReader& in, const std::string& look) {
    // A default look supplies the fallbacks, so a weather's table need only name what it changes:
    // with just rain = 0.5, the fog and light scales and the hush stay at 1.
    const WeatherLook clear;
    auto number = [&](const char* key, float fallback) {
        return static_cast<float>(in.Number(look + "." + key, fallback));
    };
    // Matched by position, so the order has to follow WeatherLook's fields; the sounds come last
    // and are read separately.
    WeatherLook out{number("fog_scale", clear.fogScale),
                    number("fog_grey", clear.fogGrey),
                    number("light_scale", clear.lightScale),
                    number("wetness", clear.wetness),
                    number("rain", clear.rain),
                    number("snow", clear.snow),
                    number("sky_veil", clear.skyVeil),
                    number("hush", clear.hush)};
    out.sounds = ReadLayers(in, look + ".sound");
    return out;
}

AmbienceTable ReadAmbience(const engine::DataReader& in) {
    AmbienceTable out;
    // Each number falls back to the default already in the field it is about to fill.
    out.wetTyres = static_cast<float>(in.Number("ambience.tyres", out.wetTyres));
    out.wetTyresFullSpeed_mps =
        static_cast<float>(in.Number("ambience.tyres_full_speed", out.wetTyresFullSpeed_mps));
    out.followSeconds = static_cast<float>(in.Number("ambience.follow_seconds", out.followSeconds));
    for (int p = 0; p < content::kPlaceCount; ++p) {
        out.places[static_cast<size_t>(p)] = ReadLayers(
            in, "ambience." + std::string(content::PlaceName(static_cast<content::Place>(p))));
    }
    return out;
}

// Fills the place's whole row, replacing the 1 for Clear set by WeatherTable's constructor. A
// weather that is not named gets 0, so a row naming only one weather, with odds of 3, draws that
// one each time and Clear has to be named to stay possible.
void ReadOdds(const engine::DataReader& in, const toml::node& at, const std::string& key,
              content::Place place, WeatherTable& table) {
    auto& odds = table.odds[static_cast<size_t>(place)];
    float total = 0.0f;
    for (int w = 0; w < content::kWeatherCount; ++w) {
        const std::string name(content::WeatherName(static_cast<content::Weather>(w)));
        odds[static_cast<size_t>(w)] = static_cast<float>(in.Number(key + "." + name, 0.0));
        total += odds[static_cast<size_t>(w)];
    }
    // With no odds above 0 there is nothing to draw; the node is passed along so that the message
    // can point to the place in the file.
    if (total <= 0.0f) {
        in.Fail(at, std::string(content::PlaceName(place)) + " has no weather with odds above 0");
    }
}

}  // namespace

WeatherTable ReadWeatherData(const toml::table& table, const std::string& fileName) {
    const engine::DataReader in(table, fileName);
    WeatherTable out;
    out.changeSeconds = static_cast<float>(in.Number("change_seconds", out.changeSeconds));
    for (int p = 0; p < content::kPlaceCount; ++p) {
        const auto place = static_cast<content::Place>(p);
        const std::string key = "odds." + std::string(content::PlaceName(place));
        // A place without an odds table skips ReadOdds and so stays clear, while one with an empty
        // table goes through it and fails on its zero total.
        if (const toml::node* at = table.at_path(key).node()) ReadOdds(in, *at, key, place, out);
    }
    for (int w = 0; w < content::kWeatherCount; ++w) {
        const auto weather = static_cast<content::Weather>(w);
        const std::string key = "look." + std::string(content::WeatherName(weather));
        // A weather without a look table keeps the default look, which leaves the scene as the
        // phase of the day has it.
        if (table.at_path(key)) out.looks[static_cast<size_t>(w)] = ReadLook(in, key);
    }
    out.ambience = ReadAmbience(in);
    return out;
}

std::span<const engine::DataRange> WeatherDataRanges() {
    // The span only views the file-level list, which nothing changes after program start, so
    // callers may keep it while the program runs.
    return kWeatherDataRanges;
}

WeatherTable LoadWeatherData() {
    return ReadWeatherData(engine::LoadDataFile(kWeatherDataFile, kWeatherDataRanges));
}

}  // namespace game
