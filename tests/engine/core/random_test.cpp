// The random service: conventional ranges, a seed that replays a sequence,
// and looks that never move the simulation's stream.
#include "engine/core/random.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// Draws a thousand rounds of integers, floats and points in a sphere, checks their ranges, then
// reseeds and expects the same integers again.
TEST(RandomService, RangesAndSeeding) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 1000; ++i) {
        const int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3) << "integer ranges exclude the upper bound";
        first.push_back(v);
        const float f = Random::Range(2.0f, 3.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 3.0f);
        ASSERT_LE(glm::length(Random::InsideUnitSphere()), 1.0f);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::InitState(42);
    // The replay repeats the float and sphere draws too, since they advance the same sequence and
    // skipping them would shift the integers.
    for (int expected : first) {
        ASSERT_EQ(Random::Range(0, 3), expected);
        Random::Range(2.0f, 3.0f);
        Random::InsideUnitSphere();
    }
}

// A camera that shakes more or less (or not at all) must leave the run as it was.
TEST(RandomService, DrawsForLooksLeaveTheSimulationsSequenceAlone) {
    auto simulationDraws = [](int looksPerStep) {
        Random::InitState(9);
        std::vector<int> draws;
        for (int i = 0; i < 200; ++i) {
            for (int k = 0; k < looksPerStep; ++k) Random::Looks().InsideUnitSphere();
            draws.push_back(Random::Range(0, 1000));
        }
        return draws;
    };
    EXPECT_EQ(simulationDraws(0), simulationDraws(3));
    Random::InitState(9);
    const uint64_t looks = Random::Looks().NextSeed();
    Random::InitState(9);
    EXPECT_NE(looks, Random::NextSeed()) << "the two streams differ for one seed";
}

}  // namespace
