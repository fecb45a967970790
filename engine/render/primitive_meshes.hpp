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
// A rectangle in the xz plane facing +y (a floor), cut into cells of at most
// ten metres (at most 64 a side) so that fog per vertex follows the distance.
MeshData MakePlaneMesh(const Vec2& size, const Color& color = Color(1.0f));

// Adds `part`, scaled, rotated and then moved by `offset`, to `into`: builds
// one mesh (one draw) out of several indexed shapes. Scale must be positive
// (a mirror would turn the faces inside out).
void AppendMesh(MeshData& into, const MeshData& part, const Vec3& offset,
                const Vec3& scale = Vec3(1.0f), const Quat& rotation = Quat(1, 0, 0, 0));

}  // namespace engine
