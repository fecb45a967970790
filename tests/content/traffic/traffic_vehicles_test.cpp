/*
 * Builds a model of each traffic kind and holds it against a table of lengths and wheel counts.
 * The meshes are searched for faults, then the body's bounds give the length along z and serve as
 * the measure for the collider.
 */
#include "content/traffic/traffic_vehicles.hpp"

#include <gtest/gtest.h>

#include "content/mesh/mesh_check.hpp"

namespace content {
namespace {

TEST(Traffic, VehiclesAreValidAndRealisticallySized) {
    struct Expected {
        float minLength, maxLength;
        size_t wheels;
    };
    // Rows stand in the order of the kind index. A kind without a row would get zeros and fail on
    // its greatest length.
    const Expected expected[kTrafficKindCount] = {
        {3.8f, 4.3f, 4}, {4.4f, 5.0f, 4},  {4.3f, 5.0f, 4},
        {4.8f, 6.0f, 4}, {7.0f, 11.0f, 6}, {10.0f, 13.0f, 4},
    };
    for (int i = 0; i < kTrafficKindCount; ++i) {
        const TrafficModel m = BuildTrafficVehicle(i, 2);
        EXPECT_EQ(FindMeshFault(m.body), "") << m.name;
        EXPECT_EQ(FindMeshFault(m.wheel), "") << m.name;
        const engine::Bounds b = m.body.ComputeBounds();
        EXPECT_GE(b.size.z, expected[i].minLength) << m.name;
        EXPECT_LE(b.size.z, expected[i].maxLength) << m.name;
        EXPECT_EQ(m.wheelPositions.size(), expected[i].wheels) << m.name;
        // The collider covers the body the player can hit.
        EXPECT_NEAR(m.collider.size.z, b.size.z, 0.2f) << m.name;
        EXPECT_NEAR(m.collider.size.x, b.size.x, 0.35f) << m.name;
    }
}

}  // namespace
}  // namespace content
