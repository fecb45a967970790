/*
 * Turns the parsed places table into legs, a blend length, a tunnel plan and the air of each
 * place. LoadPlacesData hands the loader the table of ranges, and ReadPlacesData then checks what
 * a range can't: place names, and numbers that depend on each other. Absent keys fall back to
 * defaults. A fault must not return, since the code after one uses the value just found missing.
 */
#include "game/world/places_data.hpp"

#include <algorithm>
#include <string_view>

#include "engine/core/data_file.hpp"

namespace game {
namespace {

// Takes a 24-bit red, green, blue number, which a double holds exactly: 0xFF8000 gives 1.0, about
// 0.5 and 0. Alpha is always 1.
engine::Color ColorOf(double rgb) {
    const auto bits = static_cast<uint32_t>(rgb);
    return {static_cast<float>((bits >> 16) & 0xFF) / 255.0f,
            static_cast<float>((bits >> 8) & 0xFF) / 255.0f,
            static_cast<float>(bits & 0xFF) / 255.0f, 1.0f};
}

std::string PlaceNames() {
    std::string names;
    for (int p = 0; p < content::kPlaceCount; ++p) {
        if (p > 0) names += ", ";
        names += content::PlaceName(static_cast<content::Place>(p));
    }
    return names;
}

// The place is required and must be text matching a known name; chunks may be left out and is then
// 30.
PlaceLeg ReadLeg(const std::string& fileName, const toml::node& entry) {
    const toml::table* leg = entry.as_table();
    const toml::node* name = leg ? leg->get("place") : nullptr;
    if (!name) engine::DataFaultAt(fileName, entry, "a [[leg]] has no place");
    const std::optional<std::string> text = name->value_exact<std::string>();
    const std::optional<content::Place> place = text ? content::PlaceNamed(*text) : std::nullopt;
    if (!place) engine::DataFaultAt(fileName, *name, "place should be one of " + PlaceNames());
    return {*place, static_cast<int>(engine::DataReader(*leg, fileName).Number("chunks", 30))};
}

// The plan's values on entry serve as the fallbacks, so the table may set just one number. The
// place of the tunnels isn't read here and stays as it came.
void ReadTunnels(const engine::DataReader& in, const toml::node& at, TunnelPlan& plan) {
    plan.first = static_cast<int>(in.Number("tunnels.first", plan.first));
    plan.length = static_cast<int>(in.Number("tunnels.length", plan.length));
    plan.every = static_cast<int>(in.Number("tunnels.every", plan.every));
    // PlaceRoute would quietly widen such a spacing; here the file is refused instead, as with a
    // length of 3 and every 3.
    if (plan.every <= plan.length) {
        in.Fail(at, "tunnels.every = " + std::to_string(plan.every) +
                        " is no more than their length of " + std::to_string(plan.length) +
                        ": two tunnels would share a mouth");
    }
}

// Every number in the file and what it may be.
std::vector<engine::DataRange> MakePlacesDataRanges() {
    std::vector<engine::DataRange> ranges = {
        {"blend_chunks", 0, 10},   {"leg", 1, 64},
        {"leg[].chunks", 4, 500},  {"tunnels.first", 1, 100},
        {"tunnels.length", 0, 10}, {"tunnels.every", 2, 200},
    };
    // Each place has its own pair of keys, so a new place is covered once kPlaceCount includes it.
    for (int p = 0; p < content::kPlaceCount; ++p) {
        const std::string air =
            "air." + std::string(content::PlaceName(static_cast<content::Place>(p)));
        ranges.push_back({air + ".fog_tint", 0, 0xFFFFFF});
        ranges.push_back({air + ".fog_scale", 0.3, 2.0});
    }
    return ranges;
}

const std::vector<engine::DataRange> kPlacesDataRanges = MakePlacesDataRanges();

}  // namespace

std::span<const engine::DataRange> PlacesDataRanges() {
    return kPlacesDataRanges;
}

PlacesData ReadPlacesData(const toml::table& table, const std::string& fileName) {
    const engine::DataReader in(table, fileName);
    PlacesData data;
    data.blendChunks = static_cast<int>(in.Number("blend_chunks", 3));
    if (const toml::node* legs = table.get("leg")) {
        const toml::array* list = legs->as_array();
        if (!list || list->empty()) {
            engine::DataFaultAt(fileName, *legs, "leg should be a list of [[leg]] entries");
        }
        // The default leg has to go first, or it would be driven ahead of the file's own.
        data.legs.clear();
        for (const toml::node& entry : *list) data.legs.push_back(ReadLeg(fileName, entry));
    }
    const auto shortest =
        std::min_element(data.legs.begin(), data.legs.end(),
                         [](const PlaceLeg& a, const PlaceLeg& b) { return a.chunks < b.chunks; });
    // With a shortest leg of 4, a blend of 3 passes and 4 is refused. A lone leg never blends, so
    // it is exempt.
    if (data.legs.size() > 1 && data.blendChunks >= shortest->chunks) {
        // Without the key it is the default blend that doesn't fit, so the report points at the
        // whole table.
        const toml::node* blend = table.get("blend_chunks");
        engine::DataFaultAt(
            fileName, blend ? *blend : static_cast<const toml::node&>(table),
            "blend_chunks = " + std::to_string(data.blendChunks) + " leaves a leg of " +
                std::to_string(shortest->chunks) +
                " chunks nothing of its own: make it smaller than the shortest leg");
    }
    if (const toml::node* tunnels = table.get("tunnels")) ReadTunnels(in, *tunnels, data.tunnels);
    for (int p = 0; p < content::kPlaceCount; ++p) {
        const std::string_view name = content::PlaceName(static_cast<content::Place>(p));
        const std::string air = "air." + std::string(name);
        PlaceAir& out = data.air[static_cast<size_t>(p)];
        out.fogTint = ColorOf(in.Number(air + ".fog_tint", 0xFFFFFF));
        out.fogScale = static_cast<float>(in.Number(air + ".fog_scale", 1.0));
    }
    return data;
}

// Works on a copy: legs A, B, C started in B become B, C, A, so each leg keeps its neighbours
// round the lap.
PlacesData PlacesData::StartingIn(content::Place place) const {
    PlacesData turned = *this;
    const auto first = std::find_if(turned.legs.begin(), turned.legs.end(),
                                    [place](const PlaceLeg& leg) { return leg.place == place; });
    if (first != turned.legs.end()) std::rotate(turned.legs.begin(), first, turned.legs.end());
    return turned;
}

PlacesData LoadPlacesData() {
    return ReadPlacesData(engine::LoadDataFile(kPlacesDataFile, kPlacesDataRanges));
}

}  // namespace game
