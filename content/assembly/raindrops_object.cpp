/*
 * Builds one inactive object per drop under a common root; the mesh is made once per process,
 * while the material is new for each call, so its alpha fades that whole set of drops together.
 */
#include "content/assembly/raindrops_object.hpp"

#include "content/assembly/layers.hpp"
#include "content/assembly/shared_assets.hpp"
#include "content/places/raindrop.hpp"

namespace content {

RaindropObjects BuildRaindropObjects(int count, engine::GameObject* glass) {
    engine::Engine::BuildScope scope(engine::Engine::Current());
    static const std::shared_ptr<engine::Mesh> mesh =
        engine::Mesh::Create(BuildRaindropMesh(), "raindrop");
    RaindropObjects out;
    out.root = &engine::CreateObject("Raindrops", glass);
    out.material = MakeMaterial("raindrops", engine::Shader::Unlit,
                                engine::Color(1.0f, 1.0f, 1.0f, 0.0f), engine::BlendMode::Alpha);
    // With a count of zero or less, drops stays empty, though the root and the material are still
    // made.
    for (int i = 0; i < count; ++i) {
        engine::GameObject& o = engine::CreateObject("Drop", out.root);
        o.SetLayer(Layers::kDefault);
        out.drops.push_back(&o.AddComponent<engine::MeshRenderer>(mesh, out.material));
        o.SetActive(false);
    }
    return out;
}

}  // namespace content
