/*
 * Works out where a mesh sits in the world and which material it is drawn with. placement() turns
 * the transform and the mesh bounds into a cached basis and box, and bounds() narrows that result
 * to floats. Enabling and disabling only add or remove this pointer in the engine's RenderWorld.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/render_world.hpp"

namespace engine {

Material& MeshRenderer::material() {
    if (!ownsMaterial_) {
        sharedMaterial =
            sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : Material::Create();
        ownsMaterial_ = true;
    }
    return *sharedMaterial;
}

const MeshRenderer::Placement& MeshRenderer::placement() const {
    const Transform& t = transform();
    const uint32_t meshId = mesh ? mesh->id() : 0;
    const uint32_t meshVersion = mesh ? mesh->version() : 0;
    // Both versions and the mesh id must match; placed_ covers the first call, when the zeroed key
    // could match by chance.
    if (placed_ && placedVersion_ == t.version() && placedMesh_ == meshId &&
        placedMeshVersion_ == meshVersion) {
        return placement_;
    }
    Placement& p = placement_;
    p.position = t.position();
    const glm::mat3 rotation = glm::mat3_cast(t.rotation());
    const Vec3 scale = t.lossyScale();
    // Scaling the rotation's columns applies the scale along the object's own axes, before the
    // turn.
    p.basis = glm::mat3(rotation[0] * scale.x, rotation[1] * scale.y, rotation[2] * scale.z);
    const Bounds local = mesh ? mesh->bounds() : Bounds{};
    p.boundsCenter = p.position + DVec3(p.basis * local.center);
    // The box around a rotated box: each world axis gathers |basis| times the extents.
    const glm::mat3 absolute(glm::abs(p.basis[0]), glm::abs(p.basis[1]), glm::abs(p.basis[2]));
    // Extents of 0.5 turned 45 degrees about y become 0.707 * 0.5 + 0.707 * 0.5 = 0.707 along x
    // and z.
    p.boundsExtents = absolute * local.extents();
    p.boundsRadius = glm::length(p.boundsExtents);
    placedVersion_ = t.version();
    placedMesh_ = meshId;
    placedMeshVersion_ = meshVersion;
    placed_ = true;
    return p;
}

Bounds MeshRenderer::bounds() const {
    if (!mesh) return Bounds{Vec3(transform().position()), Vec3(0.0f)};
    const Placement& p = placement();
    return Bounds{Vec3(p.boundsCenter), p.boundsExtents * 2.0f};
}

void MeshRenderer::OnEnable() {
    RenderWorld::Enter(RenderWorld::Of(gameObject().engine()).renderers, this);
}

void MeshRenderer::OnDisable() {
    RenderWorld::Leave(RenderWorld::Of(gameObject().engine()).renderers, this);
}

}  // namespace engine
