#pragma once
// Simple shapes the engine itself needs (the sky sphere, tests, benchmarks,
// the demo scene). The game's real shapes come from content/.
#include "engine/render/mesh.hpp"

namespace engine {

// A box centred on the origin with one flat normal per face.
MeshData MakeBoxMesh(const Vec3& size, const Color& color = Color(1.0f));
// A sphere centred on the origin; `inward` flips it for viewing from inside.
MeshData MakeSphereMesh(float radius, int segments, int rings, bool inward = false,
                        const Color& color = Color(1.0f));
// A rectangle in the xy plane facing -z (towards a camera looking along +z).
MeshData MakeQuadMesh(const Vec2& size, const Color& color = Color(1.0f));
// A rectangle in the xz plane facing +y (a floor).
MeshData MakePlaneMesh(const Vec2& size, const Color& color = Color(1.0f));

}  // namespace engine
