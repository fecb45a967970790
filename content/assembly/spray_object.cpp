/*
 * Builds a root with `count` inactive puff objects that share one mesh, kept for the whole
 * process, and one material, made per call and returned so the caller can fade the set at once.
 */
#include "content/assembly/spray_object.hpp"

#include "content/assembly/layers.hpp"
#include "content/assembly/shared_assets.hpp"
#include "content/places/spray.hpp"

namespace content {

SprayObjects BuildSprayObjects(int count, engine::GameObject* parent) {
    engine::Engine::BuildScope scope(engine::Engine::Current());
    static const std::shared_ptr<engine::Mesh> mesh =
        engine::Mesh::Create(BuildSprayMesh(), "spray");
    SprayObjects out;
    out.root = &engine::CreateObject("Spray", parent);
    out.material = MakeMaterial("spray", engine::Shader::Unlit,
                                engine::Color(1.0f, 1.0f, 1.0f, 0.0f), engine::BlendMode::Alpha);
    // A count of zero or less gives an empty list but still a root and a material.
    for (int i = 0; i < count; ++i) {
        engine::GameObject& o = engine::CreateObject("Puffs", out.root);
        o.SetLayer(Layers::kDefault);
        out.sprays.push_back(&o.AddComponent<engine::MeshRenderer>(mesh, out.material));
        o.SetActive(false);
    }
    return out;
}

}  // namespace content
