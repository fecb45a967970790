/*
 * Checks the car shape records and the models built from them. Records go through FindShapeFault
 * first, both as they are and with one field spoiled, and an empty string means no fault.
 * BuildPlayerCar then turns an index and a quality into a CarModel, whose meshes, size, anchor
 * points and paint are compared with its own collider and wheel radius. The collider's box is the
 * shared reference: the body's underside, the lamps, the exhausts, the wheels and the hood anchor
 * are all measured against it.
 */
#include "content/cars/player_cars.hpp"

#include <gtest/gtest.h>

#include "content/cars/car_builder.hpp"
#include "content/mesh/mesh_check.hpp"

namespace content {
namespace {

// The box stores its full size, so the distance from the centre is compared with half of it on
// each axis. A box of size 2 centred at 1 accepts 0 to 2 on that axis, faces included.
bool Inside(const engine::Vec3& p, const BoxShape& box, float margin = 0.0f) {
    const engine::Vec3 d = glm::abs(p - box.center);
    return glm::all(glm::lessThanEqual(d, box.size * 0.5f + margin));
}

TEST(PlayerCars, EveryShapeIsBuildable) {
    for (const CarShape& shape : PlayerCarShapes()) {
        EXPECT_EQ(FindShapeFault(shape), "") << shape.model;
    }
}

TEST(PlayerCars, ShapeCheckCatchesBadRecords) {
    CarShape cabinBackwards = PlayerCarShapes()[0];
    // The roof's front edge has to lie ahead of its rear edge, and one hundredth the wrong way
    // round is already a fault.
    cabinBackwards.roofFront = cabinBackwards.roofRear - 0.01f;
    CarShape hugeWheels = PlayerCarShapes()[0];
    hugeWheels.wheelRadius_m = 0.5f;
    CarShape oddExhausts = PlayerCarShapes()[0];
    oddExhausts.exhausts = 3;
    for (const CarShape& bad : {cabinBackwards, hugeWheels, oddExhausts}) {
        EXPECT_NE(FindShapeFault(bad), "");
    }
}

TEST(PlayerCars, MeshesAreValidAtEveryQuality) {
    for (int quality = 0; quality <= 2; ++quality) {
        for (int i = 0; i < kPlayerCarCount; ++i) {
            const CarModel car = BuildPlayerCar(i, quality);
            // The pointers refer into the local car, so they are valid only within this pass of
            // the loop.
            const engine::MeshData* meshes[] = {&car.body,  &car.details,   &car.glass,
                                                &car.wheel, &car.headlight, &car.brakeLamp};
            for (const engine::MeshData* m : meshes) {
                EXPECT_EQ(FindMeshFault(*m), "") << car.model << " quality " << quality;
            }
            // Closed solids built the right way round have positive volume.
            EXPECT_GT(SignedVolume(car.wheel), 0.0f) << car.model;
            EXPECT_GT(SignedVolume(car.body), 0.0f) << car.model;
        }
    }
}

TEST(PlayerCars, RealisticSizesAndDistinctSilhouettes) {
    std::vector<engine::Vec3> sizes;
    for (int i = 0; i < kPlayerCarCount; ++i) {
        const CarModel car = BuildPlayerCar(i, 2);
        const engine::Bounds b = car.body.ComputeBounds();
        EXPECT_GE(b.size.z, 4.0f) << car.model;
        EXPECT_LE(b.size.z, 4.8f + 0.01f) << car.model;
        // The lowest point of the body must be within 5 cm of the collider's underside, so what is
        // seen and what collides agree.
        EXPECT_NEAR(b.min().y, car.collider.center.y - car.collider.size.y * 0.5f, 0.05f);
        for (const engine::Vec3& other : sizes) {
            // The distance covers all three dimensions together. Cars differing by 0.03 in width
            // and 0.03 in length are only about 0.042 apart and fail.
            EXPECT_GT(glm::length(other - b.size), 0.05f) << car.model << " looks like another car";
        }
        // Added after the comparison, so a car is never measured against itself and each pair is
        // checked once.
        sizes.push_back(b.size);
    }
}

TEST(PlayerCars, AnchorsSitWhereTheGameExpectsThem) {
    for (int i = 0; i < kPlayerCarCount; ++i) {
        const CarModel car = BuildPlayerCar(i, 2);
        const BoxShape& box = car.collider;
        // Forward is +z, so the front face is the centre plus half the length.
        const float front = box.center.z + box.size.z * 0.5f;
        const float rear = box.center.z - box.size.z * 0.5f;
        EXPECT_TRUE(Inside(car.hoodAnchor, box)) << car.model;
        EXPECT_GT(car.hoodAnchor.y, box.center.y) << car.model;
        for (const engine::Vec3& w : car.wheelPositions) {
            // A wheel centre exactly one radius up puts the bottom of the tyre at y = 0.
            EXPECT_FLOAT_EQ(w.y, car.wheelRadius_m) << car.model;
            // The wheel centre stays more than 0.1 inside the collider's side: a collider 1.8 wide
            // needs centres closer than 0.8 to the middle line.
            EXPECT_LT(std::fabs(w.x) + 0.1f, box.size.x * 0.5f) << car.model;
        }
        EXPECT_LT(car.wheelPositions[kFrontLeft].x, 0.0f);
        EXPECT_GT(car.wheelPositions[kFrontLeft].z, car.wheelPositions[kRearLeft].z);
        for (int side = 0; side < 2; ++side) {
            EXPECT_NEAR(car.headlightPositions[side].z, front, 0.05f) << car.model;
            EXPECT_NEAR(car.brakeLampPositions[side].z, rear, 0.05f) << car.model;
            // Side 0 must have a negative x and side 1 must not, so one comparison covers both
            // lamps.
            EXPECT_EQ(car.brakeLampPositions[side].x < 0.0f, side == 0) << car.model;
        }
        // With no exhaust points the loop below would pass without checking anything.
        ASSERT_FALSE(car.exhaustPoints.empty()) << car.model;
        for (const engine::Vec3& e : car.exhaustPoints) EXPECT_LT(e.z, rear) << car.model;
    }
}

TEST(PlayerCars, OnlyTheLiveryCarIsUnpaintable) {
    for (int i = 0; i < kPlayerCarCount; ++i) {
        EXPECT_EQ(BuildPlayerCar(i, 1).paintable, i != 9) << i;
    }
    // A paintable body is white where paint shows, so the material colour is the paint.
    const CarModel car = BuildPlayerCar(0, 1);
    const auto white =
        std::count(car.body.colors.begin(), car.body.colors.end(), engine::Color(1.0f));
    // The count is signed and the size is not, so the half is cast before the two are compared.
    EXPECT_GT(white, static_cast<long>(car.body.colors.size() / 2));
}

TEST(PlayerCars, IndexOutsideTheRangeBuildsTheStarterCar) {
    // -1 and kPlayerCarCount are the nearest invalid indices on either side of the range.
    EXPECT_EQ(BuildPlayerCar(-1, 2).model, BuildPlayerCar(0, 2).model);
    EXPECT_EQ(BuildPlayerCar(kPlayerCarCount, 2).model, BuildPlayerCar(0, 2).model);
}

}  // namespace
}  // namespace content
