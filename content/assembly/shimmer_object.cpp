/*
 * Builds one inactive heat shimmer object; the mesh is made on the first call and shared, but each
 * call gets its own material, so two such objects can be faded separately.
 */
#include "content/assembly/shimmer_object.hpp"

#include "content/assembly/layers.hpp"
#include "content/assembly/shared_assets.hpp"
#include "content/places/heat_shimmer.hpp"

namespace content {

engine::MeshRenderer& BuildShimmerObject(engine::GameObject* parent) {
    engine::Engine::BuildScope scope(engine::Engine::Current());
    static const std::shared_ptr<engine::Mesh> mesh =
        engine::Mesh::Create(BuildShimmerMesh(), "heat shimmer");
    engine::GameObject& o = engine::CreateObject("Heat Shimmer", parent);
    o.SetLayer(Layers::kDefault);
    auto& renderer = o.AddComponent<engine::MeshRenderer>(
        mesh, MakeMaterial("heat shimmer", engine::Shader::Unlit,
                           engine::Color(1.0f, 1.0f, 1.0f, 0.0f), engine::BlendMode::Alpha));
    // The material's alpha also starts at 0, and nothing here raises it.
    o.SetActive(false);
    return renderer;
}

}  // namespace content
