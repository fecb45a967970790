#include "game/world/places_data.hpp"

#include <algorithm>
#include <string_view>

#include "engine/core/data_file.hpp"
#include "game/world/ranged_reader.hpp"

namespace game {
namespace {

// Every number in the file and what it may be.
constexpr NumberRange kBlendChunks{0, 10};
constexpr NumberRange kLegChunks{4, 500};
constexpr NumberRange kFogTint{0, 0xFFFFFF};
constexpr NumberRange kFogScale{0.3, 2.0};
constexpr NumberRange kTunnelFirst{1, 100};
constexpr NumberRange kTunnelLength{0, 10};
constexpr NumberRange kTunnelEvery{2, 200};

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

PlaceLeg ReadLeg(const RangedReader& in, const toml::node& entry) {
    const toml::node* name = entry.as_table() ? entry.as_table()->get("place") : nullptr;
    if (!name) in.Fail(entry, "a [[leg]] has no place");
    const std::optional<std::string> text = name->value_exact<std::string>();
    const std::optional<content::Place> place = text ? content::PlaceNamed(*text) : std::nullopt;
    if (!place) in.Fail(*name, "place should be one of " + PlaceNames());
    const double chunks = in.Number(entry, "chunks", kLegChunks, 30);
    return {*place, static_cast<int>(chunks)};
}

void ReadTunnels(const RangedReader& in, const toml::node& at, TunnelPlan& plan) {
    plan.first = static_cast<int>(in.Number(at, "first", kTunnelFirst, plan.first));
    plan.length = static_cast<int>(in.Number(at, "length", kTunnelLength, plan.length));
    plan.every = static_cast<int>(in.Number(at, "every", kTunnelEvery, plan.every));
    if (plan.every <= plan.length) {
        in.Fail(at, "tunnels.every = " + std::to_string(plan.every) +
                        " is no more than their length of " + std::to_string(plan.length) +
                        ": two tunnels would share a mouth");
    }
}

std::vector<engine::DataRange> MakePlacesDataRanges() {
    std::vector<engine::DataRange> ranges = {
        {"blend_chunks", kBlendChunks.lo, kBlendChunks.hi},
        {"leg", 1, 64},
        {"leg[].chunks", kLegChunks.lo, kLegChunks.hi},
        {"tunnels.first", kTunnelFirst.lo, kTunnelFirst.hi},
        {"tunnels.length", kTunnelLength.lo, kTunnelLength.hi},
        {"tunnels.every", kTunnelEvery.lo, kTunnelEvery.hi},
    };
    for (int p = 0; p < content::kPlaceCount; ++p) {
        const std::string air =
            "air." + std::string(content::PlaceName(static_cast<content::Place>(p)));
        ranges.push_back({air + ".fog_tint", kFogTint.lo, kFogTint.hi});
        ranges.push_back({air + ".fog_scale", kFogScale.lo, kFogScale.hi});
    }
    return ranges;
}

const std::vector<engine::DataRange> kPlacesDataRanges = MakePlacesDataRanges();

}  // namespace

std::span<const engine::DataRange> PlacesDataRanges() {
    return kPlacesDataRanges;
}

PlacesData ReadPlacesData(const toml::table& table, const std::string& fileName) {
    const RangedReader in(fileName);
    PlacesData data;
    data.blendChunks = static_cast<int>(in.Number(table, "blend_chunks", kBlendChunks, 3));
    if (const toml::node* legs = table.get("leg")) {
        const toml::array* list = legs->as_array();
        if (!list || list->empty()) in.Fail(*legs, "leg should be a list of [[leg]] entries");
        data.legs.clear();
        for (const toml::node& entry : *list) data.legs.push_back(ReadLeg(in, entry));
    }
    const auto shortest =
        std::min_element(data.legs.begin(), data.legs.end(),
                         [](const PlaceLeg& a, const PlaceLeg& b) { return a.chunks < b.chunks; });
    if (data.legs.size() > 1 && data.blendChunks >= shortest->chunks) {
        const toml::node* blend = table.get("blend_chunks");
        in.Fail(blend ? *blend : static_cast<const toml::node&>(table),
                "blend_chunks = " + std::to_string(data.blendChunks) + " leaves a leg of " +
                    std::to_string(shortest->chunks) +
                    " chunks nothing of its own: make it smaller than the shortest leg");
    }
    if (const toml::node* tunnels = table.get("tunnels")) ReadTunnels(in, *tunnels, data.tunnels);
    for (int p = 0; p < content::kPlaceCount; ++p) {
        const std::string_view name = content::PlaceName(static_cast<content::Place>(p));
        const toml::node* air = table.at_path("air." + std::string(name)).node();
        if (!air) continue;
        PlaceAir& out = data.air[static_cast<size_t>(p)];
        out.fogTint = ColorOf(in.Number(*air, "fog_tint", kFogTint, 0xFFFFFF));
        out.fogScale = static_cast<float>(in.Number(*air, "fog_scale", kFogScale, 1.0));
    }
    return data;
}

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
