#include "content/cars/player_cars.hpp"

#include <gtest/gtest.h>

#include "content/cars/car_builder.hpp"
#include "content/mesh/mesh_check.hpp"

namespace content {
namespace {

TEST(PlayerCars, EveryShapeIsBuildable) {
    for (const CarShape& shape : PlayerCarShapes()) {
        EXPECT_EQ(FindShapeFault(shape), "") << shape.model;
    }
}

TEST(PlayerCars, EveryMeshIsValid) {
    for (int quality = 0; quality <= 2; ++quality) {
        for (int i = 0; i < kPlayerCarCount; ++i) {
            const CarModel car = BuildPlayerCar(i, quality);
            const engine::MeshData* meshes[] = {&car.body,  &car.details,   &car.glass,
                                                &car.wheel, &car.headlight, &car.brakeLamp};
            for (const engine::MeshData* m : meshes) {
                EXPECT_EQ(FindMeshFault(*m), "") << car.model << " quality " << quality;
            }
        }
    }
}

}  // namespace
}  // namespace content
