/*
 * Turns the traffic table into a TrafficData. LoadTrafficData hands the file name and the allowed
 * ranges to the engine's loader, then passes the resulting table to ReadTrafficData, which
 * overwrites the struct's defaults key by key. The ranges go only to the loader, so a table given
 * straight to ReadTrafficData is not measured against them here.
 */
#include "game/scenes/traffic_data.hpp"

#include "engine/core/data_file.hpp"

namespace game {
namespace {

// A slow-motion factor over 1 would speed the game up, and the frame loop steps
// the game's time in full; each copy is a whole car, so the pool stays small.
std::vector<engine::DataRange> MakeTrafficDataRanges() {
    // For a list, the plain key bounds its length and the "[]" key each element.
    std::vector<engine::DataRange> ranges = {
        {"slowdown_factor", 0.05, 1},  {"slowdown_time", 0, 10},        {"close_call_margin", 0, 5},
        {"challenge.records", 0, 15},  {"challenge.records[]", 1, 100}, {"horn_reach", 10, 200},
        {"horn_move_seconds", 0.3, 5},
    };
    for (const std::string kind : kTrafficKindNames) {
        ranges.push_back({kind + ".speed", 5, 50});
        ranges.push_back({kind + ".frequency", 0, 4});
        ranges.push_back({kind + ".paints", 0, 12});
        ranges.push_back({kind + ".paints[]", 0, 0xFFFFFF});
    }
    return ranges;
}

// Built once during static initialisation and kept for the whole program, so the span from
// TrafficDataRanges stays valid. Do not ask for that span from another file's static initialiser,
// which may run first.
const std::vector<engine::DataRange> kTrafficDataRanges = MakeTrafficDataRanges();

}  // namespace

TrafficData ReadTrafficData(const toml::table& table, const std::string& fileName) {
    const engine::DataReader data(table, fileName);
    TrafficData d;
    auto number = [&](const std::string& path, float& field) {
        // The field's present value goes in with the key, so the defaults live in TrafficData
        // alone.
        field = static_cast<float>(data.Number(path, field));
    };
    number("slowdown_factor", d.slowdownFactor);
    number("slowdown_time", d.slowdownTime);
    number("close_call_margin", d.closeCallMargin);
    number("horn_reach", d.hornReach_m);
    number("horn_move_seconds", d.hornMoveSeconds);
    for (size_t i = 0; i < d.kinds.size(); ++i) {
        // Names and kinds share an index, so their order must match.
        const std::string name = kTrafficKindNames[i];
        TrafficKindData& kind = d.kinds[i];
        number(name + ".speed", kind.speed);
        kind.frequency = static_cast<int>(data.Integer(name + ".frequency", kind.frequency));
        for (const int64_t rgb : data.IntegerList(name + ".paints")) {
            kind.paints.push_back(static_cast<uint32_t>(rgb & 0xFFFFFF));
        }
    }
    for (const int64_t records : data.IntegerList("challenge.records")) {
        d.challengeRecords.push_back(static_cast<int>(records));
    }
    return d;
}

TrafficData LoadTrafficData() {
    return ReadTrafficData(engine::LoadDataFile(kTrafficDataFile, kTrafficDataRanges));
}

std::span<const engine::DataRange> TrafficDataRanges() {
    return kTrafficDataRanges;
}

}  // namespace game
