#include "game/world/weather_data.hpp"

#include <utility>
#include <vector>

#include "engine/core/data_file.hpp"
#include "game/world/ranged_reader.hpp"

namespace game {
namespace {

// Every number in the file and what it may be.
constexpr NumberRange kChangeSeconds{0.5, 60.0};
constexpr NumberRange kOdds{0.0, 100.0};
constexpr NumberRange kFogScale{0.2, 1.5};
constexpr NumberRange kShare{0.0, 1.0};
constexpr NumberRange kLightScale{0.3, 1.5};

std::vector<engine::DataRange> MakeWeatherDataRanges() {
    std::vector<engine::DataRange> ranges = {
        {"change_seconds", kChangeSeconds.lo, kChangeSeconds.hi}};
    for (int p = 0; p < content::kPlaceCount; ++p) {
        const std::string odds =
            "odds." + std::string(content::PlaceName(static_cast<content::Place>(p))) + ".";
        for (int w = 0; w < content::kWeatherCount; ++w) {
            ranges.push_back(
                {odds + std::string(content::WeatherName(static_cast<content::Weather>(w))),
                 kOdds.lo, kOdds.hi});
        }
    }
    const std::pair<const char*, NumberRange> looks[] = {
        {"fog_scale", kFogScale}, {"fog_grey", kShare}, {"light_scale", kLightScale},
        {"wetness", kShare},      {"rain", kShare},     {"snow", kShare},
        {"sky_veil", kShare}};
    for (int w = 0; w < content::kWeatherCount; ++w) {
        const std::string look =
            "look." + std::string(content::WeatherName(static_cast<content::Weather>(w))) + ".";
        for (const auto& [key, range] : looks) ranges.push_back({look + key, range.lo, range.hi});
    }
    return ranges;
}

const std::vector<engine::DataRange> kWeatherDataRanges = MakeWeatherDataRanges();

WeatherLook ReadLook(const RangedReader& in, const toml::node& at) {
    const WeatherLook clear;
    return {static_cast<float>(in.Number(at, "fog_scale", kFogScale, clear.fogScale)),
            static_cast<float>(in.Number(at, "fog_grey", kShare, clear.fogGrey)),
            static_cast<float>(in.Number(at, "light_scale", kLightScale, clear.lightScale)),
            static_cast<float>(in.Number(at, "wetness", kShare, clear.wetness)),
            static_cast<float>(in.Number(at, "rain", kShare, clear.rain)),
            static_cast<float>(in.Number(at, "snow", kShare, clear.snow)),
            static_cast<float>(in.Number(at, "sky_veil", kShare, clear.skyVeil))};
}

void ReadOdds(const RangedReader& in, const toml::node& at, content::Place place,
              WeatherTable& table) {
    auto& odds = table.odds[static_cast<size_t>(place)];
    float total = 0.0f;
    for (int w = 0; w < content::kWeatherCount; ++w) {
        const std::string name(content::WeatherName(static_cast<content::Weather>(w)));
        odds[static_cast<size_t>(w)] = static_cast<float>(in.Number(at, name, kOdds, 0.0));
        total += odds[static_cast<size_t>(w)];
    }
    if (total <= 0.0f) {
        in.Fail(at, std::string(content::PlaceName(place)) + " has no weather with odds above 0");
    }
}

}  // namespace

WeatherTable ReadWeatherData(const toml::table& table, const std::string& fileName) {
    const RangedReader in(fileName);
    WeatherTable out;
    out.changeSeconds =
        static_cast<float>(in.Number(table, "change_seconds", kChangeSeconds, out.changeSeconds));
    for (int p = 0; p < content::kPlaceCount; ++p) {
        const auto place = static_cast<content::Place>(p);
        const std::string key = "odds." + std::string(content::PlaceName(place));
        if (const toml::node* at = table.at_path(key).node()) ReadOdds(in, *at, place, out);
    }
    for (int w = 0; w < content::kWeatherCount; ++w) {
        const auto weather = static_cast<content::Weather>(w);
        const std::string key = "look." + std::string(content::WeatherName(weather));
        if (const toml::node* at = table.at_path(key).node()) {
            out.looks[static_cast<size_t>(w)] = ReadLook(in, *at);
        }
    }
    return out;
}

std::span<const engine::DataRange> WeatherDataRanges() {
    return kWeatherDataRanges;
}

WeatherTable LoadWeatherData() {
    return ReadWeatherData(engine::LoadDataFile(kWeatherDataFile, kWeatherDataRanges));
}

}  // namespace game
