#pragma once
#include <string>

#include "content/cars/car_model.hpp"
#include "content/cars/car_shape.hpp"

namespace content {

// Builds the meshes and anchors of one car from its shape record.
CarModel BuildCar(const CarShape& shape, const CarDetail& detail);

// Empty when the record describes a buildable car, otherwise what is wrong
// (cabin stations out of order, wheels poking through the bonnet, ...).
std::string FindShapeFault(const CarShape& shape);

}  // namespace content
