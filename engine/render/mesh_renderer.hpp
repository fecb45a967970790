#pragma once
// Draws a shared Mesh with a shared Material at its object's transform.
#include <cstdint>
#include <memory>

#include "engine/core/component.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace engine {

class MeshRenderer : public Component {
  public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> materialToShare)
        : mesh(std::move(m)), sharedMaterial(std::move(materialToShare)) {}

    std::shared_ptr<Mesh> mesh;
    // Beyond `farDistance` metres from the camera (to the bounds' centre) the
    // renderer draws `farMesh` in its place, or nothing without one; at 0 it
    // draws `mesh` at every distance. Bounds and culling follow `mesh`.
    std::shared_ptr<Mesh> farMesh;
    float farDistance = 0.0f;
    // Changing this material changes every renderer that shares it.
    std::shared_ptr<Material> sharedMaterial;
    // This renderer's own material: the first call replaces the shared one with
    // a copy, so later changes show on this renderer only.
    Material& material();

    // The world-space box around the mesh as placed now (empty without a mesh).
    Bounds bounds() const;

    // The world placement the renderer draws with, cached until the transform
    // or the mesh changes.
    struct Placement {
        DVec3 position{0.0};        // the transform's world position
        glm::mat3 basis{1.0f};      // rotation times scale
        DVec3 boundsCenter{0.0};    // world centre of the mesh bounds
        Vec3 boundsExtents{0.0f};   // world half-size of the axis-aligned box
        float boundsRadius = 0.0f;  // radius of the sphere around that box
    };
    const Placement& placement() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    bool ownsMaterial_ = false;
    mutable Placement placement_;
    mutable uint32_t placedVersion_ = 0;
    mutable uint32_t placedMesh_ = 0;
    mutable uint32_t placedMeshVersion_ = 0;
    mutable bool placed_ = false;
};

}  // namespace engine
