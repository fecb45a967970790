// The endless road's places: the order of the legs, the blends between them,
// and the designer data that sets them.
#include "game/world/place_route.hpp"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/data_file.hpp"
#include "game/world/place_atmosphere.hpp"
#include "game/world/places_data.hpp"

namespace game {
namespace {

using content::Place;
using content::RoadStretch;

// Checks how a route turns chunk numbers into stretches of road, first on small routes with
// answers worked out by hand, then on the shipped data file. StretchOf is at the centre: it gives
// the place or pair of places of a chunk, the second place's share at both ends, and the chunk's
// part in a tunnel. Mix and TunnelChunks turn those stretches into values that compare directly.
// The data tests parse text, check its ranges and then read it, and expect bad text to end the
// process.
struct Case {
    int chunk;
    RoadStretch expected;
};

TEST(PlaceRoute, LegsRunInOrderAndBlendOverTheirLastChunks) {
    // The blend takes the last 2 chunks of each leg, so the share rises by 1/2 a chunk: 3 and 4
    // fade into Coast, 7 and 8 fade back. A lap is 5 + 4 = 9 chunks, so 12 answers as 3 does, and
    // -1 must wrap round to 8.
    const PlaceRoute route({{Place::Countryside, 5}, {Place::Coast, 4}}, 2);
    const Case cases[] = {
        {0, RoadStretch::Plain(Place::Countryside)},
        {2, RoadStretch::Plain(Place::Countryside)},
        {3, {Place::Countryside, Place::Coast, 0.0f, 0.5f}},
        {4, {Place::Countryside, Place::Coast, 0.5f, 1.0f}},
        {5, RoadStretch::Plain(Place::Coast)},
        {6, RoadStretch::Plain(Place::Coast)},
        {7, {Place::Coast, Place::Countryside, 0.0f, 0.5f}},
        {8, {Place::Coast, Place::Countryside, 0.5f, 1.0f}},
        {9, RoadStretch::Plain(Place::Countryside)},  // round again
        {12, {Place::Countryside, Place::Coast, 0.0f, 0.5f}},
        {-1, {Place::Coast, Place::Countryside, 0.5f, 1.0f}},
    };
    for (const Case& c : cases) {
        const RoadStretch got = route.StretchOf(c.chunk);
        EXPECT_EQ(got.from, c.expected.from) << "chunk " << c.chunk;
        // The second place of a plain stretch is not compared; its first place stands in. A plain
        // answer where a blend is expected still fails, here or on the check before.
        EXPECT_EQ(got.IsPlain() ? got.from : got.to,
                  c.expected.IsPlain() ? c.expected.from : c.expected.to)
            << "chunk " << c.chunk;
        EXPECT_FLOAT_EQ(got.toShareAtStart, c.expected.toShareAtStart) << "chunk " << c.chunk;
        EXPECT_FLOAT_EQ(got.toShareAtEnd, c.expected.toShareAtEnd) << "chunk " << c.chunk;
    }
}

// How much of each place a stretch shows at its start or its end.
std::map<Place, float> Mix(const RoadStretch& s, bool atEnd) {
    const float to = s.IsPlain() ? 0.0f : (atEnd ? s.toShareAtEnd : s.toShareAtStart);
    std::map<Place, float> mix;
    mix[s.from] += 1.0f - to;
    if (to > 0.0f) mix[s.to] += to;
    // Places without a share are dropped, so a blend that ends at share 1 leaves just its second
    // place and equals the plain stretch that follows. The map comparison is exact, so a leftover
    // entry of 0 would count as a seam.
    std::erase_if(mix, [](const auto& kv) { return kv.second <= 0.0f; });
    return mix;
}

// No seam: wherever one chunk ends, the next starts with the same mix of places.
TEST(PlaceRoute, EveryChunkStartsAsThePreviousEnds) {
    const PlaceRoute route =
        ReadPlacesData(engine::ParseDataFile(LANESHIFT_SOURCE_DIR "/assets/data/places.toml").table)
            .Route();
    // Guards against a hollow pass: a route that stayed in one place would match at every join
    // without blending at all.
    bool blended = false;
    for (int chunk = 0; chunk < 600; ++chunk) {
        const RoadStretch here = route.StretchOf(chunk);
        blended |= !here.IsPlain();
        EXPECT_EQ(Mix(here, true), Mix(route.StretchOf(chunk + 1), false))
            << "after chunk " << chunk;
    }
    EXPECT_TRUE(blended);
}

TEST(PlaceRoute, OneLegNeverBlendsAndBlendsLeaveEveryLegAChunkOfItsOwn) {
    const PlaceRoute single({{Place::Desert, 3}}, 5);
    for (int chunk = 0; chunk < 10; ++chunk) {
        EXPECT_TRUE(single.StretchOf(chunk).IsPlain());
        EXPECT_EQ(single.StretchOf(chunk).from, Place::Desert);
    }
    // The blend asked for, 9 chunks, is longer than a leg. It must be held to the last 2 of City's
    // 3 chunks, so chunk 0 stays plain and chunk 1 already blends.
    const PlaceRoute tight({{Place::City, 3}, {Place::Coast, 3}}, 9);
    EXPECT_TRUE(tight.StretchOf(0).IsPlain());
    EXPECT_FALSE(tight.StretchOf(1).IsPlain());
}

TEST(PlaceAtmosphere, AirBlendsAcrossTheChangeOfPlace) {
    PlaceAtmosphere air;
    // Chunks 2 and 3 blend, so the desert's share is 0 at 2.0, 0.5 at 3.0 and 0.75 at 3.5.
    // Countryside keeps its default scale of 1, which gives 1 + 0.75 * 0.5 = 1.375 at 3.5.
    air.route = PlaceRoute({{Place::Countryside, 4}, {Place::Desert, 4}}, 2);
    air.air[static_cast<size_t>(Place::Desert)] = {engine::Color(1.0f, 0.8f, 0.6f, 1.0f), 1.5f};
    EXPECT_FLOAT_EQ(air.AirAt(1.5).fogScale, 1.0f);
    EXPECT_FLOAT_EQ(air.AirAt(2.0).fogScale, 1.0f);
    EXPECT_FLOAT_EQ(air.AirAt(3.0).fogScale, 1.25f);
    EXPECT_FLOAT_EQ(air.AirAt(3.5).fogScale, 1.375f);
    EXPECT_FLOAT_EQ(air.AirAt(4.0).fogScale, 1.5f);
    EXPECT_FLOAT_EQ(air.AirAt(5.0).fogTint.b, 0.6f);
}

TEST(PlacesData, TheShippedFileNamesEveryPlace) {
    const PlacesData data = ReadPlacesData(
        engine::ParseDataFile(LANESHIFT_SOURCE_DIR "/assets/data/places.toml").table);
    std::map<Place, int> legs;
    for (const PlaceLeg& leg : data.legs) legs[leg.place] += leg.chunks;
    EXPECT_EQ(legs.size(), static_cast<size_t>(content::kPlaceCount));
    EXPECT_EQ(data.legs.front().place, Place::Countryside);  // runs start where they always did
}

// As a launch reads the file: its numbers checked against their ranges first.
PlacesData ReadChecked(const std::string& text) {
    return ReadPlacesData(engine::CheckedData(engine::ParseDataText(text, kPlacesDataFile),
                                              kPlacesDataFile, PlacesDataRanges()));
}

TEST(PlacesData, AValueOutsideItsRangeStopsTheLaunchNamingIt) {
    struct Bad {
        const char* text;
        const char* message;
    };
    // The messages are regular expressions, hence the escaped brackets. Besides single values out
    // of range, the table has values that clash: a blend of 4 would fill a leg of 4, and tunnels 3
    // long starting every 3 chunks would leave no gap. A nan compares false with both limits, so
    // tests for too small or too large alone would let it through.
    const Bad kCases[] = {
        {"[[leg]]\nplace = \"moon\"\nchunks = 9", "places.toml:2: place should be one of country"},
        {"[[leg]]\nchunks = 9", "places.toml:1: a \\[\\[leg\\]\\] has no place"},
        {"[[leg]]\nplace = \"coast\"\nchunks = 3",
         "places.toml:3: leg\\[0\\].chunks is 3, outside 4 to 500"},
        {"[[leg]]\nplace = \"coast\"\nchunks = 501", "chunks is 501, outside 4 to 500"},
        {"blend_chunks = 11", "places.toml:1: blend_chunks is 11, outside 0 to 10"},
        {"blend_chunks = 4\n[[leg]]\nplace = \"coast\"\nchunks = 4\n[[leg]]\nplace = \"city\"",
         "places.toml:1: blend_chunks = 4 leaves a leg of 4 chunks"},
        {"[air.city]\nfog_scale = nan",
         "places.toml:2: air.city.fog_scale is nan, outside 0.3 to 2"},
        {"[air.city]\nfog_scale = 2.01", "fog_scale is 2.01, outside 0.3 to 2"},
        {"[air.desert]\nfog_tint = 0x1000000", "fog_tint is 16777216, outside 0 to 16777215"},
        {"[air.desert]\nfog_tint = \"red\"",
         "places.toml:2: air.desert.fog_tint should be a number from 0"},
        {"leg = 3", "leg should be a list of"},
        {"[tunnels]\nfirst = 0", "places.toml:2: tunnels.first is 0, outside 1 to 100"},
        {"[tunnels]\nlength = 11", "tunnels.length is 11, outside 0 to 10"},
        {"[tunnels]\nlength = 3\nevery = 3",
         "places.toml:1: tunnels.every = 3 is no more than their length of 3"},
    };
    for (const Bad& c : kCases) {
        // A refused file exits with code 1, so each case runs in a child process and the loop goes
        // on after it.
        EXPECT_EXIT(ReadChecked(c.text), ::testing::ExitedWithCode(1), c.message) << c.text;
    }
    // The limits themselves are fine.
    const PlacesData edge = ReadChecked(
        "blend_chunks = 3\n[[leg]]\nplace = \"coast\"\nchunks = 4\n[air.city]\nfog_scale = 2.0");
    EXPECT_EQ(edge.legs.front().chunks, 4);
    EXPECT_FLOAT_EQ(edge.air[static_cast<size_t>(Place::City)].fogScale, 2.0f);
}

// Every tunnel chunk of two laps of `route`, in order.
std::vector<int> TunnelChunks(const PlaceRoute& route, int chunks) {
    std::vector<int> inside;
    for (int chunk = 0; chunk < chunks; ++chunk) {
        if (route.StretchOf(chunk).tunnel.inside) inside.push_back(chunk);
    }
    return inside;
}

// Tunnels stand only in the mountains, in runs of their length, each opening
// where it starts and closing where it ends, never reaching into a blend.
TEST(Tunnels, StandOnlyInTheMountainsInWholeRunsClearOfTheBlends) {
    // The plan's numbers are the first tunnel's offset from the start of the leg, the length, and
    // the distance between starts: 12 + 2 = 14, then 14 + 5 = 19. A lap is 12 + 16 + 12 = 40
    // chunks, so the second lap's runs begin at 54 and 59.
    const PlaceRoute route({{Place::Countryside, 12}, {Place::Mountains, 16}, {Place::City, 12}}, 3,
                           {Place::Mountains, 2, 3, 5});
    // The mountains are chunks 12 to 27, blending from 25: runs at 14-16 and
    // 19-21; one at 24 would reach into the blend.
    const std::vector<int> expected = {14, 15, 16, 19, 20, 21, 54, 55, 56, 59, 60, 61};
    EXPECT_EQ(TunnelChunks(route, 80), expected);
    for (int chunk : expected) {
        const RoadStretch s = route.StretchOf(chunk);
        EXPECT_TRUE(s.IsPlain() && s.from == Place::Mountains) << "chunk " << chunk;
        // The position within a run: 14 gives 0, 16 gives 2, 19 gives 0 again. This holds in the
        // second lap too because the lap of 40 is a multiple of 5; change the leg lengths and it
        // may not.
        const int step = (chunk - 14) % 5;
        EXPECT_EQ(s.tunnel.opens, step == 0) << "chunk " << chunk;
        EXPECT_EQ(s.tunnel.closes, step == 2) << "chunk " << chunk;
    }
    const PlaceRoute shipped =
        ReadPlacesData(engine::ParseDataFile(LANESHIFT_SOURCE_DIR "/assets/data/places.toml").table)
            .Route();
    int mountains = 0;
    for (int chunk : TunnelChunks(shipped, 300)) {
        EXPECT_EQ(shipped.StretchOf(chunk).from, Place::Mountains) << "chunk " << chunk;
        EXPECT_TRUE(shipped.StretchOf(chunk).IsPlain()) << "chunk " << chunk;
        ++mountains;
    }
    EXPECT_GE(mountains, 4);  // at least a tunnel a lap
}

TEST(Tunnels, ALevelInTheMountainsCountsFromItsStartAndOthersHaveNone) {
    const TunnelPlan plan{Place::Mountains, 4, 2, 9};
    // With one place the count starts at chunk 0: tunnels of 2 chunks open at 4, 13 and 22. The
    // desert gets none below because the plan names the mountains, and a length of 0 means none
    // anywhere.
    EXPECT_EQ(TunnelChunks(PlaceRoute::OnePlace(Place::Mountains, plan), 25),
              (std::vector<int>{4, 5, 13, 14, 22, 23}));
    EXPECT_TRUE(TunnelChunks(PlaceRoute::OnePlace(Place::Desert, plan), 40).empty());
    EXPECT_TRUE(
        TunnelChunks(PlaceRoute::OnePlace(Place::Mountains, {Place::Mountains, 4, 0, 9}), 40)
            .empty());
    // One chunk long: the same chunk opens and closes.
    const RoadStretch lone =
        PlaceRoute::OnePlace(Place::Mountains, {Place::Mountains, 1, 1, 3}).StretchOf(4);
    EXPECT_TRUE(lone.tunnel.inside && lone.tunnel.opens && lone.tunnel.closes);
}

// How far in the camera is, from the nearer mouth, in chunks.
TEST(Tunnels, DepthRisesFromEachMouthToTheMiddle) {
    // The tunnel fills chunks 4 and 5, so its mouths are at 4.0 and 6.0. Inside, the depth is the
    // smaller of at - 4 and 6 - at: 5.5 gives min(1.5, 0.5) = 0.5. Outside it is 0.
    const PlaceRoute route = PlaceRoute::OnePlace(Place::Mountains, {Place::Mountains, 4, 2, 9});
    const std::pair<double, double> cases[] = {{3.9, 0.0}, {4.0, 0.0}, {4.25, 0.25}, {5.0, 1.0},
                                               {5.5, 0.5}, {5.9, 0.1}, {6.0, 0.0},   {-2.0, 0.0}};
    for (const auto& [at, depth] : cases) {
        EXPECT_NEAR(route.TunnelDepth(at), depth, 1e-9) << "at chunk " << at;
    }
}

}  // namespace
}  // namespace game
