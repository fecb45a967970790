#pragma once
// Signed distances of simple shapes in the plane, negative inside, and the ways
// to combine them: the building blocks icons are drawn from.
#include <algorithm>
#include <initializer_list>

#include "engine/core/math.hpp"

namespace engine::sdf {

float Circle(Vec2 p, Vec2 centre, float radius);
float Box(Vec2 p, Vec2 centre, Vec2 half, float round = 0.0f);
// A segment from a to b, thickened by r.
float Stroke(Vec2 p, Vec2 a, Vec2 b, float r);
float Ring(Vec2 p, Vec2 centre, float radius, float halfWidth);
// Any simple polygon, exact (winding-number sign).
float Polygon(Vec2 p, std::initializer_list<Vec2> points, float round = 0.0f);
// Five points, the first at the top.
float Star(Vec2 p, Vec2 centre, float outer, float inner, float round = 0.0f);

inline float Union(float a, float b) {
    return std::min(a, b);
}
// a with b taken out.
inline float Cut(float a, float b) {
    return std::max(a, -b);
}
// Where both a and b are.
inline float Both(float a, float b) {
    return std::max(a, b);
}
float SmoothUnion(float a, float b, float k);

}  // namespace engine::sdf
